#include "engine/bidding/core/deal_sampler.h"

#include <gtest/gtest.h>

#include "engine/bidding/core/situation_test_table.h"
#include "engine/model/clock.h"
#include "engine/model/test_support.h"

namespace {

int64_t gFakeTicks = 0;
int64_t FakeClock() { return gFakeTicks; }

// Replaces the processor clock for one test.
struct sFakeClock {
    explicit sFakeClock(int64_t ticks)
    {
        gFakeTicks = ticks;
        SetClockSourceForThisThread(&FakeClock);
    }
    ~sFakeClock() { SetClockSourceForThisThread(nullptr); }
};

bool Balanced(tHand const& hand)
{
    int doubletons = 0;
    for (int s = 0; s < 4; ++s) {
        if (hand.m_lengths[s] < 2 || hand.m_lengths[s] > 5) return false;
        doubletons += hand.m_lengths[s] == 2;
    }
    return doubletons <= 1;
}

bool InRange(int value, sRange r) { return value >= r.m_min && value <= r.m_max; }

// West opened one spade, North and East passed; South judges with
// AQ3.K842.J65.Q72. The test sets what each seat has shown.
void SetUpOpening(sSituationTable& table)
{
    table.m_dealer = WEST;
    table.mCalls({ONE_SPADE, PASS, PASS});
    ParsePbnHand("AQ3.K842.J65.Q72", table.m_hand);
    CMeaning& west = table.m_meanings[WEST];
    west.m_HCP = {12, 21};
    west.m_length[SPADES] = {5, 13};
    table.m_meanings[NORTH].m_HCP = {0, 11};
    table.m_meanings[EAST].m_HCP = {0, 5};
}

struct SamplerTest : ::testing::Test {
    sSituationTable table;

    SamplerTest() { SetUpOpening(table); }

    CBiddingSituation mSituation() { return table.mSituation(SOUTH); }

