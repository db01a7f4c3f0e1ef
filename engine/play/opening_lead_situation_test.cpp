#include "engine/play/opening_lead_situation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/model/clock.h"
#include "engine/model/deal_text.h"
#include "engine/play/card_text_test_support.h"
#include "engine/player/bridge_ai.h"
#include "engine/profiles/lead_convention.h"
#include "engine/situations/play_situation_test_support.h"
#include "engine/supervisor/table_supervisor.h"

namespace {

// South declares; West is on lead with the hand given.
struct sLeadTable : sPlayTable {
    void mContract(int contract) { sPlayTable::mContract(contract, SOUTH); }
    COpeningLeadSituation mSituation(std::string const& pbnHand)
    {
        EXPECT_TRUE(ParsePbnHand(pbnHand, m_hand)) << pbnHand;
        return COpeningLeadSituation(WEST, m_dealer, m_vulnerability, m_partScores, m_callView, m_numCalls,
                                     m_declarer, m_doubling, m_scoreType, m_profiles, m_hand, m_interpretations,
                                     m_meanings, m_callInfoView, m_callMeaningView, m_communicator,
                                     m_contractFromAuction, m_contract, m_trump, m_declarer, m_dummy);
    }
    // The situation with the analyses of its bases done.
    COpeningLeadSituation mAnalysed(std::string const& pbnHand)
    {
        COpeningLeadSituation situation = mSituation(pbnHand);
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mGeneralPlayAnalysis(marks);
        return situation;
    }
};

// A suit's lead score as the suit choice adds it up.
int Score(COpeningLeadSituation const& s, eSuit suit)
{
    int score = 20;
    if (suit == s.m_trump) {
        s.mScoreTrumpLead(score);
        return score;
    }
    score = 23;
    s.mScoreAuction(suit, score);
    s.mScoreLength(suit, score);
    s.mScoreHonors(suit, score);
    return score;
}

TEST(OpeningLeadRules, RuleCardOfASuit)
{
    struct Case {
        const char* hand;
        int contract;
        eSuit suit;
        const char* card;
    } cases[] = {
        {"AK72.Q52.J94.752", FOUR_HEARTS, SPADES, "SK"},        // A K x x against a suit: the king
        {"AK.Q852.J942.752", FOUR_HEARTS, SPADES, "SA"},        // A K doubleton: the ace
        {"A8632.Q52.J94.75", THREE_NOTRUMPS, SPADES, "S3"},     // A x x x x against 3NT: fourth best
        {"A8632.Q52.J94.75", SIX_NOTRUMPS, SPADES, "SA"},       // against 6NT: the ace
        {"KQ76.J52.J94.752", THREE_NOTRUMPS, SPADES, "S6"},     // K Q 7 6 against 3NT: the low card
        {"KQ76.J52.J94.752", FOUR_HEARTS, SPADES, "SK"},        // against a suit: the king
        {"K52.QJ2.J943.752", FOUR_SPADES, SPADES, "S2"},        // trumps without a sequence: low
        {"KQ2.J52.J943.752", FOUR_SPADES, SPADES, "SK"},        // trumps from a sequence: top
        {"AQJ4.J52.J94.752", THREE_NOTRUMPS, SPADES, "SQ"},     // A Q J: the queen
        {"KJT3.J52.J94.752", FOUR_HEARTS, SPADES, "SJ"},        // K J T: the jack
        {"QJ96.J52.J94.752", THREE_NOTRUMPS, SPADES, "SQ"},     // Q J 9: the queen
        {"QJ52.J52.J94.752", THREE_NOTRUMPS, SPADES, "S2"},     // Q J x x against notrump: fourth best
        {"J732.J52.J94.752", FOUR_HEARTS, SPADES, "S2"},        // an honour and three: low
        {"9752.J52.J94.752", FOUR_HEARTS, SPADES, "S7"},        // four small: the second
        {"T98.J52.J942.752", FOUR_HEARTS, SPADES, "ST"},        // top of a sequence
        {"7.QJ52.J9432.752", FOUR_HEARTS, SPADES, "S7"},        // a singleton
    };
    for (const Case& c : cases) {
        sLeadTable table;
        table.mContract(c.contract);
        const COpeningLeadSituation s = table.mAnalysed(c.hand);
        EXPECT_EQ(sCard(c.suit, s.mGetCardToLead(c.suit)), Card(c.card)) << c.hand << " against " << c.contract;
    }
}

TEST(OpeningLeadRules, SuitScores)
{
    struct Case {
        const char* name;
        const char* hand;
        int contract;
        eSuit suit;
        int score;
        int partnerHearts = 0;
        int declarerDiamonds = 0;
    } cases[] = {
        {"singleton trump", "7.AK32.Q8652.J92", FOUR_SPADES, SPADES, -255},
        {"A K x x against a suit", "7.AK32.Q8652.J92", FOUR_SPADES, HEARTS, 34},
        {"K Q x x x against 3NT", "A52.KQ762.J94.72", THREE_NOTRUMPS, HEARTS, 25},
        {"bare king against 6NT", "K32.QJ52.J942.75", SIX_NOTRUMPS, SPADES, 1},
        {"A Q x against a suit", "75.K832.AQ5.J942", FOUR_SPADES, DIAMONDS, 16},
        {"queen doubleton against 3NT", "A52.Q7.J9432.K72", THREE_NOTRUMPS, HEARTS, 22},
        {"partner's hearts", "A52.Q7.J9432.K72", THREE_NOTRUMPS, HEARTS, 25, 5},
        {"declarer's diamonds", "75.K832.8652.J94", FOUR_SPADES, DIAMONDS, 21, 0, 6},
        {"singleton with three trumps", "752.QJ32.Q8652.9", FOUR_SPADES, CLUBS, 25},
        {"K J x against a slam", "75.KJ2.Q8652.J94", SIX_SPADES, HEARTS, 1},
        {"Q x x trumps", "Q75.K832.8652.J9", FOUR_SPADES, SPADES, 5},
        {"K Q doubleton trump", "KQ.K8532.8652.J9", FOUR_SPADES, SPADES, 5},
        {"A K doubleton trump", "AK.Q8532.8652.J9", FOUR_SPADES, SPADES, 9},
        {"small trumps, no short suit", "752.K832.865.J94", FOUR_SPADES, SPADES, 11},
        {"small trumps, a singleton", "752.K832.86542.J", FOUR_SPADES, SPADES, 9},
    };
    for (const Case& c : cases) {
        sLeadTable table;
        table.mContract(c.contract);
        table.m_meanings[EAST].m_length[HEARTS].m_min = c.partnerHearts;
        table.m_meanings[SOUTH].m_length[DIAMONDS].m_min = c.declarerDiamonds;
        EXPECT_EQ(Score(table.mAnalysed(c.hand), c.suit), c.score) << c.name;
    }
}

TEST(OpeningLeadRules, EqualScoresGoToTheGreaterHoldingThenTheEarlierSuit)
{
    sLeadTable table;
    CTestMarks marks;
    // Diamonds and hearts both score 33 against 4S; the singleton trump is never led.
    EXPECT_EQ(table.mAnalysed("2.AK3.AK2.876543").mComputeOpeningLead(marks), Card("HK"));
    EXPECT_EQ(table.mAnalysed("2.AK2.AK3.876543").mComputeOpeningLead(marks), Card("DK"));
    EXPECT_EQ(table.mAnalysed("2.AK2.AK2.876543").mComputeOpeningLead(marks), Card("DK"));
}

TEST(OpeningLeadRules, RuleCardMovesOntoTheAllowedSet)
{
    struct Case {
        const char* name;
        const char* card;
        const char* allowed;
        const char* holding;
        const char* led;
    } cases[] = {
        {"nothing allowed", "K", "", "KQ752", "K"},
        {"already allowed", "K", "K2", "KQ752", "K"},
        {"a card not held", "K", "J", "KQ752", "K"},
        {"single card", "5", "Q", "KQ752", "Q"},
        {"above the set", "K", "Q7", "KQ752", "Q"},
        {"below the set", "2", "Q7", "KQ752", "7"},
        {"between, equal to the top", "Q", "K2", "KQ752", "K"},
        {"between, not equal", "7", "K2", "KQ752", "2"},
    };
    for (const Case& c : cases) {
        const int card = Cards(c.card);
        EXPECT_EQ(COpeningLeadSituation::mMoveOntoAllowed(card, Cards(c.allowed), Cards(c.holding)), Cards(c.led))
            << c.name;
    }
    EXPECT_EQ(COpeningLeadSituation::mMoveOntoAllowed(0, Cards("Q"), Cards("KQ752")), 0);
}

TEST(OpeningLeadRules, LeadByAgreement)
{
    sLeadTable table;
    table.mContract(FOUR_HEARTS);
    const int kqx = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, KQ, AKQ, 0, 3, 13);
    table.m_profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[kqx] = 2048;
    // Spades score best; the rule card is the king, the agreement the queen.
    COpeningLeadSituation s = table.mSituation("KQ752.J52.J94.75");
    CTestMarks marks;
    EXPECT_EQ(s.mHintOpeningLead(marks), Card("SQ"));
    table.m_profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[kqx] = 4096;
    COpeningLeadSituation again = table.mSituation("KQ752.J52.J94.75");
    EXPECT_EQ(again.mHintOpeningLead(marks), Card("SK"));
}

