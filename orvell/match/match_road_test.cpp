// A person's road through a bridge match, on a virtual X display when there
// is one: Bridge Match on the opening screen; the options (two boards, the
// computer's replay in one go, the person's name); both boards bid and
// played with the keyboard, the score after each; at the end the computer
// replays the boards behind its progress sheet, and the score compares the
// two; the match ended. The person acts from a timer, as the windows come,
// so that the steps go on inside the modal loops the program opens.
#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/match/match_end.h"
#include "orvell/match/match_flow.h"
#include "orvell/match/match_score.h"
#include "orvell/match/match_setup.h"
#include "orvell/shell/start_view.h"
#include "orvell/shell/toolbar.h"
#include "orvell/views/auction_panel.h"
#include "orvell/table/click_view.h"
#include "orvell/table/deal_panels.h"

namespace {

class MatchRoadTest : public CAnalysisFixture {
protected:
    MatchRoadTest() {
        window->GetWindow()->resize(1280, 800);
        uInstallMatchWindows();
        for (sPairProfile& profile : Session().m_pairProfiles) {
            profile.m_playingLevel.m_biddingLevel = profile.m_playingLevel.m_openingLeadLevel = 0;
            for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
        }
        // The program's dialogs run their own modal loops, as for a person.
        boxes.SetDialogScript([](NModalDialog& dialog) { dialog.RunModalLoop(); });
    }

