#include <gtest/gtest.h>

#include "engine/situations/play_situation_test_support.h"

namespace {

TEST(AfterOpeningLeadSituation, RandomGeneratorFromStateOne)
{
    sPlayRandom random;
    EXPECT_EQ(random.mDraw(), 41);
    EXPECT_EQ(random.mDraw(), 18467);
    EXPECT_EQ(random.mDraw(), 6334);
}

TEST(AfterOpeningLeadSituation, RandomPlay)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mPlay("H9");  // North, dummy, holds three hearts: A 5 4
    {
        CAfterOpeningLeadSituation situation = table.mSituation();
        // The program's first random play (no other test of this program
        // draws from the generator) takes the first draw, 41: 41 mod 3 = 2,
        // the third lowest heart.
        EXPECT_EQ(situation.mRandomPlay(), Card("HA"));
        EXPECT_EQ(situation.mRandomPlayForDraw(41), Card("HA"));
        EXPECT_EQ(situation.mRandomPlayForDraw(18467), Card("HA"));
        EXPECT_EQ(situation.mRandomPlayForDraw(6334), Card("H5"));
    }
    table.mPlay("H4 HQ H2");  // East won and leads: any of its twelve cards, clubs up to spades
    {
        CAfterOpeningLeadSituation situation = table.mSituation();
        ASSERT_EQ(situation.m_player, EAST);
        EXPECT_EQ(situation.mRandomPlayForDraw(12), Card("C3"));
        EXPECT_EQ(situation.mRandomPlayForDraw(5), Card("D9"));  // past three clubs, the third diamond
        EXPECT_EQ(situation.mRandomPlayForDraw(11), Card("S6"));
        const sCard card = situation.mRandomPlay();  // 18467 mod 12 = 11
        EXPECT_EQ(card, Card("S6"));
    }
    table.mPlay("HK");  // South holds one heart: always that card
    {
        CAfterOpeningLeadSituation situation = table.mSituation();
        ASSERT_EQ(situation.m_player, SOUTH);
        for (int draw : {0, 1, 41, 32767}) EXPECT_EQ(situation.mRandomPlayForDraw(draw), Card("H3"));
    }
    table.mPlay("H3 H8 HA C2 C3 CQ CJ S7 S3 SK S5 H5 HJ");  // South is void in hearts: any card
    {
        CAfterOpeningLeadSituation situation = table.mSituation();
        ASSERT_EQ(situation.m_player, SOUTH);
        // Clubs 4 A, diamonds Q A, no hearts, spades 8 9 10 J A.
        EXPECT_EQ(situation.mRandomPlayForDraw(0), Card("C4"));
        EXPECT_EQ(situation.mRandomPlayForDraw(4), Card("S8"));
        EXPECT_EQ(situation.mRandomPlayForDraw(17), Card("SA"));  // 17 mod 9 = 8
    }
}

