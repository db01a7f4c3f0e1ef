// The match score table, the match-end window and its review panels.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/model/file_replacement.h"
#include "kit/little_arrows.h"
#include "kit/screenshot.h"
#include "orvell/analysis/analysis_test_support.h"
#include "orvell/match/match_end.h"
#include "orvell/match/match_review_panels.h"
#include "orvell/match/match_score.h"
#include "orvell/analysis/pdf_test_support.h"
#include "orvell/profiles/pair_profile_chooser.h"
#include "orvell/views/call_table_view.h"
#include "orvell/views/play_table_view.h"

namespace {

// A board as the table stores it: the deal of its number, 4 spades by the
// declarer with the tricks given, a few cards played.
sDealRecord Board(long number, ePlayer declarer, int tricks) {
    sDealRecord record;
    static_cast<CDeal&>(record) = CDeal(number);
    record.m_dealer = NORTH;
    record.m_numberOfCalls = 4;
    record.m_calls[0] = PASS;
    record.m_calls[1] = PASS;
    record.m_calls[2] = BID(4, SPADES);
    record.m_calls[3] = PASS;
    record.m_contract = BID(4, SPADES);
    record.m_trumpSuit = SPADES;
    record.m_declarer = declarer;
    record.m_tricksWon[declarer % 2] = tricks;
    record.m_tricksWon[(declarer + 1) % 2] = 13 - tricks;
    return record;
}

class MatchWindowsTest : public CAnalysisFixture {
protected:
    // Players in order, each with their scores of the boards played.
    CBridgeMatch& Make(int boards, std::vector<std::vector<int>> const& scores, eMatchScoringType scoring = MATCH_SCORING_IMPS) {
        match = std::make_unique<CBridgeMatch>(boards, 1000, "", false, scoring, "Ann");
        for (std::size_t p = 0; p < scores.size(); ++p) {
            if (p > 0) match->mAddPlayer(p == 1 ? "Bob" : p == 2 ? "Cid" : "Dot");
            for (std::size_t b = 0; b < scores[p].size(); ++b) {
                match->mStoreDealRecord(Board(1000 + static_cast<long>(b), SOUTH, 10 + static_cast<int>(p % 2)), scores[p][b]);
            }
        }
        return *match;
    }
    std::unique_ptr<CMatchScore> Score(bool newNumbers = false) {
        std::unique_ptr<CMatchScore> score(CMatchScore::Create(*match, newNumbers, window->GetWindow()));
        EXPECT_NE(score, nullptr);
        return score;
    }
    static QString Cell(CMatchScore& s, int row, int column) { return s.GetList()->item(row, column)->text(); }
    static QString Label(CMatchScore& s, char const* name) { return s.GetLabel(name)->text(); }
    static bool ArrowsShown(CMatchScore& s) { return !s.findChild<QAbstractButton*>("NexH0")->isHidden(); }