    template <class T>
    static T* Modal() {
        auto* widget = dynamic_cast<T*>(QApplication::activeModalWidget());
        return widget != nullptr && widget->isVisible() ? widget : nullptr;
    }
    bool Idle() { return !window->m_playThread && !window->m_hintThread; }
    bool PersonToAct(bool inPlay) {
        COrvellState& s = Session();
        if (!Idle() || window->IsWaitingForClick() || window->m_auctionOverPanel || !s.m_tableSupervisor) return false;
        int const state = s.m_tableState;
        ePlayer const seat = Table().m_playerToAct;
        bool const stage = inPlay ? state == START_OF_CARDPLAY || state == DURING_CARDPLAY
                                  : state == START_OF_AUCTION || state == DURING_AUCTION;
        return stage && seat != NO_PLAYER && Table().m_humanSeats[seat];
    }
    // The game window with the dialog over it, as the person sees them.
    void Screenshot(QWidget* dialog, QString const& name) {
        QImage picture = window->GetWindow()->grab().toImage();
        QPainter painter(&picture);
        painter.drawPixmap(dialog->frameGeometry().topLeft() - window->GetWindow()->frameGeometry().topLeft(), dialog->grab());
        painter.end();
        NScreenshot::Save(picture, name);
    }
    static void Click(QWidget* on, char const* name) {
        auto* button = on->findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // One look at the screen and what the person does about it (nothing while the program works).
    void Look() {
        if (m_acting || m_done) return;
        std::function<void()> act = Next();
        if (qEnvironmentVariableIsSet("ORVELL_PERSON_TRACE")) {  // what the person saw, for a road that stops
            qInfo("look: act %d modal %s mode %d state %d", act ? 1 : 0,
                  QApplication::activeModalWidget() ? qPrintable(QApplication::activeModalWidget()->objectName()) : "-",
                  Session().m_gameMode, Session().m_tableState);
        }
        if (!act) return;
        m_acting = true;
        // From a timer of its own: a click that opens a modal window waits in
        // its loop, where the looking goes on.
        QTimer::singleShot(0, [this, act] {
            m_acting = false;
            ++m_running;
            act();
            --m_running;
        });
    }
    std::function<void()> Next() {
        if (auto* setup = Modal<CMatchSetup>()) {
            return [this, setup] {
                QTest::mouseClick(setup->GetBoardsGroup()->button(1), Qt::LeftButton, {}, QPoint(8, 8));
                QTest::mouseClick(setup->GetBatchReplayBox(), Qt::LeftButton, {}, QPoint(8, 8));
                // The default name replaced: all of it selected, then typed over.
                QTest::mouseClick(setup->GetNameField(), Qt::LeftButton);
                QTest::keyClick(setup->GetNameField(), Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(setup->GetNameField(), QStringLiteral("Ann"));
                Screenshot(setup, m_pictures + "-options");
                Click(setup, "ok0");
            };
        }
        if (auto* score = Modal<CMatchScore>()) {
            return [this, score] {
                ++m_scores;
                Screenshot(score, m_pictures + QStringLiteral("-score-%1").arg(m_scores));
                m_scoreTexts.push_back({score->GetLabel("TotH0")->text(), score->GetLabel("TotC0")->text(),
                                        score->GetLabel("NamH0")->text(), score->GetLabel("NamC0")->text()});
                // After board 1, and once Next Deal brings it back, the table is left with Escape.
                if (m_escapeAtTheEnd && m_scores != 2) {
                    QTest::keyClick(score, Qt::Key_Escape);
                } else {
                    Click(score, "ok0");
                }
            };
        }
        if (auto* end = Modal<CMatchEnd>()) {
            return [this, end] {
                ++m_ends;
                Screenshot(end, m_pictures + QStringLiteral("-end-%1").arg(m_ends));
                if (m_escapeAtTheEnd) {
                    if (m_ends == 1) {
                        // The match left open with Escape.
                        QTest::keyClick(end, Qt::Key_Escape);
                    } else {
                        Click(end, "save0");
                        m_done = true;
                    }
                    return;
                }
                if (m_ends == 1) {
                    Click(end, "BRpl0");
                } else {
                    EXPECT_FALSE(end->GetButton("BRpl0")->isEnabled());
                    Click(end, "not0");
                    m_done = true;
                }
            };
        }
        if (QApplication::activeModalWidget() != nullptr) return nullptr;
        if (m_escapeAtTheEnd && m_ends == 1 && !m_nextDeal && Idle() && Session().m_match &&
            Session().m_match->mCurrentPlayerDone()) {
            QAction* next = NextDealButton();
            if (next == nullptr || !next->isEnabled()) return nullptr;
            return [this, next] {
                // The table after Escape; then Next Deal on the toolbar.
                m_nextDeal = true;
                NScreenshot::Save(*window->GetWindow(), m_pictures + "-after-escape");
                QTest::mouseClick(window->GetMainWindow()->findChild<QToolBar*>(CToolbarDocument::kIdentifier)->widgetForAction(next),
                                  Qt::LeftButton);
            };
        }
        if (Session().m_gameMode == GAME_MODE_NONE && m_scores == 0 && !m_started) {
            return [this] {
                m_started = true;
                ClickStartViewButton(8);  // Bridge Match
            };
        }
        if (window->m_auctionOverPanel && Idle()) {
            return [this] {
                // The panel may have gone since the look.
                if (auto* panel = static_cast<CDealPanel*>(window->m_auctionOverPanel.data())) {
                    QTest::mouseClick(panel->GetButton(TableEvents::kStartPlay), Qt::LeftButton);
                }
            };
        }
        if (window->IsWaitingForClick() && Idle()) {
            return [this] {
                if (window->IsWaitingForClick()) QTest::mouseClick(window->GetClickView(), Qt::LeftButton);
            };
        }
        if (PersonToAct(false)) {
            return [this] {
                // Each board at the start of its auction: board 2 comes after the score of board 1.
                if (m_boardPictured != m_scores) {
                    m_boardPictured = m_scores;
                    NScreenshot::Save(*window->GetWindow(), m_pictures + (m_scores == 0 ? QStringLiteral("-board")
                                                                                        : QStringLiteral("-board-2")));
                }
                // The person passes, with the keyboard.
                QTest::keyClick(window->m_auctionPanel, Qt::Key_P);
                QTest::keyClick(window->m_auctionPanel, Qt::Key_Return);
            };
        }
        if (PersonToAct(true)) {
            if (!window->m_hintShown) return [this] { window->DoEventCommandProcess(NCommand{FourCharCode("Hint")}); };
            // The card the hint marked, played with Return.
            return [this] { QTest::keyClick(window->GetWindow(), Qt::Key_Return); };
        }
        return nullptr;
    }

    QAction* NextDealButton() const {
        auto* toolbar = window->GetMainWindow()->findChild<QToolBar*>(CToolbarDocument::kIdentifier);
        return toolbar != nullptr ? toolbar->findChild<QAction*>(CToolbarDocument::kIdentifier + QStringLiteral(".zoom.in"))
                                  : nullptr;
    }
    // Until the person is done, or the time given runs out.
    bool Run() {
        QTimer look;
        look.setInterval(25);
        QObject::connect(&look, &QTimer::timeout, [this] { Look(); });
        look.start();
        bool const finished = QTest::qWaitFor([this] { return m_done && !m_acting && m_running == 0; }, 180000);
        look.stop();
        return finished;
    }

    QString m_pictures = QStringLiteral("road-match");
    // Escape at the first match end, then Next Deal, then Save Match.
    bool m_escapeAtTheEnd = false;
    bool m_nextDeal = false;
    bool m_acting = false;
    int m_running = 0;
    bool m_done = false;
    bool m_started = false;
    int m_boardPictured = -1;  // the number of scores shown when the board was last pictured
    int m_scores = 0;
    int m_ends = 0;
    struct sScoreTexts {
        QString left, right, leftName, rightName;
    };
    std::vector<sScoreTexts> m_scoreTexts;
};

TEST_F(MatchRoadTest, TwoBoardsPlayedThenReplayedByTheComputer) {
    Session().m_randomSeed = 76 ^ 85001562;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->GetWindow()));
    ASSERT_TRUE(Run()) << "scores " << m_scores << ", ends " << m_ends;

