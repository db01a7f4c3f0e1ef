#include "engine/scoring/tournament_session.h"

#include <sys/stat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "engine/model/file_replacement.h"
#include "engine/model/scratch_folder_test_support.h"
#include "engine/scoring/duplicate_score.h"

namespace {

// Three boards, four recorded pairs, two stratum lines. Result lines hold the
// pair number in characters 0-2, North-South's score in 3-6, East-West's in 8-11.
const char* const kScoreFile =
    "3 4 0 recorded at the club\n"
    "2\n"
    "1 2 1 2\n"
    "2 1 3\n"
    "Club session\n"
    "Board 1\n"
    "Pair  NS   EW\n"
    "  1 420     \n"
    "  2 420     \n"
    "  3 450     \n"
    "  4       50\n"
    "Board 2\n"
    "Pair  NS   EW\n"
    "  1 100     \n"
    "  2 200     \n"
    "  3 300     \n"
    "  9 500     \n"
    "Board 3\n"
    "Pair  NS   EW\n"
    "  1PASS     \n"
    "  2     PASS\n"
    "  3 420    \n";

std::vector<sPairNumberAndScore> Entries(std::initializer_list<std::pair<int, int>> list)
{
    std::vector<sPairNumberAndScore> entries;
    for (auto [pair, score] : list) entries.push_back({pair, score});
    return entries;
}

class TournamentSession : public ScratchFolder {
protected:
    CTournamentSession Session(eTournamentScoringMethod method, std::string const& text = kScoreFile,
                               std::string const& save = "")
    {
        return CTournamentSession(true, text, save, method, m_statistics);
    }