    // Deals drawn by one sampler, with the phase each came from.
    std::vector<std::pair<std::array<tHand, 4>, bool>> mDraw(CDealSampler& sampler, int count)
    {
        CTestMarks marks;
        sampler.m_judgeBudget = 0xFFFFFFFFu;
        std::vector<std::pair<std::array<tHand, 4>, bool>> deals;
        for (int i = 0; i < count; ++i) {
            EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
            EXPECT_FALSE(sampler.m_stopJudging);
            std::array<tHand, 4> deal;
            for (int p = 0; p < 4; ++p) deal[static_cast<size_t>(p)] = sampler.m_ghand[p];
            deals.emplace_back(deal, sampler.m_relaxedSampling);
        }
        return deals;
    }
};

TEST_F(SamplerTest, GeneratorStartsFromItsSeedAtEverySetUp)
{
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    for (int round = 0; round < 2; ++round) {
        sampler.mSetUpPossibleHoldings(marks, true);
        EXPECT_EQ(sampler.mRandom(), 57673u);
        EXPECT_EQ(sampler.mRandom(), 60338u);
        EXPECT_EQ(sampler.mRandom(), 39467u);
        EXPECT_EQ(sampler.mRandom(), 40228u);
    }
}

TEST_F(SamplerTest, SameSituationDrawsTheSameDeals)
{
    CBiddingSituation situation = mSituation();
    CTestMarks marks;
    CDealSampler first(situation), second(situation);
    first.mSetUpPossibleHoldings(marks, true);
    second.mSetUpPossibleHoldings(marks, true);
    const auto a = mDraw(first, 20);
    const auto b = mDraw(second, 20);
    EXPECT_EQ(a, b);
    EXPECT_NE(a[0].first, a[1].first);
}

TEST_F(SamplerTest, StrictDealsSatisfyMeaningsAlternativesAndDenials)
{
    // North: a weak raise or a strong no-trumper, and not four hearts with 6+.
    CMeaning weakRaise, strong, fourHearts;
    weakRaise.m_HCP = {6, 9};
    weakRaise.m_length[SPADES] = {3, 4};
    strong.m_HCP = {10, 11};
    strong.m_balanced = KNOWLEDGE_YES;
    fourHearts.m_HCP = {6, 37};
    fourHearts.m_length[HEARTS] = {4, 13};
    table.m_interpretations[NORTH].m_alternatives = {weakRaise, strong};
    table.m_interpretations[NORTH].m_denied = {fourHearts};
    table.m_meanings[NORTH].m_HCP = {6, 11};
    table.m_meanings[EAST].m_balanced = KNOWLEDGE_YES;
    table.m_meanings[WEST].m_aces = {1, 2};
    table.m_meanings[WEST].m_stoppers[HEARTS] = {STOPPER_NONE, STOPPER_HALF};

    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    ASSERT_GT(sampler.m_numPossibleHoldings, 0);
    for (auto const& [deal, relaxed] : mDraw(sampler, 60)) {
        ASSERT_FALSE(relaxed);
        // A whole deal with the own hand in its seat.
        int cards[4] = {0, 0, 0, 0};
        for (auto const& hand : deal) {
            EXPECT_EQ(hand.mCountTotalLength(), 13);
            for (int s = 0; s < 4; ++s) {
                EXPECT_EQ(cards[s] & hand.m_holdings[s], 0);
                cards[s] |= hand.m_holdings[s];
            }
        }
        EXPECT_EQ(deal[SOUTH], table.m_hand);
        for (int s = 0; s < 4; ++s) EXPECT_EQ(cards[s], kFullSuit);

        tHand const& west = deal[WEST];
        EXPECT_TRUE(InRange(west.mCountHighCardPoints(), {12, 21}));
        EXPECT_GE(west.m_lengths[SPADES], 5);
        const int westAces = ((west.m_holdings[0] & ACE) != 0) + ((west.m_holdings[1] & ACE) != 0) +
                             ((west.m_holdings[2] & ACE) != 0) + ((west.m_holdings[3] & ACE) != 0);
        EXPECT_TRUE(InRange(westAces, {1, 2}));
        // At most a half stopper: no ace or king in hearts beyond a bare ace.
        const int westHearts = west.m_holdings[HEARTS];
        EXPECT_FALSE(west.m_lengths[HEARTS] >= 2 && westHearts >= KING) << westHearts;

        tHand const& north = deal[NORTH];
        const int hcp = north.mCountHighCardPoints();
        const bool raise = InRange(hcp, {6, 9}) && InRange(north.m_lengths[SPADES], {3, 4});
        const bool strongBalanced = InRange(hcp, {10, 11}) && Balanced(north);
        EXPECT_TRUE(raise || strongBalanced);
        EXPECT_FALSE(north.m_lengths[HEARTS] >= 4);

        EXPECT_TRUE(Balanced(deal[EAST]));
        EXPECT_LE(deal[EAST].mCountHighCardPoints(), 5);
    }
}

TEST_F(SamplerTest, ShownUnbalancedHandsAreUnbalanced)
{
    table.m_meanings[EAST].m_HCP = {0, 37};
    table.m_meanings[EAST].m_balanced = KNOWLEDGE_NO;
    table.m_meanings[NORTH].m_balanced = KNOWLEDGE_YES;
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    for (auto const& [deal, relaxed] : mDraw(sampler, 40)) {
        ASSERT_FALSE(relaxed);
        EXPECT_FALSE(Balanced(deal[EAST]));
        EXPECT_TRUE(Balanced(deal[NORTH]));
    }
}

TEST_F(SamplerTest, SwitchesToGuidedDealsAfter19000StrictFailuresForGood)
{
    // West's alternatives cannot hold, though his combined meaning can: the
    // strict test always fails; the guided phase does not test alternatives.
    CMeaning impossible;
    impossible.m_HCP = {30, 37};
    impossible.m_length[HEARTS] = {6, 13};
    table.m_interpretations[WEST].m_alternatives = {impossible, impossible};
    table.m_meanings[NORTH].m_length[HEARTS] = {0, 1};
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    const auto deals = mDraw(sampler, 30);
    EXPECT_EQ(sampler.m_strictTries, CDealSampler::kStrictTries);
    for (auto const& [deal, relaxed] : deals) {
        EXPECT_TRUE(relaxed);
        // Guided deals keep the lengths and the points of the honour split.
        EXPECT_GE(deal[WEST].m_lengths[SPADES], 5);
        EXPECT_LE(deal[NORTH].m_lengths[HEARTS], 1);
        EXPECT_TRUE(InRange(deal[WEST].mCountHighCardPoints(), {12, 21}));
        EXPECT_LE(deal[EAST].mCountHighCardPoints(), 5);
        EXPECT_EQ(deal[SOUTH], table.m_hand);
    }
}

TEST_F(SamplerTest, GuidedDealsRefuseAHandDealtPastItsMaximum)
{
    // East has shown at most one spade but may hold any honours: guided
    // construction hands him the honours the others did not draw, spade
    // honours among them. Such a layout cannot meet his length and is
    // refused; the draw goes on to layouts that can.
    CMeaning impossible;
    impossible.m_HCP = {30, 37};
    table.m_interpretations[WEST].m_alternatives = {impossible, impossible};
    table.m_meanings[EAST].m_HCP = {0, 37};
    table.m_meanings[EAST].m_length[SPADES] = {0, 1};
    table.m_meanings[WEST].m_length[SPADES] = {5, 6};
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    ASSERT_GT(sampler.m_numPossibleHoldings, 0);
    for (auto const& [deal, relaxed] : mDraw(sampler, 30)) {
        EXPECT_TRUE(relaxed);
        EXPECT_LE(deal[EAST].m_lengths[SPADES], 1);
        EXPECT_TRUE(InRange(deal[WEST].m_lengths[SPADES], {5, 6}));
    }
}

TEST_F(SamplerTest, ContradictoryMeaningsLeaveNoLayout)
{
    struct Case {
        const char* name;
        void (*change)(sSituationTable&);
    };
    const Case cases[] = {
        // South holds one ace; North and West each claim two.
        {"aces", [](sSituationTable& t) {
             t.m_meanings[NORTH].m_aces = {2, 4};
             t.m_meanings[WEST].m_aces = {2, 4};
         }},
        {"keycards", [](sSituationTable& t) { t.m_meanings[EAST].m_keycards = {4, 6}; }},
        {"lengths", [](sSituationTable& t) {
             t.m_meanings[NORTH].m_length[SPADES] = {6, 13};  // with West's five, eleven spades out of ten
         }},
        {"points", [](sSituationTable& t) { t.m_meanings[NORTH].m_HCP = {20, 37}; }},
    };
    for (Case const& c : cases) {
        sSituationTable fresh;
        SetUpOpening(fresh);
        c.change(fresh);
        CBiddingSituation situation = fresh.mSituation(SOUTH);
        CDealSampler sampler(situation);
        CTestMarks marks;
        sampler.mSetUpPossibleHoldings(marks, true);
        EXPECT_EQ(sampler.m_numPossibleHoldings, 0) << c.name;
    }
}

TEST_F(SamplerTest, HonourLayoutsWeighTheirDeals)
{
    // Nothing shown but West's opening: the weights of all layouts add up to
    // the share of deals they cover, and West's honours stay within 21.
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, true);
    ASSERT_GT(sampler.m_numPossibleHoldings, 0);
    EXPECT_EQ(sampler.m_numAcesOut, 3);
    EXPECT_EQ(sampler.m_numKingsOut, 3);
    EXPECT_EQ(sampler.m_numQueensOut, 2);
    EXPECT_EQ(sampler.m_numJacksOut, 3);
    double running = 0;
    for (auto const& layout : sampler.m_possibleHoldings) {
        running += layout.m_weight;
        EXPECT_DOUBLE_EQ(layout.m_cumulativeWeight, running);
        EXPECT_TRUE(InRange(layout.m_hcp[0], {12, 21}));
        EXPECT_LE(layout.m_hcp[2], 5);
        EXPECT_EQ(layout.m_hcp[0] + layout.m_hcp[1] + layout.m_hcp[2], 40 - 12);
    }
    EXPECT_DOUBLE_EQ(sampler.m_totalHoldingsWeight, running);
}

