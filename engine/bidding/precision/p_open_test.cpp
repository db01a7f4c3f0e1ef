// The Precision opening chart through the chart choice and its critics:
// which call a hand opens with, by which path, and what each opening shows.
#include <gtest/gtest.h>

#include <string>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/opening/opening_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// The walk's letters: RootNode, CheckNamyats, oldRoot, then the balanced or
// the unbalanced branch.
constexpr const char* kBalanced = "nnyy";       // balancedHand y, "openingBalancedHand"
// Each letter is one node's yes or no, in walking order. The third letter, oldRoot, splits
// balanced hands (y) from unbalanced ones (n).
constexpr const char* kBalancedPass = "nnyn";   // balancedHand n, "Pass"
// The fourth letter is the unbalancedHand node. A y there ends the walk, as in the 16 HCP case
// with path "nnny"; an n leads on to lessThan16HCP.
constexpr const char* kMajor = "nnnnyy";        // lessThan16HCP y, normalOpening y
constexpr const char* kTwoDiamonds = "nnnnyny"; // normalOpening n, tryPrecision2D y
// Two different openings share this path, because the choice between 2C and 1D falls inside the
// last node, which adds no letter. The expected call has to tell them apart.
constexpr const char* kClubsOrOneD = "nnnnynn"; // tryPrecision2D n, "tryPrecision2C"
// The sixth letter is preempt1 and the seventh preempt2. A y at preempt2 is the fourth-seat case,
// where the hands below pass.
constexpr const char* kPreempt = "nnnnnyn";     // lessThan16HCP n, preempt1 y, preempt2 n
constexpr const char* kFourthPreempt = "nnnnnyy";
constexpr const char* kWeakTwo = "nnnnnny";     // preempt1 n, weakTwo1 y
// Hands that fit no opening end here, including 11 HCP hands with a five-card major that were
// turned down at lessThan16HCP.
constexpr const char* kNothing = "nnnnnnn";     // weakTwo1 n

// The main card of these tests. Gambling 3NT is part of it, so the 26 HCP balanced hand below
// opens 1C and not 3NT.
const sAgreements kStrongNT{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17},
                             {TWO_NT_OPENING_RANGE, TWO_NT_20_21},
                             {ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_OFF},
                             {TWO_LEVEL_OPENINGS, WEAK_TWOS},
                             {NAMYATS_BIDS, IS_OFF},
                             {THREE_NT_OPENING, GAMBLING_3NT_CONVENTION}}};
// The weak range moves balanced hands around: 16 HCP opens 1D here but 1NT on the strong card, and
// 11 HCP passes here but opens 1D there.
const sAgreements kWeakNT{{{ONE_NT_OPENING_RANGE, ONE_NT_12_14},
                           {TWO_NT_OPENING_RANGE, TWO_NT_20_21},
                           {ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_OFF}}};
const sAgreements kNamyats{{{NAMYATS_BIDS, IS_ON}}};
const sAgreements kFiveFourTwoTwo{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}};
// Both cards below copy the slots of kStrongNT, so they must stay after it: objects in one source
// file are initialised in the order they are defined. The first number is the riskiness for normal
// openings, the second the one for preempts.
const sAgreements kSound{kStrongNT.m_slots, -2, -2};
const sAgreements kBold{kStrongNT.m_slots, 2, 2};