TEST(OpeningLeadRules, RandomLead)
{
    sLeadTable table;
    // The first draw from the seed 1 is 41: the card with two cards below it.
    sPlayRandom seed;
    const int first = seed.mDraw();
    EXPECT_EQ(first, 41);
    EXPECT_EQ(table.mSituation("AK2.Q52.J94.7532").mRandomOpeningLeadForDraw(first), Card("C5"));
    EXPECT_EQ(table.mSituation("AK2.Q52.J9432.75").mRandomOpeningLeadForDraw(first), Card("D2"));
    EXPECT_EQ(table.mSituation("AK2.Q52.J9432.75").mRandomOpeningLeadForDraw(12), Card("SA"));

    // A partnership that plays at random leads at random, without analysis.
    table.m_profiles[EAST_WEST].m_randomPlay = true;
    COpeningLeadSituation s = table.mSituation("AK2.Q52.J94.7532");
    CTestMarks marks;
    const sCard card = s.mHintOpeningLead(marks);
    EXPECT_NE(table.m_hand.m_holdings[card.suit] & card.rank, 0);
    EXPECT_EQ(s.m_lho, NO_PLAYER);
}

// Above level 0 the simulation judge weighs the cards the agreements allow.
// A stop request ends the judging before the first deal, so the rule card
// stands and the candidates published show what the judge was given.
// Four hearts by South; East-West lead the king from K Q x and judge their
// leads at level 1.
void JudgedLeadTable(sLeadTable& table)
{
    table.mContract(FOUR_HEARTS);
    sPairProfile& profile = table.m_profiles[EAST_WEST];
    const int kqx = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, KQ, AKQ, 0, 3, 13);
    profile.m_aChosenUnbidOpeningLeadsAgainstSuit[kqx] = 2048;
    profile.m_playingLevel.m_openingLeadLevel = 1;
}