// The analysis of kTestPlay with West to play in the fifth trick.
TEST(AfterOpeningLeadSituation, AnalysisOfThePlaySoFar)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.m_meanings[EAST].m_length[HEARTS].m_min = 4;
    table.m_meanings[SOUTH].m_length[SPADES].m_min = 5;
    table.mPlay(kTestPlay);
    CAfterOpeningLeadSituation s = table.mSituation();
    ASSERT_EQ(s.m_player, WEST);
    CTestMarks marks;
    s.mGeneralCaseAnalysis(marks);
    s.mGeneralPlayAnalysis(marks);
    s.mAfterOpeningLeadAnalysis(marks);

    EXPECT_EQ(s.m_declarerSideTricks, 3);
    EXPECT_EQ(s.m_defenderTricks, 1);
    EXPECT_EQ(s.m_undertricks, -2);
    EXPECT_EQ(s.m_declarerLho, WEST);
    EXPECT_EQ(s.m_declarerRho, EAST);
    EXPECT_EQ(s.m_openingLeadSuit, HEARTS);
    EXPECT_EQ(s.m_holdUpSuit, NOTRUMP);
    EXPECT_TRUE(s.m_suitLedBefore[HEARTS] && s.m_suitLedBefore[CLUBS] && s.m_suitLedBefore[SPADES]);
    EXPECT_FALSE(s.m_suitLedBefore[DIAMONDS]);

    // The current trick: the heart led and East's jack were beaten by South's eight of trumps.
    EXPECT_EQ(s.m_suitLed, HEARTS);
    EXPECT_EQ(s.m_currentWinner, SOUTH);
    EXPECT_EQ(s.m_currentWinningSuit, SPADES);
    EXPECT_EQ(s.m_currentWinningRank, EIGHT);
    EXPECT_EQ(s.m_translatedWinningRank, NINE);  // the king of spades is gone
    EXPECT_TRUE(s.m_knownVoid[SOUTH][HEARTS]);
    EXPECT_FALSE(s.m_knownVoid[SOUTH][SPADES]);
    EXPECT_FALSE(s.m_knownVoid[EAST][HEARTS]);

    // Played cards: the winning trump stays out, the beaten jack and five are in.
    EXPECT_EQ(s.m_playedCards[HEARTS], ACE | KING | QUEEN | JACK | NINE | EIGHT | FIVE | FOUR | THREE | DEUCE);
    EXPECT_EQ(s.m_playedCards[SPADES], KING | SEVEN | FIVE | THREE);
    EXPECT_EQ(s.m_playedCards[CLUBS], QUEEN | JACK | THREE | DEUCE);
    EXPECT_EQ(s.m_playedCards[DIAMONDS], 0);
    EXPECT_EQ(s.m_trumpsOutstanding, 8);  // 13 - four played - the eight on the table

    // Translated: West's four of spades has three played spades above it;
    // dummy's Q 2 become K 6; the unseen A J T 9 6 become A Q J T 7, keeping
    // a place for the eight on the table.
    EXPECT_EQ(s.m_translatedOwnHand.m_holdings[SPADES], SEVEN);
    EXPECT_EQ(s.m_translatedVisibleHand.m_holdings[SPADES], KING | SIX);
    EXPECT_EQ(s.m_translatedUnseenCards.m_holdings[SPADES], ACE | QUEEN | JACK | TEN | EIGHT);
    EXPECT_EQ(s.m_translatedUnseenCards.m_lengths[SPADES], 5);
    EXPECT_EQ(s.m_translatedOwnHand.m_holdings[DIAMONDS], JACK | FIVE | FOUR);  // nothing played: unchanged
    EXPECT_EQ(s.m_translatedUnseenCards.m_lengths[HEARTS], 1);  // East's ten
    EXPECT_EQ(s.m_translatedUnseenCards.m_holdings[HEARTS], ACE);  // the ten is the top heart now

    // Shown lengths become lengths still to come.
    EXPECT_EQ(s.m_shownMinLengths[EAST][HEARTS], 1);   // four shown, three played
    EXPECT_EQ(s.m_shownMinLengths[SOUTH][SPADES], 3);  // five shown, two played
    EXPECT_EQ(s.m_shownMinLengths[NORTH][DIAMONDS], 4);  // dummy: its current lengths
    EXPECT_EQ(s.m_shownMinLengths[NORTH][HEARTS], 0);
    EXPECT_EQ(s.m_shownMinLengths[WEST][CLUBS], 0);  // never below 0
}

TEST(AfterOpeningLeadSituation, AnalysisOnLeadAtNotrump)
{
    sPlayTable table;
    ASSERT_TRUE(table.mDeal(kTestDeal));
    table.mContract(THREE_NOTRUMPS, SOUTH);
    table.mPlay("H9 H4 HQ H2");  // East won and is on lead
    CAfterOpeningLeadSituation s = table.mSituation();
    CTestMarks marks;
    s.mGeneralCaseAnalysis(marks);
    s.mGeneralPlayAnalysis(marks);
    s.mAfterOpeningLeadAnalysis(marks);
    EXPECT_EQ(s.m_trumpsOutstanding, 0);
    EXPECT_EQ(s.m_undertricks, 1 + 3 - 7);
    EXPECT_EQ(s.m_playedCards[HEARTS], QUEEN | NINE | FOUR | DEUCE);
    EXPECT_EQ(s.m_translatedOwnHand.m_holdings[HEARTS], KING | QUEEN | JACK);  // K J 10 move up past the queen
}

}  // namespace
