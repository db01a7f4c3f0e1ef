/*
 * Checks the IMP scale, the pairing of results, the two resets, the text form and the cap on
 * totals. The cases feed real contracts through mNewResult, so the expected numbers also depend on
 * the raw scoring beneath it. Only the cap test sets totals directly, since reaching them by play
 * would take far too many deals.
 */
#include "engine/scoring/duplicate_score.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "engine/scoring/statistics_counters.h"

namespace {

TEST(DuplicateScore, ImpsAtEveryStepBoundary)
{
    // Written out again instead of using kImpSteps, so that an accidental change to the scale
    // makes this test fail.
    const int lowerBounds[] = {0,    20,   50,   90,   130,  170,  220,  270,  320,  370,  430,  500, 600,
                               750,  900,  1100, 1300, 1500, 1750, 2000, 2250, 2500, 3000, 3500, 4000};
    for (int imps = 0; imps <= 24; ++imps) {
        SCOPED_TRACE(imps);
        EXPECT_EQ(CDuplicateScore::mImps(lowerBounds[imps]), imps);
        EXPECT_EQ(CDuplicateScore::mImps(-lowerBounds[imps]), -imps);
        if (imps > 0) {
            // Ten points below a bound still lies in the step before, because neighbouring bounds
            // are at least 20 apart.
            EXPECT_EQ(CDuplicateScore::mImps(lowerBounds[imps] - 10), imps - 1);
        }
    }
    EXPECT_EQ(CDuplicateScore::mImps(419), 9);
    EXPECT_EQ(CDuplicateScore::mImps(430), 10);
    EXPECT_EQ(CDuplicateScore::mImps(3990), 23);
    EXPECT_EQ(CDuplicateScore::mImps(-50), -2);
    EXPECT_EQ(CDuplicateScore::mImps(7600), 24);
    // The lowest int has no positive counterpart in int, so this covers the widening in mImps.
    EXPECT_EQ(CDuplicateScore::mImps(std::numeric_limits<int>::min()), -24);
}

TEST(DuplicateScore, ComparesTheTwoTablesOfADeal)
{
    CDuplicateScore score;
    score.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, true);
    EXPECT_TRUE(score.m_secondTableNext);
    EXPECT_EQ(score.m_aTableScore[0], 620);
    EXPECT_EQ(score.m_aTrickScore[0], 120);
    EXPECT_EQ(score.m_aBonusScore[0], 500);
    EXPECT_EQ(score.m_boardsCompared, 0);
    // One table alone must not move either total.
    EXPECT_EQ(score.m_aImps[0] + score.m_aImps[1], 0);

    score.mNewResult(SOUTH, 4, SPADES, 9, UNDOUBLED, true, true);
    EXPECT_FALSE(score.m_secondTableNext);
    EXPECT_EQ(score.m_aTableScore[1], -100);
    EXPECT_EQ(score.m_aOverUnderScore[1], -100);
    EXPECT_EQ(score.m_lastImps, 12);
    EXPECT_EQ(score.m_aImps[0], 12);
    EXPECT_EQ(score.m_boardsCompared, 1);

    // East-West gain on the next deal; equal results change no total.
    score.mNewResult(NORTH, 3, NOTRUMP, 8, UNDOUBLED, false, false);
    // The first table loses 50 and the second gains 90, so the difference is -140: at least 130
    // but below 170, hence 4 IMPs to East-West.
    score.mNewResult(NORTH, 2, CLUBS, 8, UNDOUBLED, false, false);
    EXPECT_EQ(score.m_lastImps, -4);
    EXPECT_EQ(score.m_aImps[1], 4);
    score.mNewResult(EAST, 1, NOTRUMP, 7, UNDOUBLED, false, false);
    // East-West declare at both tables, so both scores are -90 from North-South's side and the
    // difference is 0.
    score.mNewResult(WEST, 1, NOTRUMP, 7, UNDOUBLED, false, false);
    EXPECT_EQ(score.m_lastImps, 0);
    EXPECT_EQ(score.m_aImps[0], 12);
    EXPECT_EQ(score.m_aImps[1], 4);
    EXPECT_EQ(score.m_boardsCompared, 3);