TEST(OpeningLeadRules, JudgeWeighsTheAgreedCards)
{
    sLeadTable table;
    JudgedLeadTable(table);
    table.m_communicator.m_stopThinking = true;
    CBridgeAI ai;
    CTestMarks marks;
    COpeningLeadSituation s = table.mSituation("KQ752.J52.J94.75");
    EXPECT_EQ(ai.mHintOpeningLead(s, marks), Card("SQ"));
    const sPlayDecisionData data = table.m_communicator.mGetPlayDecisionData();
    ASSERT_GT(data.m_count, 1);
    int spades = 0;
    for (int c = 0; c < data.m_count; ++c)
        if (data.m_cards[c].suit == SPADES) spades |= data.m_cards[c].rank;
    EXPECT_EQ(spades, Cards("Q"));

    // Double-dummy card play leaves the lead to the supervisor: no judging.
    sLeadTable other;
    other.mContract(FOUR_HEARTS);
    other.m_profiles[EAST_WEST].m_playingLevel.m_openingLeadLevel = 1;
    other.m_profiles[EAST_WEST].m_doubleDummyCardplay = true;
    COpeningLeadSituation t = other.mSituation("KQ752.J52.J94.75");
    ai.mHintOpeningLead(t, marks);
    EXPECT_EQ(other.m_communicator.mGetPlayDecisionData().m_count, 0);
}

// The lead judge solves its deals through the computer player's solver, so
// the player's table serves every judged lead and the cross-check covers
// them. A clock that moves one tick per reading ends the judging early.
int64_t LeadJudgeClock()
{
    static thread_local int64_t ticks = 0;
    return ++ticks;
}

TEST(OpeningLeadRules, JudgeSolvesThroughThePlayersSolver)
{
    sLeadTable table;
    JudgedLeadTable(table);
    CBridgeAI ai;
    CTestMarks marks;
    COpeningLeadSituation s = table.mSituation("KQ752.J52.J94.75");
    SetClockSourceForThisThread(LeadJudgeClock);
    ai.mHintOpeningLead(s, marks);
    SetClockSourceForThisThread(nullptr);
    EXPECT_GT(table.m_communicator.mGetPlayDecisionData().m_dealsConsidered, 0);
    EXPECT_GT(ai.m_ulcisci.mGetStats().m_nodes, 0u);
}

// The table supervisor's opening lead for a computer seat is the rules' card.
TEST(OpeningLeadRules, ComputerLeadInAWholeDeal)
{
    CFixedLenVecPartnership2<sPairProfile> profiles;
    const int kqx = CLeadIndexUtility::mFindChosenUnbidOpeningLeadAgainstSuit(kExactCards, KQ, AKQ, 0, 3, 13);
    profiles[EAST_WEST].m_aChosenUnbidOpeningLeadsAgainstSuit[kqx] = 2048;
    const CFixedLenVecPlayer4<bool> none(false, false, false, false);
    auto table = std::make_unique<CTableSupervisor>(sDealSourceSpecification(DS_SPECIFIED),
                                                    static_cast<eDealScoreType>(0), none, profiles,
                                                    static_cast<eDealerType>(0), static_cast<eBestHandType>(0), false,
                                                    none, true, CTableSupervisor::m_unkeptStatistics);
    CDeal deal;
    ASSERT_TRUE(ParsePbnDeal("W:KQ752.J52.J94.75 AJ9.Q63.KQ85.962 T86.AK4.A7632.AK 43.T987.T.QJT843", deal));
    table->mBringUpToOpeningLeadWithDeal(deal, sContract{SOUTH, FOUR_HEARTS, UNDOUBLED});
    ASSERT_EQ(table->m_playerToAct, WEST);
    CThreadCommunicator communicator;
    table->mHintPlay(communicator);
    EXPECT_FALSE(table->m_hintCardFallback);
    EXPECT_EQ(table->m_hintCard, Card("SQ"));
}

}  // namespace