    std::unique_ptr<CBridgeMatch> match;
};

// The first player alone: their own side only, no comparison, totals 0.
// Before any board (the table is never opened then) the range of deals is left out.
TEST_F(MatchWindowsTest, OnePlayerShowsOnlyTheirSide) {
    Make(8, {{420, -50}});
    auto score = Score();
    EXPECT_EQ(Label(*score, "NamH0"), QStringLiteral("Ann"));
    EXPECT_EQ(Label(*score, "NamC0"), QString());
    EXPECT_FALSE(ArrowsShown(*score));
    EXPECT_EQ(Cell(*score, 0, CMatchScore::COLUMN_BOARD), QStringLiteral("1."));
    EXPECT_EQ(Cell(*score, 0, CMatchScore::COLUMN_SCORE_LEFT), QStringLiteral("420"));
    EXPECT_EQ(Cell(*score, 1, CMatchScore::COLUMN_SCORE_LEFT), QStringLiteral("-50"));
    EXPECT_EQ(Cell(*score, 0, CMatchScore::COLUMN_TRICKS_LEFT), QStringLiteral("10"));
    EXPECT_TRUE(Cell(*score, 0, CMatchScore::COLUMN_CONTRACT_LEFT).startsWith(QStringLiteral("4")));
    for (int c : {CMatchScore::COLUMN_COMPARED_LEFT, CMatchScore::COLUMN_SCORE_RIGHT, CMatchScore::COLUMN_COMPARED_RIGHT}) {
        EXPECT_EQ(Cell(*score, 0, c), QString()) << c;
    }
    // Boards not played yet show their number only; rows past the match are blank.
    EXPECT_EQ(Cell(*score, 2, CMatchScore::COLUMN_BOARD), QStringLiteral("3."));
    EXPECT_EQ(Cell(*score, 2, CMatchScore::COLUMN_SCORE_LEFT), QString());
    EXPECT_EQ(Cell(*score, 8, CMatchScore::COLUMN_BOARD), QString());
    EXPECT_EQ(Label(*score, "TotH0"), QStringLiteral("0"));
    EXPECT_EQ(Label(*score, "TotC0"), QStringLiteral("0"));
    EXPECT_EQ(Label(*score, "DPld0"), QStringLiteral("You have played deals: 1000 ... 1001"));

    Make(4, {{}});
    auto empty = Score(true);
    EXPECT_EQ(Label(*empty, "DPld0"), QString());
}

// Two players board by board in each scoring, with the totals of the cells:
// differences of 10, 0, 4000 and -620.
TEST_F(MatchWindowsTest, TwoPlayersComparedInEachScoring) {
    struct Case {
        eMatchScoringType scoring;
        char const* title;
        std::vector<std::pair<char const*, char const*>> cells;
        char const* left;
        char const* right;
    } const cases[] = {
        {MATCH_SCORING_IMPS, "IMPs", {{"0", "0"}, {"0", "0"}, {"24", "0"}, {"0", "12"}}, "24", "12"},
        {MATCH_SCORING_BOARD_A_MATCH, "MPs", {{"1", "0"}, {"\xc2\xbd", "\xc2\xbd"}, {"1", "0"}, {"0", "1"}}, "2\xc2\xbd", "1\xc2\xbd"},
        {MATCH_SCORING_TOTAL_POINTS, "TPs", {{"10", "0"}, {"0", "0"}, {"4000", "0"}, {"0", "620"}}, "4010", "620"},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.title);
        Make(4, {{110, 420, -2000, 620}, {120, 420, 2000, 0}}, c.scoring);
        auto score = Score();
        EXPECT_EQ(Label(*score, "NamH0"), QStringLiteral("Bob"));
        EXPECT_EQ(Label(*score, "NamC0"), QStringLiteral("Ann"));
        EXPECT_FALSE(ArrowsShown(*score));
        EXPECT_EQ(score->GetList()->horizontalHeaderItem(CMatchScore::COLUMN_COMPARED_LEFT)->text(), QString::fromUtf8(c.title));
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(Cell(*score, b, CMatchScore::COLUMN_COMPARED_LEFT), QString::fromUtf8(c.cells[b].first)) << b;
            EXPECT_EQ(Cell(*score, b, CMatchScore::COLUMN_COMPARED_RIGHT), QString::fromUtf8(c.cells[b].second)) << b;
        }
        EXPECT_EQ(Label(*score, "TotH0"), QString::fromUtf8(c.left));
        EXPECT_EQ(Label(*score, "TotC0"), QString::fromUtf8(c.right));
        if (c.scoring == MATCH_SCORING_IMPS) {
            score->show();
            NScreenshot::Save(*score, "match-score");
            // Printed, the table stays open.
            QString const pdf = dir.path() + "/match-score.pdf";
            app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
            app->GetPrinter().setOutputFileName(pdf);
            QTest::mouseClick(score->findChild<QAbstractButton*>("prnt0"), Qt::LeftButton);
            EXPECT_EQ(app->GetPrintable(), score.get());
            EXPECT_TRUE(score->isVisible());
            QFile printed(pdf);
            ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
            EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
            printed.copy(NScreenshot::GetFolder() + "/match-score-printed.pdf");
        }
    }
    // One tie alone: half a board, shown as 0 and the half.
    Make(1, {{100}, {100}}, MATCH_SCORING_BOARD_A_MATCH);
    EXPECT_EQ(Label(*Score(), "TotH0"), QString::fromUtf8("0\xc2\xbd"));
}

