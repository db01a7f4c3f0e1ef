// The Balance chart through the chart framework and its critics: the call in
// the pass-out seat after an opening and two passes, by which path, and what
// each such call is taken to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/bidding/competitive/balance.h"
#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

constexpr const char* kBalance = "Balance";

const sSides kSayc;
const sSides kLaMajeure{{{BIDDING_SYSTEM, LA_MAJEURE}}};
const sSides kNatural1NT{{{DEFENSE_TO_1NT, CAPPELLETTI}, {NT_DEFENSE_IN_BALANCING_SEAT, IS_OFF}},
                         {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
const sSides kDefence1NT{{{DEFENSE_TO_1NT, CAPPELLETTI}, {NT_DEFENSE_IN_BALANCING_SEAT, IS_ON}},
                         {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
const sSides kStrongTwos{{}, {{TWO_LEVEL_OPENINGS, STRONG_TWOS}}};
const sSides kWeakTwos{{{LEAPING_MICHAELS, IS_ON}}, {{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};

std::vector<sTypedCall> Balancing(int opening) { return {opening, PASS, PASS}; }

TEST(BalanceChart, SuitableAfterAnOpeningAndTwoPasses)
{
    struct sCase {
        std::vector<sTypedCall> auction;
        bool suitable;
    } const cases[] = {
        {{ONE_HEART, PASS, PASS}, true},
        {{PASS, PASS, ONE_HEART, PASS, PASS}, true},
        {{ONE_HEART, DBL, PASS}, false},
        {{ONE_HEART, PASS, ONE_NOTRUMP}, false},
        {{ONE_HEART}, false},
        {{PASS, PASS, PASS}, false},
        {{ONE_NOTRUMP, PASS, {PASS, TYPE_STAYMAN}}, true},  // the opener's partner's type does not matter
    };
    CBalanceComputeChart const& chart = CChartRegistry::mInstance().m_balance.m_compute;
    for (sCase const& c : cases) {
        sSituationTable table;
        SetUpAuction(table, c.auction, kSayc, kNone);
        CBiddingSituation situation = table.mAnalysed("AQ32.K32.K32.Q32");
        CTestMarks marks;
        EXPECT_EQ(chart.mSuitable(situation, marks), c.suitable) << c.auction.size() << " calls";
    }
    // Partner's conventional pass keeps the chart out.
    for (int type : {int(TYPE_STAYMAN), int(TYPE_ACE_ASK), int(TYPE_GERBER), 32, 33}) {
        sSituationTable table;
        SetUpAuction(table, {ONE_HEART, {PASS, type}, PASS}, kSayc, kNone);
        CBiddingSituation situation = table.mAnalysed("AQ32.K32.K32.Q32");
        CTestMarks marks;
        EXPECT_FALSE(chart.mSuitable(situation, marks)) << type;
    }
}

TEST(BalanceChart, OverOneOfASuit)
{
    ExpectCalls({
        {"12 HCP with Q x x in hearts", "AJ32.Q32.K32.Q32", Balancing(ONE_HEART), kSayc, kNone, ONE_NOTRUMP, kBalance,
         "yy"},
        {"x x x in hearts doubles", "AJ32.432.KQ2.Q32", Balancing(ONE_HEART), kSayc, kNone, DBL, kBalance, "ynnyy"},
        {"La Majeure 13 does not bid 1NT", "AQ32.Q32.K32.Q32", Balancing(ONE_HEART), kLaMajeure, kNone, DBL, kBalance,
         "ynnyy"},
        {"La Majeure 18 with K x bids 2NT", "AQ32.K2.AQ32.K32", Balancing(ONE_HEART), kLaMajeure, kNone, TWO_NOTRUMPS,
         kBalance, "yny"},
        {"the same 18 elsewhere doubles", "AQ32.K2.AQ32.K32", Balancing(ONE_HEART), kSayc, kNone, DBL, kBalance,
         "ynnyy"},
        {"five spades over 1D bid them", "KQJ32.K32.Q2.432", Balancing(ONE_DIAMOND), kSayc, kNone, ONE_SPADE, kBalance,
         "ynnyny"
         "yy"},
    });
}

TEST(BalanceChart, OverOneNotrump)
{
    ExpectCalls({
        {"natural: five hearts, 12 TP", "K2.AQ432.K32.432", Balancing(ONE_NOTRUMP), kNatural1NT, kNone, TWO_HEARTS,
         kBalance, "nyny"},
        {"natural: balanced 13 doubles", "AQ32.K32.K32.J32", Balancing(ONE_NOTRUMP), kNatural1NT, kNone, DBL, kBalance,
         "nynny"},
        {"natural: balanced 11 passes", "AJ32.K32.Q32.J32", Balancing(ONE_NOTRUMP), kNatural1NT, kNone, PASS,
         kBalance, "nynnn"},
        {"defence: balanced 15 doubles", "AQ32.KJ2.K32.Q32", Balancing(ONE_NOTRUMP), kDefence1NT, kNone, DBL,
         kBalance, "nyyy"},
        {"defence: balanced 13 goes to the chain", "AQ32.K32.K32.J32", Balancing(ONE_NOTRUMP), kDefence1NT, kNone,
         PASS, kBalance, "nyynyn"},
    });
}

TEST(BalanceChart, OverHigherOpenings)
{
    ExpectCalls({
        {"strong 2H is passed", "AQ32.K2.AQ32.K32", Balancing(TWO_HEARTS), kStrongTwos, kNone, PASS, kBalance,
         "nnnnn"},
        {"2NT over a weak 2S with K x", "K2.AQ432.K32.A32", Balancing(TWO_SPADES), kWeakTwos, kNone, TWO_NOTRUMPS,
         kBalance, "nnyy"},
        {"Leaping Michaels over 2S", "2.AQ432.2.AK5432", Balancing(TWO_SPADES), kWeakTwos, kNone, FOUR_CLUBS,
         kBalance, "nnynny"},
        {"six spades over 3H", "KQ8765.32.K32.Q2", Balancing(THREE_HEARTS), kSayc, kNone, THREE_SPADES, kBalance,
         "nnnyyyy"},
    });
}

// Over a seven-level opening no bid is left: the four-level nodes pass or
// double instead of naming a call code below every bid.
TEST(BalanceChart, EveryOpeningGivesALegalCall)
{
    const std::vector<const char*> hands = {"AKQJ2.AKQ2.A2.A2", "2.32.543.AKQJ876", "AQ32.K32.K32.Q32", "KQ432.QJ432.32.2",
                           "AKJ32.2.KQJ32.32", "2.AKQJT9876.AK.2", "A.KQJ98765432.2.", "5432.5432.432.32"};
    const std::vector<sSides> agreements = {kSayc, kLaMajeure, kNatural1NT, kDefence1NT, kWeakTwos,
                                 sSides{{{DEFENSE_TO_1NT, BROZEL}, {NT_DEFENSE_IN_BALANCING_SEAT, IS_ON}}}};
    ExpectLegalCallsAfterEveryOpening(Balancing, agreements, hands, kBalance);
}

TEST(BalanceChart, FourLevelNodesNeedALegalBid)
{
    // Eleven playing tricks in hearts over 7S: no heart bid exists.
    sSituationTable table;
    SetUpAuction(table, Balancing(SEVEN_SPADES), kSayc, kNone);
    CBiddingSituation situation = table.mAnalysed("2.AKQJT9876.AK.2");
    CBalanceComputeSituation compute(situation);
    CTestMarks marks;
    std::string path;
    const int call = compute.mCompute(marks, true, path);
    EXPECT_TRUE(call == PASS || call == DBL) << call;
    EXPECT_EQ(path.substr(0, 5), "nnnny");  // "Overcall4" reached "4Level1"
    EXPECT_EQ(path[5], 'n');                // and "4Level1" found no bid
}

bool HasLength(CMeaning const& m, int suit, int least, int most = 13)
{
    return m.m_length[suit].m_min == least && m.m_length[suit].m_max == most;
}

TEST(BalanceExplanations, APassShowsNothing)
{
    // The chart's own explanation, before the interpretation critic adds
    // what the pass did not do.
    sSituationTable table;
    SetUpAuction(table, Balancing(ONE_HEART), kSayc, kNone);
    CBiddingSituation situation = table.mSituation();
    CTestMarks marks;
    situation.mGeneralCaseAnalysis(marks);
    situation.mInterpAnalysis(marks);
    const CCallInfo info = CBalanceInterpSituation(situation).mInterpret(PASS, marks);
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    EXPECT_EQ(info.m_alternatives[0], CMeaning());
    EXPECT_TRUE(info.m_denied.empty());
    EXPECT_EQ(info.m_type, TYPE_NONE);
}

// The chart makes the call with the hand, and the call's explanation, heard
// without the hand, holds it.
void ExpectHeld(int opening, const char* hand, int call, sSides const& sides = kSayc)
{
    SCOPED_TRACE(hand);
    sSituationTable table;
    SetUpAuction(table, Balancing(opening), sides, kNone);
    CBiddingSituation situation = table.mAnalysed(hand);
    CTestMarks marks;
    std::string chartName, path;
    ASSERT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), call) << path;
    sSituationTable explaining;
    SetUpAuction(explaining, Balancing(opening), sides, kNone);
    CCallInfo info;
    explaining.mSituation().mInterpretCall(call, marks, info);
    EXPECT_EQ(ExplanationLeavesOut(info, situation), "");
}

// The balancing 1NT is chosen on high-card points alone; a fifteen-count with
// a five-card suit and a doubleton is worth more in total points, and the
// explanation still holds it.
TEST(BalanceExplanations, NotrumpHoldsTheHandsThatBidIt)
{
    for (const char* hand : {"KJ3.Q2.Q32.AQJ32", "AJ32.Q32.K32.Q32"}) ExpectHeld(ONE_DIAMOND, hand, ONE_NOTRUMP);
}

// The balancing doubles the chart makes and the explanation that must hold
// the hand making them: over 1C on nine high-card points with a doubleton
// club; over a three-level preempt on eighteen or nineteen points with a
// singleton or doubleton beside it.
TEST(BalanceExplanations, DoublesHoldTheHandsThatMakeThem)
{
    const struct {
        int opening;
        const char* hand;
    } cases[] = {
        {ONE_CLUB, "K872.987.AJT9.J8"},
        {THREE_DIAMONDS, "AK74.A92.KQ876.K"},
        {THREE_CLUBS, "74.AJ82.AKQ72.AT"},
        // Penalty doubles of four of a major on four quick tricks: 13 HCP
        // (A K Q and an ace), and a doubleton in their suit.
        {FOUR_SPADES, "8.A872.43.AKQT32"},
        {FOUR_HEARTS, "KT32.A3.AKJ4.K42"},
    };
    for (auto const& c : cases) ExpectHeld(c.opening, c.hand, DBL);
}

// Suit overcalls: the simple ones count the suit's length and quality into
// the points ("1X4"), over three-level and higher openings the level comes
// from the playing tricks of a six-card suit.
TEST(BalanceExplanations, OvercallsHoldTheHandsThatMakeThem)
{
    const struct {
        int opening;
        const char* hand;
        int call;
    } cases[] = {
        {ONE_CLUB, "AQ986.43.742.742", ONE_SPADE},        // 7 TP, a good five-card suit
        {ONE_CLUB, "T854.KQ62.JT983.", ONE_DIAMOND},      // 8 TP, a five-card suit of one HCP
        {ONE_SPADE, "T7.Q8.K98642.QJ3", TWO_DIAMONDS},    // 10 TP at the two level
        {THREE_CLUBS, "T5.Q972.AK7542.9", THREE_DIAMONDS}, // 12 TP, six diamonds
        {THREE_HEARTS, "T9.J87.AKQT43.75", FOUR_DIAMONDS}, // 12 TP at the four level
        {THREE_DIAMONDS, "QJT732.A93.Q.862", THREE_SPADES},  // 10 TP, six spades
        {ONE_SPADE, "J87.KQJ9843.32.A", THREE_HEARTS},     // the jump on 14 TP, seven hearts
        {ONE_HEART, "AQJ9853.76.2.K42", TWO_SPADES},       // the jump on 13 TP, seven spades
        {ONE_CLUB, "AKQT763.T9.A3.J6", TWO_CLUBS},         // the cue bid on eight playing tricks, 17 TP
    };
    for (auto const& c : cases) ExpectHeld(c.opening, c.hand, c.call);
    // Over a weak two on playing tricks, short of the high cards.
    ExpectHeld(TWO_HEARTS, "QJT43.5.T6.KQJT8", TWO_SPADES, kWeakTwos);
}

TEST(BalanceExplanations, Calls)
{
    ExpectExplanations({
        {"double of 1H", Balancing(ONE_HEART), kSayc, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_TAKEOUT_DOUBLE);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 8);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 10);
             EXPECT_TRUE(HasLength(info.m_alternatives[0], SPADES, 0));
         }},
        {"1NT over 1D", Balancing(ONE_DIAMOND), kSayc, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_convention, CONVENTION_BALANCING);
             EXPECT_TRUE(HasLength(info.m_alternatives[0], HEARTS, 2, 4));
             EXPECT_TRUE(HasLength(info.m_alternatives[0], DIAMONDS, 2, 5));
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{10, 15}));
         }},
        {"1NT over 1D, La Majeure", Balancing(ONE_DIAMOND), kLaMajeure, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{10, 12})); }},
        {"double of 3H", Balancing(THREE_HEARTS), kSayc, kNone, DBL,
         [](CCallInfo const& info) {
             // Short hearts and spades support, or the strong hands of any shape.
             ASSERT_EQ(info.m_alternatives.size(), 3u);
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_TRUE(HasLength(m, SPADES, 3) && HasLength(m, HEARTS, 0, 2) && HasLength(m, CLUBS, 0));
             EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 16);
             EXPECT_EQ(info.m_alternatives[2].m_HCP.m_min, 18);
         }},
        {"3H over a weak 2S", Balancing(TWO_SPADES), kWeakTwos, kNone, THREE_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_SIMPLE_OVERCALL);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 13);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 11);
         }},
        {"Cappelletti 2C with the defence on", Balancing(ONE_NOTRUMP), kDefence1NT, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_CAPPELLETTI);
             EXPECT_TRUE(info.m_alert);
         }},
        {"natural 2C with the defence off", Balancing(ONE_NOTRUMP), kNatural1NT, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_NONE);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 12);
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[CLUBS]);
         }},
    });
}

}  // namespace