    // A score after each board, and the comparison after the computer's replay.
    ASSERT_EQ(m_scores, 3);
    EXPECT_EQ(m_scoreTexts[0].leftName, QStringLiteral("Ann"));
    EXPECT_EQ(m_scoreTexts[0].rightName, QString());
    EXPECT_EQ(m_scoreTexts[2].leftName, QString::fromLatin1(CBridgeMatch::kComputerName));
    EXPECT_EQ(m_scoreTexts[2].rightName, QStringLiteral("Ann"));
    EXPECT_EQ(m_ends, 2);
    EXPECT_EQ(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// Escape on the score table after board 1 goes on to board 2; Escape at the
// match end leaves the match open at the table; Next Deal on the toolbar
// brings back its score (left with Escape too) and its end, where Save Match
// keeps it. At the smallest window and a large one.
class MatchEscapeRoadTest : public MatchRoadTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(MatchEscapeRoadTest, EscapeOnTheScoreAndAtTheEndThenNextDealThenSaveMatch) {
    QSize const size = GetParam();
    window->GetWindow()->resize(size);
    m_pictures = QStringLiteral("road-match-escape-%1x%2").arg(size.width()).arg(size.height());
    m_escapeAtTheEnd = true;
    QString const path = dir.path() + QStringLiteral("/Kept");
    boxes.AnswerFile(path);
    Session().m_randomSeed = 76 ^ 85001562;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window->GetWindow()));
    ASSERT_TRUE(Run()) << "scores " << m_scores << ", ends " << m_ends;
    EXPECT_TRUE(m_nextDeal);
    // The score after each board (board 2 played after Escape on the first),
    // and again after Next Deal.
    EXPECT_EQ(m_scores, 3);
    EXPECT_EQ(m_ends, 2);
    EXPECT_EQ(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    // Saved with its extension, whole: both boards read back.
    CBridgeMatch saved;
    ASSERT_EQ(saved.mLoadMatchInfo((path + QStringLiteral(".borvellmatch")).toStdString()), MATCH_FILE_OK);
    EXPECT_EQ(saved.mGetPlayerBoardsPlayed(0), 2);
    EXPECT_EQ(saved.mGetPlayerName(0), "Ann");
}

INSTANTIATE_TEST_SUITE_P(Sizes, MatchEscapeRoadTest, ::testing::Values(QSize(800, 600), QSize(1920, 1080)),
                         [](::testing::TestParamInfo<QSize> const& info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

}  // namespace