// The deals played are named as the boards are dealt: past the last 32-bit
// number the count goes on from 1.
TEST_F(MatchWindowsTest, TheDealsPlayedAtTheTopOfTheRange) {
    struct Case {
        long start;
        int played;
        char const* text;
    } const cases[] = {
        {1, 16, "You have played deals: 1 ... 16"},
        {2147483647, 1, "You have played deals: 2147483647 ... 2147483647"},
        {2147483647, 2, "You have played deals: 2147483647 ... 1"},
        {2147483640, 16, "You have played deals: 2147483640 ... 8"},
    };
    for (Case const& c : cases) {
        match = std::make_unique<CBridgeMatch>(16, c.start, "", false, MATCH_SCORING_IMPS, "Ann");
        for (int b = 0; b < c.played; ++b) match->mStoreDealRecord(Board(b + 1, SOUTH, 10), 420);
        EXPECT_EQ(Label(*Score(), "DPld0"), QString::fromLatin1(c.text));
    }
}

// Printed, the table holds a row for every board the current player has
// played, and no other: 16 boards of 16, then 10 of 16, read back from the
// page with the header, the names, the totals and the deals played.
TEST_F(MatchWindowsTest, ThePrintedTableHoldsEveryBoardPlayed) {
    std::vector<int> first;
    std::vector<int> second;
    for (int b = 0; b < 16; ++b) {
        first.push_back(100 + 10 * b);
        second.push_back(-50 - b);
    }
    struct Case {
        int played;
        bool narrowPage;  // narrower than the table, which is scaled down to it
    } const cases[] = {{16, false}, {10, false}, {16, true}};
    for (Case const& c : cases) {
        int const played = c.played;
        SCOPED_TRACE(played);
        SCOPED_TRACE(c.narrowPage);
        app->GetPrinter().setPageSize(QPageSize(c.narrowPage ? QPageSize::A7 : QPageSize::A4));
        Make(16, {first, std::vector<int>(second.begin(), second.begin() + played)});
        auto score = Score();
        score->show();
        QString const pdf = dir.path() + QStringLiteral("/match-%1-%2.pdf").arg(played).arg(c.narrowPage);
        app->GetPrinter().setOutputFormat(QPrinter::PdfFormat);
        app->GetPrinter().setOutputFileName(pdf);
        QTest::mouseClick(score->findChild<QAbstractButton*>("prnt0"), Qt::LeftButton);
        QStringList const pages = PdfPages(pdf);
        ASSERT_EQ(pages.size(), 1);
        QString const& page = pages[0];
        for (int b = 0; b < 16; ++b) {
            // The board's number, both contracts, scores and tricks, and the IMPs won on the right.
            QRegularExpression const row(QStringLiteral("^ *%1\\. +4.+ %2 +11 +0 +4.+ %3 +10 +\\d+\\s*$")
                                             .arg(b + 1)
                                             .arg(second[b])
                                             .arg(first[b]),
                                         QRegularExpression::MultilineOption);
            EXPECT_EQ(page.contains(row), b < played) << "board " << b + 1 << "\n" << page.toStdString();
        }
        EXPECT_FALSE(page.contains(QRegularExpression(QStringLiteral("^ *%1\\.").arg(played + 1), QRegularExpression::MultilineOption)));
        for (char const* text : {"Board", "Contract", "Score", "Tricks", "IMPs", "Bob", "Ann", "Totals:"}) {
            EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
        }
        EXPECT_TRUE(page.contains(QStringLiteral("You have played deals: 1000 ... %1").arg(999 + played)));
        EXPECT_TRUE(page.contains(QRegularExpression(QStringLiteral("Totals: +0 +%1\\s").arg(Label(*score, "TotC0")))));
        EXPECT_FALSE(page.contains(QStringLiteral("OK")) || page.contains(QStringLiteral("Print")));
        if (played == 16) PdfPictures(pdf, c.narrowPage ? "match-score-printed-narrow" : "match-score-printed");
    }
}

