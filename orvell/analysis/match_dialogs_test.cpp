// The dialogs of a bridge match: the player-name dialog and the match options.
#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/analysis/player_name.h"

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

}  // namespace
