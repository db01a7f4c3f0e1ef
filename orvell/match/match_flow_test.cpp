// Bridge matches at the game window: the start refused by a match file that
// does not load, the computer's replay in one go on its worker (played,
// cancelled, given up at a board it cannot finish), and the boards every
// player of a match is dealt.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/model/file_replacement.h"
#include "kit/widget_message_boxes.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/match/match_batch_replay.h"
#include "orvell/match/match_end.h"
#include "orvell/match/match_flow.h"
#include "orvell/match/match_score.h"
#include "orvell/match/match_setup.h"
#include "orvell/analysis/processing_panel.h"
#include "orvell/shell/match_road.h"
#include "orvell/shell/toolbar.h"

namespace {

class MatchFlowTest : public CAnalysisFixture {
protected:
    MatchFlowTest() {
        uInstallMatchWindows();
        // The computer at its quickest: rules only.
        for (sPairProfile& profile : Session().m_pairProfiles) {
            profile.m_playingLevel.m_biddingLevel = profile.m_playingLevel.m_openingLeadLevel = 0;
            for (int& level : profile.m_playingLevel.m_aTrickLevels) level = 0;
        }
    }
    ~MatchFlowTest() override { Session().m_match.reset(); }

    // The match options answered: a saved match, or a new one of 2 boards.
    void AnswerMatchOptions(bool load) {
        boxes.SetDialogScript([load](NModalDialog& shown) {
            if (auto* setup = dynamic_cast<CMatchSetup*>(&shown)) {
                setup->GetBoardsGroup()->button(1)->setChecked(true);
                setup->GetLoadMatchBox()->setChecked(load);
                setup->GetBatchReplayBox()->setChecked(true);
                setup->ProcessCommand(kCommandOK);
                return;
            }
            shown.EndWithCommand(kCommandOK);
        });
    }
    // A match of two boards, finished by its first player (or played up to a board).
    CBridgeMatch& FinishedMatch(int played = 2) {
        Session().m_match = std::make_unique<CBridgeMatch>(2, 4711, "", true, MATCH_SCORING_IMPS, "Ann");
        CBridgeMatch& match = *Session().m_match;
        for (int b = 0; b < played; ++b) {
            sDealRecord record;
            static_cast<CDeal&>(record) = CDeal(4711L + b);
            match.mStoreDealRecord(record, 100 * b);
        }
        return match;
    }
};

// A match file that does not load ends the start with its reason; nothing is played on.
TEST_F(MatchFlowTest, AMatchFileThatDoesNotLoadEndsTheStart) {
    std::string const path = (dir.path() + "/Broken").toStdString();
    std::ofstream(path) << "150001\n4\n1\n77\n\n0\n7\nAnn\n4\n1\n2\n3\n4\n\n";
    AnswerMatchOptions(true);
    boxes.AnswerFile(QString::fromStdString(path));
    EXPECT_EQ(window->DoEventCommandProcess(NCommand{FourCharCode("CMat")}), kCommandHandled);
    ASSERT_FALSE(boxes.GetTexts().empty());
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("The match file holds values that cannot be played."));
    // Said over the game window, centred on it; the open panel names its filter for people.
    EXPECT_EQ(boxes.GetShown().back().request.parent, window->GetWindow());
    ASSERT_EQ(boxes.GetFileRequests().size(), 1u);
    EXPECT_EQ(boxes.GetFileRequests()[0].typeName, QStringLiteral("Bridge Orvell matches"));
    EXPECT_EQ(boxes.GetFileRequests()[0].extension, QStringLiteral("borvellmatch"));
    EXPECT_EQ(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    EXPECT_EQ(Session().m_tableSupervisor, nullptr);

    // A file that is not there: the program's own message.
    AnswerMatchOptions(true);
    boxes.AnswerFile(dir.path() + "/Missing");
    window->DoEventCommandProcess(NCommand{FourCharCode("CMat")});
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("Error reading from file!"));
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// A match whose folder another program keeps locked is not waited for beyond
// the longest wait: the start ends saying so, naming the folder of the match
// file (where a link leads to one, the folder it leads to).
TEST_F(MatchFlowTest, AMatchInAFolderLockedByAnotherProgramEndsTheStart) {
    QString const real = dir.path() + "/real";
    std::filesystem::create_directory(real.toStdString());
    ASSERT_EQ(FinishedMatch().mSaveMatchInfo((real + "/Saved").toStdString()), MATCH_FILE_OK);
    Session().m_match.reset();
    std::filesystem::create_symlink((real + "/Saved").toStdString(), (dir.path() + "/Link").toStdString());
    int const waitBefore = CSaveLock::m_longestWaitMilliseconds;
    CSaveLock::m_longestWaitMilliseconds = 0;
    int const folder = open(real.toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(flock(folder, LOCK_EX), 0);
    AnswerMatchOptions(true);
    boxes.AnswerFile(dir.path() + "/Link");
    window->DoEventCommandProcess(NCommand{FourCharCode("CMat")});
    close(folder);
    CSaveLock::m_longestWaitMilliseconds = waitBefore;
    ASSERT_FALSE(boxes.GetTexts().empty());
    EXPECT_EQ(boxes.GetTexts().back(),
              QStringLiteral("Another program is using the match's folder (%1). Try again when it has finished.").arg(real));
    EXPECT_EQ(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
}

// A new match deals its first board; a player who joins a saved copy of it is
// dealt the same board again.
TEST_F(MatchFlowTest, EveryPlayerIsDealtTheSameBoards) {
    AnswerMatchOptions(false);
    window->DoEventCommandProcess(NCommand{FourCharCode("CMat")});
    ASSERT_NE(Session().m_match, nullptr);
    CBridgeMatch& match = *Session().m_match;
    EXPECT_EQ(match.m_info.m_numBoards, 2);
    EXPECT_TRUE(match.m_info.m_batchReplay);
    EXPECT_EQ(match.mGetPlayerName(0), "Human Player");
    CDeal const first = Table().m_deal;
    EXPECT_EQ(Session().m_topLeftTexts[0].ToQString(), QStringLiteral("Orvell Match"));
    EXPECT_EQ(Session().m_topLeftTexts[3].ToQString(), QStringLiteral("Scoring: IMPs"));
    for (int b = 0; b < 2; ++b) {
        sDealRecord record;
        static_cast<CDeal&>(record) = CDeal(match.m_info.m_startDealNumber + b);
        match.mStoreDealRecord(record, 10);
    }
    std::string const path = (dir.path() + "/Saved").toStdString();
    ASSERT_EQ(match.mSaveMatchInfo(path), MATCH_FILE_OK);
    window->AbortDeal();
    EXPECT_EQ(Session().m_match, nullptr);

    AnswerMatchOptions(true);
    boxes.AnswerFile(QString::fromStdString(path));
    window->DoEventCommandProcess(NCommand{FourCharCode("CMat")});
    ASSERT_NE(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_match->m_info.m_numPlayers, 2);
    EXPECT_EQ(Table().m_deal, first);
    EXPECT_EQ(Session().m_topLeftTexts[1].ToQString(), QStringLiteral("Player: Human Player"));
}

// Escape on the match-end window leaves the match in place with its last
// board at the table. Return to Main Menu and the close box ask before they
// drop it; Next Deal, from the toolbar as from the Game menu, brings back the
// score table and the match end, where the match is saved.
TEST_F(MatchFlowTest, EscapeAtTheMatchEndKeepsTheMatchForTheNextDeal) {
    // A match whose only player has played both boards, at the table.
    window->mEnterFoundDealsMode(GAME_MODE_BRIDGE_MATCH);
    ASSERT_TRUE(Session().mCreateTS());
    CBridgeMatch* const match = &FinishedMatch();
    std::vector<QString> shown;
    std::vector<tFourCharCode> endings;
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        shown.push_back(dialog.GetDialogName());
        auto* end = dynamic_cast<CMatchEnd*>(&dialog);
        if (end == nullptr) {
            dialog.EndWithCommand(kCommandOK);
            return;
        }
        if (endings.empty()) {
            // The key pressed on the window in its own loop, as a person does.
            QTimer::singleShot(0, end, [end] { QTest::keyClick(end, Qt::Key_Escape); });
            dialog.RunModalLoop();
        } else {
            QTest::mouseClick(end->GetButton("save0"), Qt::LeftButton);
        }
        endings.push_back(end->GetEndingCommand());
    });
    uRunMatchRoad(*window, TableEvents::kMatchShowScore);
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Match Score"), QStringLiteral("Match End")}));
    EXPECT_EQ(endings, std::vector<tFourCharCode>{FourCharCode("clos")});
    EXPECT_EQ(Session().m_match.get(), match);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_BRIDGE_MATCH);
    EXPECT_EQ(match->mGetPlayerBoardsPlayed(0), 2);