    // Each reset works on its own copy, so one cannot hide what the other leaves behind.
    CDuplicateScore resetDeal = score;
    resetDeal.mResetThisDeal();
    EXPECT_EQ(resetDeal.m_aTableScore[0], 0);
    EXPECT_EQ(resetDeal.m_aImps[0], 12);
    EXPECT_EQ(resetDeal.m_boardsCompared, 3);
    CDuplicateScore resetScore = score;
    resetScore.mResetScore();
    EXPECT_EQ(resetScore.m_aImps[0] + resetScore.m_aImps[1] + resetScore.m_boardsCompared, 0);
    // The last deal's table score survives a reset of the match totals.
    EXPECT_EQ(resetScore.m_aTableScore[0], -90);
}

TEST(DuplicateScore, TextFormRoundTripsAndRefusesBadInput)
{
    CDuplicateScore score;
    score.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, true);
    score.mNewResult(SOUTH, 4, SPADES, 9, UNDOUBLED, true, true);
    // Only the first table is overwritten: -650 made of 200, 100 and 350, while the second table's
    // -100 and the last 12 IMPs remain from the previous deal.
    score.mNewResult(EAST, 3, NOTRUMP, 10, DOUBLED, false, false);  // the flag between two results
    std::stringstream text;
    text << score;
    EXPECT_EQ(text.str(), "-650\n-100\n200\n0\n100\n-100\n350\n0\n12\n0\n12\n1\n1\n");
    CDuplicateScore back;
    EXPECT_TRUE(text >> back);
    EXPECT_EQ(back, score);

    // The first row, in order: one value missing, a flag of 2, negative IMPs, a negative board
    // count, 25 IMPs on one deal, and text that is no number.
    for (const char* bad : {"1 2 3 4 5 6 7 8 9 10 11 12", "1 2 3 4 5 6 7 8 9 10 11 12 2",
                            "1 2 3 4 5 6 7 8 -9 10 11 12 0", "1 2 3 4 5 6 7 8 9 10 11 -1 0", "1 2 3 4 5 6 7 8 9 10 25 12 0", "x",
                            // Totals, counts and table scores the next result would overflow.
                            "0 0 0 0 0 0 0 0 2147483647 0 0 0 0", "0 0 0 0 0 0 0 0 0 2147483647 0 0 0",
                            "0 0 0 0 0 0 0 0 0 0 0 2147483647 0", "-2147483648 0 0 0 0 0 0 0 0 0 0 0 1",
                            "0 0 0 0 0 0 2147483647 0 0 0 0 0 0"}) {
        SCOPED_TRACE(bad);
        std::istringstream in(bad);
        // Starts as a copy of a filled sheet, so equality afterwards shows that the refused read
        // changed nothing.
        CDuplicateScore kept = score;
        EXPECT_FALSE(in >> kept);
        EXPECT_EQ(kept, score);
    }
}

TEST(DuplicateScore, TotalsStopAtTheLargestTotalAndStillReadBack)
{
    CDuplicateScore score;
    // Five below the cap, so the 9 IMPs won below would pass it.
    score.m_aImps[NORTH_SOUTH] = orvell_statistics::kLargestTotal - 5;
    score.m_boardsCompared = orvell_statistics::kLargestTotal;
    score.mNewResult(NORTH, 4, SPADES, 10, UNDOUBLED, true, true);
    score.mNewResult(EAST, 4, SPADES, 9, DOUBLED, true, true);
    EXPECT_EQ(score.m_lastImps, 9);  // 620 against 200
    EXPECT_EQ(score.m_aImps[NORTH_SOUTH], orvell_statistics::kLargestTotal);
    EXPECT_EQ(score.m_boardsCompared, orvell_statistics::kLargestTotal);
    std::stringstream text;
    text << score;
    // The cap itself must count as plausible, or a full sheet could be written but not read back.
    CDuplicateScore back;
    EXPECT_TRUE(text >> back);
    EXPECT_EQ(back, score);
}

}  // namespace