TEST_F(SamplerTest, BudgetAndStopFlagEndTheDraw)
{
    CBiddingSituation situation = mSituation();
    CTestMarks marks;
    {
        sFakeClock clock(1000);
        CDealSampler sampler(situation);
        sampler.mSetUpPossibleHoldings(marks, true);
        sampler.m_judgeStart = 700;
        sampler.m_judgeBudget = 300;
        EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
        EXPECT_FALSE(sampler.m_stopJudging);  // exactly the budget: still time
        gFakeTicks = 1001;
        EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
        EXPECT_TRUE(sampler.m_stopJudging);
        // The clock is compared as 32-bit unsigned ticks, so a start just
        // below the wrap still counts forwards.
        sampler.m_stopJudging = false;
        sampler.m_judgeStart = 0xFFFFFF00u;
        gFakeTicks = 0x100000010;
        EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
        EXPECT_FALSE(sampler.m_stopJudging);
    }
    {
        CDealSampler sampler(situation);
        sampler.mSetUpPossibleHoldings(marks, true);
        sampler.m_judgeStart = static_cast<uint32_t>(ClockTicks());
        sampler.m_judgeBudget = 1000000;
        table.m_communicator.m_stopThinking = true;
        EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
        EXPECT_TRUE(sampler.m_stopJudging);
        // Test kind 1000 draws without limits.
        table.m_profiles[NORTH_SOUTH].m_testKind = 1000;
        sampler.m_stopJudging = false;
        EXPECT_TRUE(sampler.mNewGetNextDealToJudge(marks, true));
        EXPECT_FALSE(sampler.m_stopJudging);
        table.m_communicator.m_stopThinking = false;
    }
}

