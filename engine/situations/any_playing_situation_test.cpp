/*
 * Checks the seats, the auction scoring and the copying of a play situation, each on a deal where
 * South declares four spades and West leads. The table owns the hands and meanings that the
 * situation refers to, so it stays alive beside the situation. A test sets the meanings it needs
 * before mGeneralPlayAnalysis, because that step copies the minimum lengths into the situation's
 * own tables and later changes would not show.
 */
#include <gtest/gtest.h>

#include "engine/situations/play_situation_test_support.h"

namespace {

TEST(AnySituation, SeatsAroundWest)
{
    sPlayTable table;  // South declares: West is on lead
    ASSERT_TRUE(table.mDeal(kTestDeal));
    CAfterOpeningLeadSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    // West is the last seat in the numbering, so its left-hand opponent wraps round to North, the
    // first.
    EXPECT_EQ(situation.m_player, WEST);
    EXPECT_EQ(situation.m_lho, NORTH);
    EXPECT_EQ(situation.m_partner, EAST);
    EXPECT_EQ(situation.m_rho, SOUTH);
}

// West on lead against South's contract with North dummy: partner is East.
struct ScoreCase {
    const char* name;
    int partnerMin, declarerMin, dummyMin;
    int change;
};

// The rows sit on both sides of each threshold. With partner at two, declarer four and dummy six,
// only the longer hand counts: (6 + 1) / 2 = 3 is taken off, not a sum over both hands.
const ScoreCase kScoreCases[] = {
    {"partner showed three", 3, 0, 0, +1},
    {"partner showed four, declarer six", 4, 6, 0, +2},
    {"partner showed seven", 7, 0, 0, +3},
    {"partner two, declarer five", 2, 5, 0, -3},
    {"partner two, declarer four, dummy six", 2, 4, 6, -3},
    {"declarer seven", 0, 7, 0, -4},
    {"dummy four", 0, 0, 4, -2},
    {"declarer and dummy three each", 0, 3, 3, 0},
    {"nothing shown", 0, 2, 2, 0},
};

TEST(AnyPlayingSituation, ScoreAuction)
{
    for (const ScoreCase& c : kScoreCases) {
        sPlayTable table;
        ASSERT_TRUE(table.mDeal(kTestDeal));
        table.m_meanings[EAST].m_length[HEARTS].m_min = c.partnerMin;
        table.m_meanings[SOUTH].m_length[HEARTS].m_min = c.declarerMin;
        table.m_meanings[NORTH].m_length[HEARTS].m_min = c.dummyMin;
        table.m_meanings[WEST].m_length[HEARTS].m_min = 6;  // the leader's own length plays no part
        CAfterOpeningLeadSituation situation = table.mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mGeneralPlayAnalysis(marks);
        // A start other than zero shows that the method adjusts the score it is given instead of
        // replacing it.
        int score = 20;
        situation.mScoreAuction(HEARTS, score);
        EXPECT_EQ(score, 20 + c.change) << c.name;
    }
}

TEST(AnyPlayingSituation, GeneralPlayAnalysisAndIndependentCopies)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    // Five is above the limit of three for a shown suit and two is just below it, so both outcomes
    // of m_suitShown are seen.
    table.m_meanings[SOUTH].m_length[SPADES].m_min = 5;
    table.m_meanings[NORTH].m_length[CLUBS].m_min = 2;
    CAfterOpeningLeadSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mGeneralPlayAnalysis(marks);
    EXPECT_EQ(situation.m_contractLevel, 4);
    EXPECT_EQ(situation.m_shownMinLengths[SOUTH][SPADES], 5);
    EXPECT_TRUE(situation.m_suitShown[SOUTH][SPADES]);
    EXPECT_EQ(situation.m_shownMinLengths[NORTH][CLUBS], 2);
    EXPECT_FALSE(situation.m_suitShown[NORTH][CLUBS]);

    // The tables are members held by value, so writes to the copy must leave the original as it
    // was.
    CAfterOpeningLeadSituation copy(situation);
    copy.m_shownMinLengths[SOUTH][SPADES] = 1;
    copy.m_suitShown[SOUTH][SPADES] = false;
    EXPECT_EQ(situation.m_shownMinLengths[SOUTH][SPADES], 5);
    EXPECT_TRUE(situation.m_suitShown[SOUTH][SPADES]);
    // The copy reads the same table.
    EXPECT_EQ(&copy.m_hand, &situation.m_hand);
    // Addresses are compared because separate records with equal contents would pass a comparison
    // of values.
    EXPECT_EQ(&copy.m_profiles, &situation.m_profiles);
    EXPECT_EQ(&copy.m_playRecord, &situation.m_playRecord);
}

}  // namespace