// Hands are written spades, hearts, diamonds, clubs. The number after the hand is how many passes
// came before it, so 3 is fourth seat.
TEST(POpenChart, OpeningCallsAndPaths)
{
    // The path matters as much as the call, since several nodes can produce a Pass: the 10 HCP
    // balanced hand ends in "nnyn", while 11 HCP under a weak notrump passes from inside the
    // opening node, "nnyy". In the 4-4-1-4 pair both hands hold 12 HCP, but the one with 10
    // outside diamonds opens 2D and the one with 9 outside passes, so moving an honour between
    // suits changes the result.
    const sOpeningCase cases[] = {
        // Balanced hands by the notrump ranges.
        {"16 HCP in a 15-17 range", "AQ2.K32.KJ2.K432", 0, kStrongNT, kNone, ONE_NOTRUMP, kBalanced},
        {"18 HCP above it", "AQ2.KQ2.KJ2.K432", 0, kStrongNT, kNone, ONE_CLUB, kBalanced},
        {"21 HCP in the 2NT range", "AQ2.KQ2.AJ2.KQ32", 0, kStrongNT, kNone, TWO_NOTRUMPS, kBalanced},
        {"26 HCP with gambling 3NT played", "AKQ.KQ2.AKJ2.KQ2", 0, kStrongNT, kNone, ONE_CLUB, kBalanced},
        {"11 HCP below a strong range", "AQ2.K32.J32.J432", 0, kStrongNT, kNone, ONE_DIAMOND, kBalanced},
        {"five hearts below a strong range", "Q2.AK432.K32.J32", 0, kStrongNT, kNone, ONE_HEART, kBalanced},
        {"10 HCP balanced", "AQ2.K32.J32.5432", 0, kStrongNT, kNone, PASS, kBalancedPass},
        {"16 HCP above a weak range", "AQ2.K32.KJ2.K432", 0, kWeakNT, kNone, ONE_DIAMOND, kBalanced},
        {"18 HCP above a weak range", "AQ2.KQ2.KJ2.K432", 0, kWeakNT, kNone, ONE_CLUB, kBalanced},
        {"11 HCP below a weak range", "AQ2.K32.J32.J432", 0, kWeakNT, kNone, PASS, kBalanced},
        {"5-4-2-2 as notrump", "Q2.AQ32.K2.KJ432", 0, kFiveFourTwoTwo, kNone, ONE_NOTRUMP, kBalanced},
        // Unbalanced hands.
        {"16 HCP unbalanced", "AQ32.KQ432.A2.K2", 0, kStrongNT, kNone, ONE_CLUB, "nnny"},
        {"five spades, 13 HCP", "AQ432.K32.Q432.J", 0, kStrongNT, kNone, ONE_SPADE, kMajor},
        {"five-five majors", "AQ432.KJ432.Q2.2", 0, kStrongNT, kNone, ONE_SPADE, kMajor},
        {"4-4-1-4, 10 HCP outside diamonds", "AQ32.K432.Q.J432", 0, kStrongNT, kNone, TWO_DIAMONDS, kTwoDiamonds},
        {"4-4-1-4, singleton diamond king", "AQ32.Q432.K.J432", 0, kStrongNT, kNone, PASS, kTwoDiamonds},
        {"4-4-1-4, singleton diamond ace", "Q432.Q432.A.Q432", 0, kBold, kNone, TWO_DIAMONDS, kTwoDiamonds},
        {"five clubs and four hearts", "Q2.AQ32.32.KJ432", 0, kStrongNT, kNone, TWO_CLUBS, kClubsOrOneD},
        {"six clubs", "Q2.A32.32.KQJ432", 0, kStrongNT, kNone, TWO_CLUBS, kClubsOrOneD},
        {"five diamonds, four clubs", "A2.K32.KJ432.Q32", 0, kStrongNT, kNone, ONE_DIAMOND, kBalanced},
        {"six diamonds", "A2.K3.KJ5432.Q32", 0, kStrongNT, kNone, ONE_DIAMOND, kClubsOrOneD},
        // The solid minor, with and without an outside king.
        {"gambling 3NT", "32.2.432.AKQ5432", 0, kStrongNT, kNone, THREE_NOTRUMPS, "y"},
        {"outside king", "K2.2.432.AKQ5432", 0, kStrongNT, kNone, TWO_CLUBS, kClubsOrOneD},
        // Namyats.
        {"eight hearts, transfer", "2.AKQJ5432.A2.32", 0, kNamyats, kNone, FOUR_CLUBS, "ny"},
        {"eight spades, no outside control", "KQJT5432.2.Q2.32", 0, kNamyats, kNone, FOUR_SPADES, "ny"},
        // Preempts and weak twos.
        {"seven spades, five tricks", "KQ98432.2.Q32.32", 0, kStrongNT, kNone, THREE_SPADES, kPreempt},
        {"seven spades, six tricks", "KQJ9432.2.432.32", 0, kStrongNT, kNone, FOUR_SPADES, kPreempt},
        {"seven spades, 3 HCP", "QJ98432.2.432.32", 0, kStrongNT, kNone, PASS, kPreempt},
        {"seven spades, fourth seat", "KQJ9432.2.432.32", 3, kStrongNT, kNone, PASS, kFourthPreempt},
        {"nine spades, eight tricks, fourth seat", "KQJT98765.2.2.32", 3, kStrongNT, kNone, PASS, kFourthPreempt},
        {"six hearts, weak two", "32.KQJ432.432.32", 0, kStrongNT, kNone, TWO_HEARTS, kWeakTwo},
        {"six hearts, weak two, fourth seat", "32.KQJ432.432.32", 3, kStrongNT, kNone, PASS, kWeakTwo},
        {"six clubs, weak", "32.32.432.KQJ432", 0, kStrongNT, kNone, PASS, kNothing},
    };
    ExpectOpenings(cases, PRECISION, "POpen");
}