// With the current player part of the way through, only the boards both have played are compared.
TEST_F(MatchWindowsTest, TheCurrentPlayersBoardsAreTheRowsCompared) {
    Make(4, {{100, 200, 300, 400}, {150, 150}});
    auto score = Score();
    EXPECT_EQ(Cell(*score, 1, CMatchScore::COLUMN_COMPARED_RIGHT), QStringLiteral("2"));
    EXPECT_EQ(Cell(*score, 2, CMatchScore::COLUMN_SCORE_RIGHT), QString());
    EXPECT_EQ(Label(*score, "TotH0"), QStringLiteral("2"));
    EXPECT_EQ(Label(*score, "TotC0"), QStringLiteral("2"));
}

// With four players the arrows step each side past the other side's player,
// wrapping at both ends, and the totals follow.
TEST_F(MatchWindowsTest, TheArrowsStepThePlayers) {
    EXPECT_EQ(CMatchScore::uStepPlayer(3, 0, 4, true), 1);
    EXPECT_EQ(CMatchScore::uStepPlayer(1, 2, 4, true), 3);
    EXPECT_EQ(CMatchScore::uStepPlayer(0, 3, 4, false), 2);
    EXPECT_EQ(CMatchScore::uStepPlayer(1, 0, 3, false), 2);
    Make(1, {{100}, {200}, {300}, {-400}}, MATCH_SCORING_TOTAL_POINTS);
    auto score = Score();
    ASSERT_TRUE(ArrowsShown(*score));
    EXPECT_EQ(Label(*score, "NamH0"), QStringLiteral("Dot"));
    EXPECT_EQ(Label(*score, "TotC0"), QStringLiteral("500"));
    QTest::mouseClick(score->findChild<QAbstractButton*>("NexH0"), Qt::LeftButton);
    EXPECT_EQ(score->GetLeftPlayer(), 1);
    EXPECT_EQ(Label(*score, "NamH0"), QStringLiteral("Bob"));
    EXPECT_EQ(Label(*score, "TotH0"), QStringLiteral("100"));
    QTest::mouseClick(score->findChild<QAbstractButton*>("PreC0"), Qt::LeftButton);
    EXPECT_EQ(score->GetRightPlayer(), 3);
    EXPECT_EQ(Label(*score, "NamC0"), QStringLiteral("Dot"));
    EXPECT_EQ(Label(*score, "TotH0"), QStringLiteral("600"));
    EXPECT_EQ(Cell(*score, 0, CMatchScore::COLUMN_SCORE_RIGHT), QStringLiteral("-400"));
    // The IMP table opens over it and goes only through its OK; the table stays.
    std::vector<tFourCharCode> endings{FourCharCode("clos"), kCommandOK};
    boxes.SetDialogScript([&](NModalDialog& dialog) {
        dialog.EndWithCommand(endings.front());
        endings.erase(endings.begin());
    });
    score->show();
    QTest::mouseClick(score->findChild<QAbstractButton*>("IMPT0"), Qt::LeftButton);
    EXPECT_TRUE(endings.empty());
    EXPECT_TRUE(score->isVisible());
}