    // Leaving asks first; No keeps the match.
    QString const leave = QStringLiteral("The match is not saved. Return to the main menu and lose it?");
    QString const quit = QStringLiteral("The match is not saved. Quit Bridge Orvell and lose it?");
    boxes.Answer(kMessageBoxSecondButton);
    Command(FourCharCode("RtMM"));
    boxes.Answer(kMessageBoxSecondButton);
    EXPECT_FALSE(window->GetWindow()->close());
    EXPECT_EQ(boxes.GetTexts(), (std::vector<QString>{leave, quit}));
    EXPECT_EQ(Session().m_match.get(), match);

    // Next Deal is offered in the Game menu and on the toolbar.
    EXPECT_TRUE(NCommands::GetDispatcher().GetState(NCommand{FourCharCode("Deal"), true}).enabled);
    auto* toolbar = window->GetMainWindow()->findChild<QToolBar*>(CToolbarDocument::kIdentifier);
    ASSERT_NE(toolbar, nullptr);
    QAction* next = toolbar->findChild<QAction*>(CToolbarDocument::kIdentifier + QStringLiteral(".zoom.in"));
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return next->isEnabled(); }, 5000));
    std::string const path = (dir.path() + "/Kept.borvellmatch").toStdString();
    boxes.AnswerFile(QString::fromStdString(path));
    QTest::mouseClick(toolbar->widgetForAction(next), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return endings.size() == 2; }, 5000));
    EXPECT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2], QStringLiteral("Match Score"));
    EXPECT_EQ(endings.back(), kCommandCancel);
    EXPECT_EQ(Session().m_match, nullptr);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_NONE);
    // Saved whole: the match file reads back with both boards.
    CBridgeMatch saved;
    ASSERT_EQ(saved.mLoadMatchInfo(path), MATCH_FILE_OK);
    EXPECT_EQ(saved.mGetPlayerBoardsPlayed(0), 2);
    // With the match gone the menu asks nothing.
    boxes.Clear();
    Command(FourCharCode("RtMM"));
    EXPECT_TRUE(boxes.GetTexts().empty());
}