// The hands here sit on the edge of an opening, so a change of one point, one seat or one
// riskiness step flips the result. Altering a card in them is likely to empty a case of its
// meaning.
TEST(POpenChart, RiskinessAndSeat)
{
    // This card sets only the first number, for normal openings; the next one keeps that at 0 and
    // lowers the second, so each group of cases moves one setting alone.
    const sAgreements cautious{kStrongNT.m_slots, -1};
    const sAgreements cautiousPreempter{kStrongNT.m_slots, 0, -1};
    // The two failing kinds differ in path. An 11 HCP hand that is too light turns off at
    // lessThan16HCP and ends in kNothing, while the weak two reaches weakTwo1 in both seats and is
    // passed or bid behind that node.
    const sOpeningCase cases[] = {
        // 11 HCP with a singleton king: not enough in first seat, one point
        // more in third.
        {"11 HCP, singleton king, first seat", "AQ432.K.J432.J32", 0, kStrongNT, kNone, PASS, kNothing},
        {"11 HCP, singleton king, third seat", "AQ432.K.J432.J32", 2, kStrongNT, kNone, ONE_SPADE, kMajor},
        {"12 HCP, riskiness -1", "AQ432.K.Q432.J32", 0, cautious, kNone, ONE_SPADE, kMajor},
        {"11 HCP, riskiness -1", "AQ432.K.J432.J32", 0, cautious, kNone, PASS, kNothing},
        {"11 HCP, riskiness 2", "AQ432.K.J432.J32", 0, kBold, kNone, ONE_SPADE, kMajor},
        {"12 HCP, riskiness -2, singleton king", "AQ432.K.Q432.J32", 0, kSound, kNone, PASS, kNothing},
        // A cautious preempter bids one step bolder in third seat.
        {"weak two, riskiness -1, first seat", "32.QJT432.J32.32", 0, cautiousPreempter, kWe, PASS, kWeakTwo},
        {"weak two, riskiness -1, third seat", "32.QJT432.J32.32", 2, cautiousPreempter, kWe, TWO_HEARTS, kWeakTwo},
    };
    ExpectOpenings(cases, PRECISION, "POpen");
}

// Each case carries a lambda that checks the reading of one call, independent of any hand. It
// guards the numbers in mDoInterp and its helpers.
TEST(POpenChart, WhatOpeningsShow)
{
    const sMeaningCase cases[] = {
        {"Pass", 0, kStrongNT, kNone, PASS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 10);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 12);
             // The opening-bid default is applied to bids only, so Pass keeps the empty type.
             EXPECT_EQ(info.m_type, TYPE_NONE);
         }},
        {"1C", 0, kStrongNT, kNone, ONE_CLUB,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 16);
             // The bid is artificial: a club suit marked here would mislead whoever reads the
             // auction.
             EXPECT_FALSE(info.m_alternatives[0].m_strainShown[CLUBS]);
             EXPECT_TRUE(info.m_forcing);
             EXPECT_TRUE(info.m_alert);
             // The codes are written as numbers because their constants sit in an unnamed
             // namespace of the interpretation source and cannot be reached from here.
             EXPECT_EQ(info.m_convention, 140);
             EXPECT_EQ(info.m_type, TYPE_OPENING_BID);
         }},
        {"1D with a strong notrump", 0, kStrongNT, kNone, ONE_DIAMOND,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_length[DIAMONDS].m_min, 2);
             // The lower notrump limit is 15, neither 11 nor 12, so mOneDiamond takes its default
             // top of 15 HCP and an m_TP range of 11-17.
             EXPECT_EQ(m.m_HCP, (sRange{11, 15}));
             EXPECT_EQ(m.m_TP, (sRange{11, 17}));
             EXPECT_EQ(info.m_announcement, 3);
         }},
        {"1D with a weak notrump", 0, kWeakNT, kNone, ONE_DIAMOND,
         [](CCallInfo const& info) {
             // A lower limit of 12 raises the HCP top to 17 and moves m_TP to 13-18.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{11, 17}));
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{13, 18}));
         }},
        {"1NT", 0, kStrongNT, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_HCP, (sRange{15, 17}));
             // The top is the upper notrump limit plus one, 17 + 1.
             EXPECT_EQ(m.m_TP, (sRange{15, 18}));
             EXPECT_EQ(m.m_balanced, KNOWLEDGE_YES);
             EXPECT_EQ(info.m_announcement, 1);
         }},
        {"2C", 0, kStrongNT, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             // This check has to be fatal, because the lines after it index entries 1 and 2. It
             // returns from the lambda only, so the remaining cases can still run.
             ASSERT_EQ(info.m_alternatives.size(), 3u);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 6);
             EXPECT_EQ(info.m_alternatives[1].m_length[HEARTS].m_min, 4);
             // Spades come third because mTwoClubs adds hearts first.
             EXPECT_TRUE(info.m_alternatives[2].m_strainShown[SPADES]);
             EXPECT_EQ(info.m_convention, 141);
             EXPECT_TRUE(info.m_alert);
         }},
        {"2D", 0, kStrongNT, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_length[DIAMONDS], (sRange{0, 1}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{4, 5}));
             // Diamonds are the short suit, so the bid must not count as showing them.
             EXPECT_FALSE(m.m_strainShown[DIAMONDS]);
             EXPECT_EQ(info.m_convention, 142);
         }},
        {"2H in fourth seat", 3, kStrongNT, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             // Three passes before the opener select the fourth-seat branch; the 2S case in first
             // seat covers the other one, 4-9.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{9, 10}));
             EXPECT_EQ(info.m_convention, 42);
         }},
        {"2S in first seat", 0, kStrongNT, kNone, TWO_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{4, 9})); }},
        {"2NT", 0, kStrongNT, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{20, 22})); }},
        {"3D", 0, kStrongNT, kNone, THREE_DIAMONDS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 7); }},
        {"3NT gambling", 0, kStrongNT, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{8, 17}));
             EXPECT_EQ(info.m_type, TYPE_GAMBLING_3NT);
             EXPECT_EQ(info.m_convention, 1);
         }},
        {"4D Namyats", 0, kNamyats, kNone, FOUR_DIAMONDS,
         [](CCallInfo const& info) {
             // The checked suit is spades although diamonds were bid, which proves the call went
             // through the Namyats helper and not the natural branch, where diamonds would be
             // shown.
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 7);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 15);
             EXPECT_EQ(info.m_type, TYPE_NAMYATS);
         }},
        {"4H without Namyats", 0, kStrongNT, kNone, FOUR_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{5, 12}));
             // Nothing in the natural four-level branch sets a type, so this is the default from
             // the end of mDoInterp.
             EXPECT_EQ(info.m_type, TYPE_OPENING_BID);
         }},
        {"4NT", 0, kStrongNT, kNone, FOUR_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_ACE_ASK);
             // mDoInterp sets no such flag itself, so it has to come from the shared ace-ask
             // meaning.
             EXPECT_TRUE(info.m_gameForcing);
         }},
        {"6H", 0, kStrongNT, kNone, SIX_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[HEARTS]);
             // The strain is shown without any length, as for other bids from the five level up.
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 0);
         }},
    };
    ExpectMeanings(cases, PRECISION);
}

