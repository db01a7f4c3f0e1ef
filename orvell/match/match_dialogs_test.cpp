// The dialogs of a bridge match: the player-name dialog and the match options.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "engine/scoring/bridge_match.h"
#include "engine/scoring/tournament_session.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/match/match_setup.h"
#include "orvell/match/player_name.h"

namespace {

class MatchDialogsTest : public CAnalysisFixture {};

// A person types a name over the default and confirms; the dialog is gone afterwards.
TEST_F(MatchDialogsTest, ThePlayerNameDialogTakesTheTypedName) {
    boxes.SetDialogScript([](NModalDialog& shown) {
        auto& dialog = dynamic_cast<CPlayerName&>(shown);
        dialog.show();
        QLineEdit* field = dialog.GetNameField();
        EXPECT_EQ(field->text(), QStringLiteral("Human Player"));
        EXPECT_EQ(field->selectedText(), field->text());
        NScreenshot::Save(dialog, "player-name");
        // The typed name replaces the selected default.
        QTest::keyClicks(field, QStringLiteral("Ann"));
        QTest::mouseClick(dialog.findChild<QAbstractButton*>("ok0"), Qt::LeftButton);
    });
    QString name;
    EXPECT_TRUE(CPlayerName::uAskPlayerName(window->GetWindow(), name));
    EXPECT_EQ(name, QStringLiteral("Ann"));
    EXPECT_EQ(boxes.GetDialogs(), std::vector<QString>{QStringLiteral("Player Name")});
    EXPECT_EQ(CPlayerName::GetExisting(), nullptr);
}

// The name box holds what the file the name goes into keeps, in bytes of
// UTF-8: a pasted name longer than that is cut at a whole character.
TEST_F(MatchDialogsTest, ThePlayerNameBoxHoldsWhatItsFileKeeps) {
    QString const euro = QString::fromUtf8("\u20AC");
    struct Case {
        char const* what;
        bool (*ask)(QWidget*, QString&);
        std::size_t maxBytes;
    } const cases[] = {
        {"match", &CPlayerName::uAskPlayerName, CBridgeMatch::kNameBytes},
        {"tournament", &CPlayerName::uAskTournamentPlayerName, CTournamentSession::kMostPairNameBytes},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.SetDialogScript([&](NModalDialog& shown) {
            auto& dialog = dynamic_cast<CPlayerName&>(shown);
            dialog.show();
            dialog.GetNameField()->selectAll();
            dialog.GetNameField()->insert(QString(40000, euro.at(0)));
            QTest::mouseClick(dialog.findChild<QAbstractButton*>("ok0"), Qt::LeftButton);
        });
        QString name;
        ASSERT_TRUE(c.ask(window->GetWindow(), name));
        EXPECT_EQ(static_cast<std::size_t>(name.toUtf8().size()), c.maxBytes / 3 * 3);
        EXPECT_EQ(name, QString(name.size(), euro.at(0)));
    }
}

// Commands other than OK and Cancel leave the dialog open and the name as it
// was; Cancel, the close box and Escape give no name.
TEST_F(MatchDialogsTest, ThePlayerNameDialogEndsOnlyWithOkCancelOrClose) {
    struct Case {
        char const* what;
        std::function<void(CPlayerName&)> end;
        tFourCharCode ending;
    } const cases[] = {
        {"cancel", [](CPlayerName& d) { QTest::mouseClick(d.findChild<QAbstractButton*>("not0"), Qt::LeftButton); },
         kCommandCancel},
        {"close box", [](CPlayerName& d) { d.reject(); }, FourCharCode("clos")},
        {"escape", [](CPlayerName& d) { QTest::keyClick(d.GetNameField(), Qt::Key_Escape); }, FourCharCode("clos")},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        tFourCharCode ended = 0;
        boxes.SetDialogScript([&](NModalDialog& shown) {
            auto& dialog = dynamic_cast<CPlayerName&>(shown);
            dialog.show();
            QTest::keyClicks(dialog.GetNameField(), QStringLiteral("Bob"));
            for (tFourCharCode other : {FourCharCode("Deal"), FourCharCode("save")}) {
                dialog.ProcessCommand(other);
                EXPECT_EQ(dialog.GetEndingCommand(), 0u);
                EXPECT_TRUE(dialog.GetPlayerName().isEmpty());
            }
            c.end(dialog);
            ended = dialog.GetEndingCommand();
        });
        QString name = QStringLiteral("unchanged");
        EXPECT_FALSE(CPlayerName::uAskPlayerName(window->GetWindow(), name));
        EXPECT_EQ(ended, c.ending);
        EXPECT_EQ(name, QStringLiteral("unchanged"));
    }
}

// The match options as they come, and as a person changes them: the boards
// buttons give 1, 2, 4, 8 and 16 boards; the load-match box disables the new
// match's settings and gives them back untouched.
TEST_F(MatchDialogsTest, TheMatchOptionsDefaultsAndChoices) {
    std::unique_ptr<CMatchSetup> setup(CMatchSetup::GetInstance(window->GetWindow()));
    ASSERT_NE(setup, nullptr);
    setup->show();
    EXPECT_EQ(setup->GetNameField()->text(), QStringLiteral("Human Player"));
    EXPECT_EQ(setup->GetBoardsGroup()->checkedId(), 2);
    EXPECT_EQ(setup->GetSeedGroup()->checkedId(), 0);
    EXPECT_EQ(setup->GetScoringGroup()->checkedId(), 0);
    NScreenshot::Save(*setup, "match-options");
    setup->ProcessCommand(kCommandOK);
    EXPECT_EQ(setup->GetEndingCommand(), kCommandOK);
    EXPECT_EQ(setup->mNumberOfBoards(), 4);
    EXPECT_EQ(setup->m_scoringChoice, MATCH_SCORING_IMPS);
    EXPECT_EQ(setup->m_seedChoice, 0);
    EXPECT_FALSE(setup->m_batchReplay);
    EXPECT_FALSE(setup->m_loadMatch);
    EXPECT_EQ(setup->m_playerName, QStringLiteral("Human Player"));

    setup->show();
    for (int button : {0, 1, 3, 4}) {
        QTest::mouseClick(setup->GetBoardsGroup()->button(button), Qt::LeftButton, {}, QPoint(6, 6));
        setup->ProcessCommand(kCommandOK);
        EXPECT_EQ(setup->mNumberOfBoards(), 1 << button);
        setup->show();
    }
    QTest::mouseClick(setup->GetScoringGroup()->button(2), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(setup->GetBatchReplayBox(), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseClick(setup->GetLoadMatchBox(), Qt::LeftButton, {}, QPoint(6, 6));
    for (QWidget* control : setup->mNewMatchControls()) EXPECT_FALSE(control->isEnabled());
    EXPECT_TRUE(setup->GetNameField()->isEnabled());
    QTest::mouseClick(setup->GetLoadMatchBox(), Qt::LeftButton, {}, QPoint(6, 6));
    for (QWidget* control : setup->mNewMatchControls()) EXPECT_TRUE(control->isEnabled());
    EXPECT_TRUE(setup->isVisible());  // the box's command keeps the dialog open
    setup->ProcessCommand(kCommandOK);
    EXPECT_EQ(setup->m_scoringChoice, MATCH_SCORING_TOTAL_POINTS);
    EXPECT_TRUE(setup->m_batchReplay);
    EXPECT_FALSE(setup->m_loadMatch);

    // Cancel takes nothing from the controls.
    setup.reset();
    setup.reset(CMatchSetup::GetInstance(window->GetWindow()));
    setup->show();
    QTest::mouseClick(setup->GetScoringGroup()->button(1), Qt::LeftButton, {}, QPoint(6, 6));
    setup->ProcessCommand(kCommandCancel);
    EXPECT_EQ(setup->GetEndingCommand(), kCommandCancel);
    EXPECT_EQ(setup->m_scoringChoice, MATCH_SCORING_IMPS);
}

}  // namespace