// "Match Score" has one way out, its OK: Escape and the close box go on as it
// does, to the next board (after board 1 of 2) or to the match end (after the
// last), and never end the match.
TEST_F(MatchFlowTest, EscapeAndTheCloseBoxOnTheScoreTableGoOnWithTheMatch) {
    struct sCase {
        int played;
        bool closeBox;
        char const* next;  // the window that follows the score table (none: the next board)
    };
    for (sCase const& c : {sCase{1, false, nullptr}, sCase{1, true, nullptr}, sCase{2, false, "Match End"},
                           sCase{2, true, "Match End"}}) {
        SCOPED_TRACE(::testing::Message() << c.played << " boards played, close box " << c.closeBox);
        window->mEnterFoundDealsMode(GAME_MODE_BRIDGE_MATCH);
        ASSERT_TRUE(Session().mCreateTS());
        CBridgeMatch* const match = &FinishedMatch(c.played);
        ASSERT_EQ(match->mGetPlayerBoardsPlayed(0), c.played);
        std::vector<QString> shown;
        boxes.SetDialogScript([&](NModalDialog& dialog) {
            shown.push_back(dialog.GetDialogName());
            auto* score = dynamic_cast<CMatchScore*>(&dialog);
            if (score == nullptr) {
                // The match end closed too: the match stays at the table.
                dialog.EndWithCommand(FourCharCode("clos"));
                return;
            }
            // In the table's own loop, as a person does.
            bool const closeBox = c.closeBox;
            QTimer::singleShot(0, score, [score, closeBox] {
                if (closeBox) {
                    score->close();
                } else {
                    QTest::keyClick(score, Qt::Key_Escape);
                }
            });
            dialog.RunModalLoop();
        });
        uRunMatchRoad(*window, TableEvents::kMatchShowScore);
        if (c.next == nullptr) {
            // Board 2 is dealt and bid (read once the computer's worker has let go of the table).
            auto const bidding = [&] {
                if (window->m_playThread || window->m_hintThread) return false;
                return Session().m_tableState == START_OF_AUCTION || Session().m_tableState == DURING_AUCTION;
            };
            EXPECT_TRUE(QTest::qWaitFor(bidding, 5000));
            EXPECT_EQ(Session().m_topLeftTexts[2].ToQString(), QStringLiteral("Board 2 of 2"));
            EXPECT_EQ(shown, std::vector<QString>{QStringLiteral("Match Score")});
        } else {
            EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("Match Score"), QString::fromLatin1(c.next)}));
        }
        EXPECT_EQ(Session().m_match.get(), match);
        EXPECT_EQ(Session().m_gameMode, GAME_MODE_BRIDGE_MATCH);
        boxes.SetDialogScript(nullptr);
        window->AbortDeal();
    }
}