// The choosing chart and the explaining chart must accept the same auctions; otherwise a call
// picked by one would be explained by rules other than its own.
TEST(POpenChart, OnlyForPrecisionAndOnlyBeforeTheOpening)
{
    CTestMarks marks;
    sChartModule<CPOpenComputeChart, CPOpenInterpChart> const& chart = CChartRegistry::mInstance().m_pOpen;
    for (eBiddingConventionCardValue system : {SAYC, ACOL, PRECISION}) {
        // Adds the system's value to a failure message, since the same two checks run for all
        // three systems.
        SCOPED_TRACE(system);
        sSituationTable table;
        // Three passes still count as an unopened auction, so under Precision both charts must
        // accept the fourth seat.
        SetUpTable(table, 3, kStrongNT, kNone, system);
        CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
        EXPECT_EQ(chart.m_compute.mSuitable(situation, marks), system == PRECISION);
        EXPECT_EQ(chart.m_interp.mSuitable(situation, marks), system == PRECISION);
    }
    // A fresh table, as the one in the loop has gone out of scope; here a bid is made before the
    // analysis.
    sSituationTable table;
    SetUpTable(table, 0, kStrongNT, kNone, PRECISION);
    table.mCall(ONE_CLUB);
    CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
    EXPECT_FALSE(chart.m_compute.mSuitable(situation, marks));
    EXPECT_FALSE(chart.m_interp.mSuitable(situation, marks));
}

// The walk's printed trace is compared as a whole, so renaming, adding or reordering a node on
// this route breaks the test.
TEST(POpenChart, TraceNamesTheChartAndEveryNode)
{
    sSituationTable table;
    SetUpTable(table, 0, kStrongNT, kNone, PRECISION);
    table.m_profiles[NORTH_SOUTH].m_traceFlowcharts = true;
    CBiddingSituation situation = table.mAnalysed("32.KQJ432.432.32");
    CTestMarks marks;
    std::string chartName, path;
    // Capturing must begin before the walk and ends with GetCapturedStdout, which also gives
    // standard output back.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), TWO_HEARTS);
    // Eight nodes are printed, while this same hand has a seven-letter path in the first test:
    // weakTwo2 is a final node, which is traced but adds no letter.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "flowchart POpen\nRootNode\nCheckNamyats\noldRoot\nunbalancedHand\nlessThan16HCP\npreempt1\n"
              "weakTwo1\nweakTwo2\n");
    // The walk was run with path recording off, so the path stays empty although the trace was
    // printed: the two switches are independent.
    EXPECT_EQ(path, "");
}

}  // namespace