    CFixedLenVecPlayer4<CMasterStatistics> m_statistics;
};

TEST_F(TournamentSession, ReadsTheScoreFile)
{
    const CTournamentSession session = Session(TOURNAMENT_MATCHPOINTS);
    ASSERT_TRUE(session.m_valid);
    EXPECT_EQ(session.m_numberOfBoards, 3);
    EXPECT_EQ(session.m_numberOfPairs, 5);
    EXPECT_EQ(session.m_humanPairNumber, 5);
    EXPECT_EQ(session.m_aStratum, (std::vector<int>{0, 1, 1, 2, 0, 2}));
    ASSERT_EQ(session.m_aBoardResults.size(), 4u);
    EXPECT_TRUE(session.m_aBoardResults[0].empty());
    EXPECT_EQ(session.m_aBoardResults[1], Entries({{1, 420}, {2, 420}, {3, 450}, {4, -50}}));
    // Pair 9 lies outside the session; its line is no result of this session.
    EXPECT_EQ(session.m_aBoardResults[2], Entries({{1, 100}, {2, 200}, {3, 300}}));
    // "PASS" on either side is 0; a line of 11 characters is not read.
    EXPECT_EQ(session.m_aBoardResults[3], Entries({{1, 0}, {2, 0}}));
    EXPECT_EQ(session.m_humanPairName, "Human Pair");

    const std::string crlf = [] {
        std::string text;
        for (const char* c = kScoreFile; *c; ++c) text += *c == '\n' ? std::string("\r\n") : std::string(1, *c);
        return text;
    }();
    EXPECT_EQ(Session(TOURNAMENT_MATCHPOINTS, crlf).m_aBoardResults, session.m_aBoardResults);
}

TEST_F(TournamentSession, RefusesFilesThatAreNoSession)
{
    const struct {
        const char* why;
        std::string text;
        eTournamentScoringMethod method;
    } cases[] = {
        {"a method above 2", kScoreFile, static_cast<eTournamentScoringMethod>(3)},
        {"no header", "", TOURNAMENT_MATCHPOINTS},
        {"no stratum count", "3 4 0\n", TOURNAMENT_MATCHPOINTS},
        {"a stratum line cut short", "3 4 0\n1\n1 3 1 2\n", TOURNAMENT_MATCHPOINTS},
        {"fewer board blocks than boards", "3 4 0\n0\nBoard 1\nPair NS EW\n  1 420     \n", TOURNAMENT_MATCHPOINTS},
        {"no boards at all", "0 4 0\n0\n", TOURNAMENT_MATCHPOINTS},
        {"a negative number of pairs", "1 -3 0\n0\nBoard 1\nPair\n", TOURNAMENT_MATCHPOINTS},
        {"an absurd number of pairs", "1 2000000000 0\n0\nBoard 1\nPair\n", TOURNAMENT_MATCHPOINTS},
        {"a board with more results than pairs", "1 2 0\n0\nBoard 1\nPair\n  1 420     \n  2 400     \n  1 450     \n",
         TOURNAMENT_MATCHPOINTS},
    };
    for (const auto& c : cases) {
        CTournamentSession session = Session(c.method, c.text);
        EXPECT_FALSE(session.m_valid) << c.why;
        EXPECT_EQ(session.mPutNewHumanScore(420), TOURNAMENT_CANNOT_SCORE) << c.why;
        EXPECT_EQ(session.m_boardsPlayed, 0) << c.why;
    }
    CTournamentSession missing(Path("missing s.dat"), Path("s.sav"), TOURNAMENT_MATCHPOINTS, m_statistics);
    EXPECT_FALSE(missing.m_valid);
}

TEST_F(TournamentSession, Matchpoints)
{
    CTournamentSession session = Session(TOURNAMENT_MATCHPOINTS);
    ASSERT_EQ(session.mPutNewHumanScoreTemp(420), TOURNAMENT_SCORED);
    // The human's 420 comes after the two recorded 420s.
    EXPECT_EQ(session.m_lastBoardRawScores, Entries({{3, 450}, {1, 420}, {2, 420}, {5, 420}, {4, -50}}));
    EXPECT_EQ(session.m_lastBoardScores, Entries({{3, 8}, {1, 4}, {2, 4}, {5, 4}, {4, 0}}));
    EXPECT_EQ(session.m_aCumulativeScore, (std::vector<int>{0, 4, 4, 8, 0, 4}));

    // Pair 4 has no result on board 2 and takes the median result's matchpoints.
    ASSERT_EQ(session.mPutNewHumanScoreTemp(250), TOURNAMENT_SCORED);
    EXPECT_EQ(session.m_lastBoardScores, Entries({{3, 6}, {5, 4}, {2, 2}, {1, 0}}));
    EXPECT_EQ(session.m_aCumulativeScore, (std::vector<int>{0, 4, 6, 14, 4, 8}));
    EXPECT_EQ(session.m_boardsPlayed, 2);
    EXPECT_EQ(session.mGetSortedCumulativeScore(), Entries({{3, 14}, {5, 8}, {2, 6}, {1, 4}, {4, 4}}));

    // After the last board scoring starts again at board 1.
    ASSERT_EQ(session.mPutNewHumanScoreTemp(0), TOURNAMENT_SCORED);
    ASSERT_EQ(session.mPutNewHumanScoreTemp(-50), TOURNAMENT_SCORED);
    EXPECT_EQ(session.m_boardsPlayed, 1);
    EXPECT_EQ(session.m_lastBoardRawScores.size(), 5u);
}

TEST_F(TournamentSession, ButlerImps)
{
    const std::string oneBoard = "1 3 0\n0\nBoard 1\nPair  NS   EW\n";
    auto board = [&](int a, int b, int c) {
        char lines[64];
        snprintf(lines, sizeof lines, "  1%4d     \n  2%4d     \n  3%4d     \n", a, b, c);
        return oneBoard + lines;
    };
    CTournamentSession session = Session(TOURNAMENT_BUTLER_IMPS, board(100, 200, 300));
    ASSERT_EQ(session.mPutNewHumanScoreTemp(400), TOURNAMENT_SCORED);
    // Datum (1000 - 100 - 400) / 2 = 250.
    EXPECT_EQ(session.m_lastBoardScores, Entries({{4, 4}, {3, 2}, {2, -2}, {1, -4}}));

    // The datum is truncated, but a half above a multiple of ten rounds up:
    // 420.5 gives 421, 423.5 gives 423, -420.5 gives -419. The highest result
    // lies 19 or 20 points above the datum and shows which.
    const struct {
        int a, b, highest, human, highestImps;
    } cases[] = {
        {420, 421, 440, -1000, 0},
        {423, 424, 443, -1000, 1},
        {-421, -420, -400, -2000, 0},
    };
    for (const auto& c : cases) {
        CTournamentSession rounding = Session(TOURNAMENT_BUTLER_IMPS, board(c.a, c.b, c.highest));
        ASSERT_EQ(rounding.mPutNewHumanScoreTemp(c.human), TOURNAMENT_SCORED);
        EXPECT_EQ(rounding.m_lastBoardScores.front(), (sPairNumberAndScore{3, c.highestImps})) << c.a;
    }

    // One recorded result leaves no datum: the board is refused and nothing changes.
    CTournamentSession single = Session(TOURNAMENT_BUTLER_IMPS, oneBoard + "  1 420     \n");
    ASSERT_TRUE(single.m_valid);
    EXPECT_EQ(single.mPutNewHumanScore(420), TOURNAMENT_CANNOT_SCORE);
    EXPECT_EQ(single.m_boardsPlayed, 0);
    EXPECT_EQ(single.m_aCumulativeScore, (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(single.mGetMaxScorePerBoard(), 24);
}

TEST_F(TournamentSession, CrossImps)
{
    CTournamentSession session = Session(TOURNAMENT_CROSS_IMPS);
    ASSERT_EQ(session.mPutNewHumanScoreTemp(420), TOURNAMENT_SCORED);
    // The human: 0 and 0 against the 420s, -1 against 450, +10 against -50;
    // 450: +1 against each 420, +11 against -50.
    EXPECT_EQ(session.m_lastBoardScores, Entries({{3, 14}, {1, 9}, {2, 9}, {5, 9}, {4, -41}}));
    EXPECT_EQ(session.m_aCumulativeScore, (std::vector<int>{0, 9, 9, 14, -41, 9}));

    // Never beyond 17 per other result.
    CTournamentSession extreme = Session(TOURNAMENT_CROSS_IMPS, "1 3 0\n0\nBoard 1\nPair\n  1   0     \n  2   0     \n  3   0     \n");
    ASSERT_EQ(extreme.mPutNewHumanScoreTemp(7600), TOURNAMENT_SCORED);
    EXPECT_EQ(extreme.m_lastBoardScores, Entries({{4, 51}, {1, -24}, {2, -24}, {3, -24}}));
}

TEST_F(TournamentSession, CrossImpsAtEveryStepOfTheScale)
{
    // Results exactly at each step's bound below the human's score, one point
    // short of it on either side, and ties: every pair's score is its IMPs
    // against each other result.
    // The scores lie from -7000 to 999: from -999 up in North-South's four
    // columns, below that as East-West's score.
    const int human = -3000;
    std::vector<int> recorded{human, human};
    for (std::size_t step = 1; step < std::size(CDuplicateScore::kImpSteps); ++step) {
        recorded.push_back(human - CDuplicateScore::kImpSteps[step]);
        recorded.push_back(human - CDuplicateScore::kImpSteps[step] + 1);
        recorded.push_back(human + CDuplicateScore::kImpSteps[step] - 1);
    }
    std::string text = "1 " + std::to_string(recorded.size()) + " 0\n0\nBoard 1\nPair\n";
    for (std::size_t i = 0; i < recorded.size(); ++i) {
        char line[64];
        const int pair = static_cast<int>(i) + 1;
        if (recorded[i] >= -999)
            snprintf(line, sizeof line, "%3d%4d     \n", pair, recorded[i]);
        else
            snprintf(line, sizeof line, "%3d     %4d\n", pair, -recorded[i]);
        text += line;
    }
    CTournamentSession session = Session(TOURNAMENT_CROSS_IMPS, text);
    ASSERT_EQ(session.m_aBoardResults[1].size(), recorded.size());
    ASSERT_EQ(session.mPutNewHumanScoreTemp(human), TOURNAMENT_SCORED);
    const auto& raw = session.m_lastBoardRawScores;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        int expected = 0;
        for (std::size_t j = 0; j < raw.size(); ++j) expected += CDuplicateScore::mImps(raw[i].m_score - raw[j].m_score);
        // Never beyond 17 per other result.
        const int most = 17 * (static_cast<int>(raw.size()) - 1);
        expected = std::clamp(expected, -most, most);
        EXPECT_EQ(session.m_lastBoardScores[i].m_score, expected) << "pair " << raw[i].m_pairNumber;
    }
}

TEST_F(TournamentSession, TopScoreIsNeverBelowABoardsTop)
{
    // Board 2 records three results and board 1 four: the top follows the largest board.
    const std::string uneven = "2 4 0\n0\nBoard 1\nP\n  1 100     \n  2 100     \nBoard 2\nP\n  1 100     \n  2 200     \n  3 300     \n  4 400     \n";
    EXPECT_EQ(Session(TOURNAMENT_MATCHPOINTS, uneven).mGetMaxScorePerBoard(), 4);
    EXPECT_EQ(Session(TOURNAMENT_CROSS_IMPS, uneven).mGetMaxScorePerBoard(), 68);
    EXPECT_EQ(Session(TOURNAMENT_BUTLER_IMPS, uneven).mGetMaxScorePerBoard(), 24);

    // The statistics take the scored board's own bounds, so no board scores above its top.
    m_statistics[NORTH].m_enabled = true;
    CTournamentSession session = Session(TOURNAMENT_MATCHPOINTS, uneven);
    ASSERT_EQ(session.mPutNewHumanScore(100), TOURNAMENT_SCORED);
    ASSERT_EQ(session.mPutNewHumanScore(500), TOURNAMENT_SCORED);
    const sSingleDealStatistic& last = m_statistics[NORTH].m_pendingStatistic;
    EXPECT_EQ(last.m_scoreType, MATCHPOINT_SCORING);
    EXPECT_EQ(last.m_score, 8);
    EXPECT_EQ(last.m_maxScore, 8);
    EXPECT_EQ(m_statistics[NORTH].mDealsRecorded(), 2);
    EXPECT_EQ(m_statistics[SOUTH].mDealsRecorded(), 0);  // switched off
}

TEST_F(TournamentSession, SaveFileRoundTrip)
{
    const std::string scorePath = Path("Clubs.dat");
    const std::string savePath = Path("Clubs.sav");
    Write(scorePath, kScoreFile);
    {
        CTournamentSession session(scorePath, savePath, TOURNAMENT_CROSS_IMPS, m_statistics);
        session.m_humanPairName = "Ann and Bob";
        ASSERT_EQ(session.mPutNewHumanScore(420), TOURNAMENT_SCORED);
        EXPECT_EQ(Bytes(savePath), "1\n1\n9\n2\n9\n3\n14\n4\n-41\n5\n9\nAnn and Bob\n2\n");

        // A copy scores provisionally and writes no save file.
        CTournamentSession copy(session);
        EXPECT_TRUE(copy.m_saveFileName.empty());
        ASSERT_EQ(copy.mPutNewHumanScore(300), TOURNAMENT_SCORED);
        EXPECT_EQ(copy.m_boardsPlayed, 2);
        EXPECT_EQ(Bytes(savePath), "1\n1\n9\n2\n9\n3\n14\n4\n-41\n5\n9\nAnn and Bob\n2\n");
    }
    // The session resumes with the saved totals, name and method.
    const CTournamentSession resumed(scorePath, savePath, TOURNAMENT_MATCHPOINTS, m_statistics);
    EXPECT_EQ(resumed.m_boardsPlayed, 1);
    EXPECT_EQ(resumed.m_aCumulativeScore, (std::vector<int>{0, 9, 9, 14, -41, 9}));
    EXPECT_EQ(resumed.m_humanPairName, "Ann and Bob");
    EXPECT_EQ(resumed.m_scoringMethod, TOURNAMENT_CROSS_IMPS);

    const struct {
        const char* why;
        const char* save;
        int played;
        int pair1;
        const char* name;
        eTournamentScoringMethod method;
    } cases[] = {
        {"no board played", "0\n1\n9\n", 0, 0, "Human Pair", TOURNAMENT_MATCHPOINTS},
        {"more boards than the session", "4\n1\n9\n", 0, 0, "Human Pair", TOURNAMENT_MATCHPOINTS},
        {"a method of 3", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n0\nPair\n3\n", 2, 9, "Pair", TOURNAMENT_MATCHPOINTS},
        {"the last line without its line end", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n0\nPair\n1", 2, 9, "Pair",
         TOURNAMENT_BUTLER_IMPS},
        // A file cut short before its last total, or holding a value no session
        // has, is a fresh start: nothing of it is kept.
        {"cut short inside the totals", "2\n1\n9\n2\n0\n3\n", 0, 0, "Human Pair", TOURNAMENT_MATCHPOINTS},
        {"cut short before the last total", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n", 0, 0, "Human Pair", TOURNAMENT_MATCHPOINTS},
        // Cut short after the totals, the totals are kept, the name and method not.
        {"cut short after the totals", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n0\n", 2, 9, "Human Pair", TOURNAMENT_MATCHPOINTS},
        {"cut short inside the name", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n0\nPai", 2, 9, "Human Pair",
         TOURNAMENT_MATCHPOINTS},
        {"cut short before the method", "2\n1\n9\n2\n0\n3\n0\n4\n0\n5\n0\nPair\n", 2, 9, "Human Pair",
         TOURNAMENT_MATCHPOINTS},
        {"a total beyond the bound", "2\n1\n9\n2\n2000000000\n3\n0\n4\n0\n5\n0\nPair\n1\n", 0, 0, "Human Pair",
         TOURNAMENT_MATCHPOINTS},
    };
    for (const auto& c : cases) {
        Write(savePath, c.save);
        const CTournamentSession session(scorePath, savePath, TOURNAMENT_MATCHPOINTS, m_statistics);
        EXPECT_EQ(session.m_boardsPlayed, c.played) << c.why;
        EXPECT_EQ(session.m_aCumulativeScore[1], c.pair1) << c.why;
        EXPECT_EQ(session.m_humanPairName, c.name) << c.why;
        EXPECT_EQ(session.m_scoringMethod, c.method) << c.why;
    }

    // A save file that cannot be written is reported; the old one stays.
    const std::string oneBoard = "1\n1\n0\n2\n0\n3\n0\n4\n0\n5\n0\nPair\n0\n";
    Write(savePath, oneBoard);
    ASSERT_EQ(chmod(savePath.c_str(), 0444), 0);
    CTournamentSession session(scorePath, savePath, TOURNAMENT_MATCHPOINTS, m_statistics);
    EXPECT_EQ(session.mPutNewHumanScore(420), TOURNAMENT_SAVE_FAILED);
    EXPECT_EQ(session.m_boardsPlayed, 2);
    EXPECT_EQ(Bytes(savePath), oneBoard);
}

// The save refuses a pair name its reader would not take back, so progress
// is never saved as what reads as a fresh start; the old file stays.
TEST_F(TournamentSession, SaveRefusesANameItsReaderWouldRefuse)
{
    const std::string scorePath = Path("Clubs.dat");
    const std::string savePath = Path("Clubs.sav");
    Write(scorePath, kScoreFile);
    std::string longest;
    while (longest.size() + 3 <= CTournamentSession::kMostPairNameBytes) longest += "\u20AC";
    longest.append(CTournamentSession::kMostPairNameBytes - longest.size(), 'x');
    const struct {
        const char* why;
        std::string name;
        eTournamentScoreResult result;
    } cases[] = {
        {"the longest name", longest, TOURNAMENT_SCORED},
        {"a byte longer", longest + "x", TOURNAMENT_SAVE_FAILED},
        {"two lines", "Ann\nBob", TOURNAMENT_SAVE_FAILED},
    };
    const std::string before = "1\n1\n0\n2\n0\n3\n0\n4\n0\n5\n0\nPair\n0\n";
    for (const auto& c : cases) {
        Write(savePath, before);
        CTournamentSession session(scorePath, savePath, TOURNAMENT_MATCHPOINTS, m_statistics);
        session.m_humanPairName = c.name;
        EXPECT_EQ(session.mPutNewHumanScore(420), c.result) << c.why;
        const CTournamentSession resumed(scorePath, savePath, TOURNAMENT_MATCHPOINTS, m_statistics);
        if (c.result == TOURNAMENT_SCORED) {
            EXPECT_EQ(resumed.m_boardsPlayed, 2) << c.why;
            EXPECT_EQ(resumed.m_humanPairName, c.name) << c.why;
        } else {
            EXPECT_EQ(Bytes(savePath), before) << c.why;
            EXPECT_EQ(resumed.m_boardsPlayed, 1) << c.why;
        }
    }
}

TEST_F(TournamentSession, TotalsStayWithinTheirBound)
{
    // Saved totals at the bound: pair 1 at the top, the human pair (5) at the bottom.
    const int bound = CTournamentSession::kMaxCumulativeScore;
    const std::string scorePath = Path("Bound.dat");
    const std::string savePath = Path("Bound.sav");
    Write(scorePath, kScoreFile);
    Write(savePath, "1\n1\n" + std::to_string(bound) + "\n2\n0\n3\n0\n4\n0\n5\n" + std::to_string(-bound) +
                        "\nPair\n2\n");
    CTournamentSession session(scorePath, savePath, TOURNAMENT_CROSS_IMPS, m_statistics);
    ASSERT_EQ(session.m_boardsPlayed, 1);
    // The human pair goes down on every board, so pair 1 gains and the human pair loses: both stay at the bound.
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(session.mPutNewHumanScoreTemp(-5000), TOURNAMENT_SCORED);
        for (int total : session.m_aCumulativeScore) {
            EXPECT_LE(total, bound);
            EXPECT_GE(total, -bound);
        }
    }
    EXPECT_EQ(session.m_aCumulativeScore[1], bound);
    EXPECT_EQ(session.m_aCumulativeScore[5], -bound);
}

}  // namespace