// The match-end window: the computer replays a match once; the review
// panels show any player's board beside it; a save that fails is said and the
// window stays, one that works ends the match.
TEST_F(MatchWindowsTest, TheMatchEndWindowAndItsPanels) {
    Make(8, {std::vector<int>(8, 100), std::vector<int>(8, 200), std::vector<int>(8, 300)});
    {
        std::unique_ptr<CMatchEnd> end(CMatchEnd::Create(*match, window->GetWindow()));
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(end->GetButton("BRpl0")->isEnabled());
    }
    match->m_info.m_players[1].m_name = CBridgeMatch::kComputerName;
    std::unique_ptr<CMatchEnd> end(CMatchEnd::Create(*match, window->GetWindow()));
    EXPECT_FALSE(end->GetButton("BRpl0")->isEnabled());
    end->adjustSize();
    end->move(500, 200);
    end->show();
    NScreenshot::Save(*end, "match-end");

    end->ProcessCommand(CMatchEnd::kReviewBidding);
    end->ProcessCommand(CMatchEnd::kReviewBidding);
    auto* bidding = dynamic_cast<CMatchReviewBiddingPanel*>(end->GetBiddingPanel());
    ASSERT_NE(bidding, nullptr);
    EXPECT_EQ(CMatchReviewBiddingPanel::GetExisting(), bidding);
    EXPECT_EQ(bidding->geometry().right(), end->geometry().left() - 2);
    EXPECT_EQ(bidding->GetBoardArrows()->GetMaximum(), 7);
    EXPECT_EQ(bidding->GetPlayerArrows()->GetMaximum(), 2);
    QTest::mouseClick(bidding->GetBoardArrows()->GetUpButton(), Qt::LeftButton);
    QTest::mouseClick(bidding->GetPlayerArrows()->GetUpButton(), Qt::LeftButton);
    EXPECT_EQ(bidding->GetBoardText()->text(), QStringLiteral("2"));
    EXPECT_EQ(bidding->GetPlayerText()->text(), QString::fromLatin1(CBridgeMatch::kComputerName));
    EXPECT_EQ(bidding->GetCallTable()->GetLength(), 4);
    NScreenshot::Save(*bidding, "match-review-bidding");

    end->ProcessCommand(CMatchEnd::kReviewPlay);
    auto* play = dynamic_cast<CMatchReviewPlayPanel*>(end->GetPlayPanel());
    ASSERT_NE(play, nullptr);
    EXPECT_GT(play->geometry().left(), end->geometry().right());
    NScreenshot::Save(*play, "match-review-play");
    // A panel closed is forgotten; the window's end leaves it alone.
    play->close();
    EXPECT_EQ(end->GetPlayPanel(), nullptr);

    // The save panel dismissed: nothing happens.
    end->ProcessCommand(CMatchEnd::kSave);
    EXPECT_TRUE(end->isVisible());
    // A save that cannot be made is said, the window stays, and the saved copy is whole.
    std::string const path = (dir.path() + "/BridgeMatch.borvellmatch").toStdString();
    CBridgeMatch old(1, 5, "", false, MATCH_SCORING_IMPS, "Old");
    old.mStoreDealRecord(Board(5, SOUTH, 10), 420);
    ASSERT_EQ(old.mSaveMatchInfo(path), MATCH_FILE_OK);
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    boxes.AnswerFile(QString::fromStdString(path));
    end->ProcessCommand(CMatchEnd::kSave);
    EXPECT_TRUE(end->isVisible());
    EXPECT_EQ(end->GetEndingCommand(), 0u);
    ASSERT_FALSE(boxes.GetTexts().empty());
    EXPECT_TRUE(boxes.GetTexts().back().startsWith(QStringLiteral("The match could not be saved"))) << boxes.GetTexts().back().toStdString();
    CBridgeMatch kept;
    EXPECT_EQ(kept.mLoadMatchInfo(path), MATCH_FILE_OK);
    EXPECT_EQ(kept.mGetPlayerName(0), "Old");
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    // Another program keeps the folder locked: the save is not waited for
    // beyond the longest wait, and the window says why and stays.
    {
        auto bytes = [&] {
            QFile file(QString::fromStdString(path));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        QByteArray const saved = bytes();
        int const waitBefore = CSaveLock::m_longestWaitMilliseconds;
        CSaveLock::m_longestWaitMilliseconds = 0;
        int const folder = open(dir.path().toLocal8Bit().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(flock(folder, LOCK_SH), 0);
        boxes.AnswerFile(QString::fromStdString(path));
        end->ProcessCommand(CMatchEnd::kSave);
        close(folder);
        CSaveLock::m_longestWaitMilliseconds = waitBefore;
        EXPECT_TRUE(end->isVisible());
        EXPECT_EQ(end->GetEndingCommand(), 0u);
        EXPECT_EQ(boxes.GetTexts().back(),
                  QStringLiteral("Another program is using the match's folder (%1). Try again when it has finished.").arg(dir.path()));
        EXPECT_EQ(bytes(), saved);
    }
    // Saved: the match ends.
    boxes.AnswerFile(QString::fromStdString(path));
    end->ProcessCommand(CMatchEnd::kSave);
    EXPECT_EQ(end->GetEndingCommand(), kCommandCancel);
    CBridgeMatch saved;
    EXPECT_EQ(saved.mLoadMatchInfo(path), MATCH_FILE_OK);
    EXPECT_EQ(saved.m_info.m_numPlayers, 3);
    end.reset();
    EXPECT_EQ(CMatchReviewBiddingPanel::GetExisting(), nullptr);
}

// Each pair-profile button of the match-end window opens the chooser on its
// partnership, centred on the game window, which stays out of reach; the
// window hides until the chooser closes and then goes on waiting, the match
// untouched, until a command of its own ends it.
TEST_F(MatchWindowsTest, TheMatchEndOpensThePairProfileChooser) {
    Make(2, {{100, 200}});
    boxes.SetDialogScript([](NModalDialog& dialog) { dialog.RunModalLoop(); });
    window->GetWindow()->show();
    struct Case {
        char const* button;
        ePartnership shown;
    } const cases[] = {{"PPNS0", NORTH_SOUTH}, {"PPEW0", EAST_WEST}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.button);
        std::unique_ptr<CMatchEnd> end(CMatchEnd::Create(*match, window->GetWindow()));
        ASSERT_NE(end, nullptr);
        end->adjustSize();
        bool looked = false;
        QTimer::singleShot(0, end.get(), [&] {
            QTest::mouseClick(end->GetButton(c.button), Qt::LeftButton);
            auto* chooser = dynamic_cast<CPairProfileChooser*>(end->GetProfileChooser());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser, CPairProfileChooser::GetExisting());
            EXPECT_TRUE(chooser->isVisible());
            EXPECT_EQ(chooser->GetVisiblePartnership(), c.shown);
            EXPECT_LE((chooser->frameGeometry().center() - window->GetWindow()->frameGeometry().center()).manhattanLength(), 2);
            EXPECT_FALSE(end->isVisible());
            EXPECT_FALSE(window->GetWindow()->isEnabled());
            if (c.shown == EAST_WEST) NScreenshot::Save(*chooser, "match-end-profile-chooser");
            chooser->close();
            // Back at the match end, which still waits.
            QTimer::singleShot(0, end.get(), [&] {
                looked = true;
                EXPECT_TRUE(end->isVisible());
                EXPECT_TRUE(window->GetWindow()->isEnabled());
                EXPECT_EQ(end->GetEndingCommand(), 0u);
                QTest::mouseClick(end->GetButton("Deal0"), Qt::LeftButton);
            });
        });
        EXPECT_EQ(end->WaitForCommand(), CMatchEnd::kNextDeal);
        EXPECT_TRUE(looked);
        EXPECT_EQ(CPairProfileChooser::GetExisting(), nullptr);
        EXPECT_EQ(match->mGetPlayerBoardsPlayed(0), 2);
    }
}

}  // namespace