TEST_F(SamplerTest, OpponentsHoldTheirContractsStrengthWhenJudgingLeads)
{
    // South leads against 4S by West with North silent: declarer and dummy
    // share at least 20 total points (the weakest row).
    table.m_meanings[EAST].m_HCP = {0, 37};
    CBiddingSituation situation = mSituation();
    CDealSampler sampler(situation);
    sampler.m_leadLevel = 4;
    sampler.m_leadStrain = SPADES;
    CTestMarks marks;
    sampler.mSetUpPossibleHoldings(marks, false);
    sampler.m_judgeBudget = 0xFFFFFFFFu;
    for (int i = 0; i < 30; ++i) {
        ASSERT_TRUE(sampler.mNewGetNextDealToJudge(marks, false));
        int tp = 0;
        for (ePlayer p : {WEST, EAST}) {
            tp += sampler.m_ghand[p].mCountHighCardPoints();
            for (int s = 0; s < 4; ++s) tp += std::max(0, 3 - sampler.m_ghand[p].m_lengths[s]);
        }
        EXPECT_GE(tp, sampler.m_sensibleRow == 0 ? 24 : sampler.m_sensibleRow == 1 ? 22 : 20);
        sampler.m_sensibleRow = i % 3;
    }
    EXPECT_FALSE(sampler.m_relaxedSampling);
}

}  // namespace

namespace {

TEST(DealSamplerSetUpTest, AnOwnHandOfOtherThanThirteenCardsIsRefused)
{
    sSituationTable table;
    ParsePbnHand("AQ3.K842.J65.Q7", table.m_hand);
    CBiddingSituation situation = table.mSituation(SOUTH);
    CDealSampler sampler(situation);
    CTestMarks marks;
    EXPECT_EQ(ThrownText([&] { sampler.mSetUpPossibleHoldings(marks, true); }),
              "CDealSampler::mSetUpPossibleHoldings()");
}

}  // namespace