// The question before an unsaved match is lost keeps it by default: Return
// answers No, on the desktop's own box.
TEST_F(MatchFlowTest, ReturnOnTheQuestionKeepsTheUnsavedMatch) {
    window->mEnterFoundDealsMode(GAME_MODE_BRIDGE_MATCH);
    ASSERT_TRUE(Session().mCreateTS());
    CBridgeMatch* const match = &FinishedMatch();
    NWidgetMessageBoxes desktop;
    NMessageBox::SetService(&desktop);
    QString asked;
    // Return pressed on the question once it shows.
    QTimer press;
    press.setInterval(10);
    QObject::connect(&press, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        }
    });
    press.start();
    Command(FourCharCode("RtMM"));
    press.stop();
    NMessageBox::SetService(&boxes);
    EXPECT_EQ(asked, QStringLiteral("The match is not saved. Return to the main menu and lose it?"));
    EXPECT_EQ(Session().m_match.get(), match);
    EXPECT_EQ(Session().m_gameMode, GAME_MODE_BRIDGE_MATCH);
}

// The computer's replay in one go: its boards are the match's, played on the worker.
TEST_F(MatchFlowTest, TheBatchReplayPlaysTheBoardsOnItsWorker) {
    CBridgeMatch& match = FinishedMatch();
    match.mAddPlayer(CBridgeMatch::kComputerName);
    EXPECT_TRUE(uMatchBatchReplay(*window));
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
    ASSERT_EQ(match.mGetPlayerBoardsPlayed(1), 2);
    for (int b = 0; b < 2; ++b) {
        sDealRecord const record = match.mGetPlayerBoardDealRecord(1, b);
        EXPECT_EQ(static_cast<CDeal const&>(record), CDeal(4711L + b));
        EXPECT_EQ(record.m_description, CBridgeMatch::kRecordTitle);
    }
    EXPECT_TRUE(match.mCurrentPlayerDone());
}

// A board the replay cannot finish stops it there, said; a cancel stops it
// quietly. Either way the computer's half-done replay is taken back.
TEST_F(MatchFlowTest, TheBatchReplayStopsAtTheFirstFailureOrACancel) {
    CBridgeMatch& match = FinishedMatch();
    CMatchBatchReplay stuck(match, 0, Session().m_pairProfiles, 3);
    stuck.mStart(nullptr);
    stuck.mJoin();
    EXPECT_EQ(stuck.GetFailure(), "The board was not finished.");
    EXPECT_TRUE(stuck.GetBoards().empty());
    EXPECT_FALSE(stuck.WasCancelled());

    CMatchBatchReplay cancelled(match, 0, Session().m_pairProfiles);
    cancelled.mCancel();
    cancelled.mStart(nullptr);
    cancelled.mJoin();
    EXPECT_TRUE(cancelled.WasCancelled());
    EXPECT_TRUE(cancelled.GetBoards().empty());

    // At the table: said, and the computer taken back off the match.
    match.mAddPlayer(CBridgeMatch::kComputerName);
    EXPECT_FALSE(uMatchBatchReplay(*window, 3));
    EXPECT_EQ(match.m_info.m_numPlayers, 1);
    EXPECT_EQ(match.m_info.m_players.size(), 1u);
    ASSERT_FALSE(boxes.GetTexts().empty());
    EXPECT_EQ(boxes.GetTexts().back(), QStringLiteral("The computer's replay stopped: The board was not finished."));
    EXPECT_EQ(CProcessingPanel::GetExisting(), nullptr);
}

}  // namespace
