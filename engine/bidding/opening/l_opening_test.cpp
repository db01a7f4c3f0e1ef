// The La Majeure opening chart: which call a hand opens with, by which path,
// and what each opening call is taken to show.
#include <gtest/gtest.h>

#include "engine/bidding/opening/opening_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// La Majeure with a 15-17 notrump and the card's own strong twos.
const sAgreements kLaMajeure{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
// The cards here share the 15-17 notrump, so when the same kind of hand gets a different call
// under kBenjamin and kWeakTwos, the two-level agreement is the cause.
const sAgreements kBenjamin{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_LEVEL_OPENINGS, BENJAMIN}}};
const sAgreements kWeakTwos{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// The number after the agreements is the riskiness. At -2 the hand AQ432.K432.Q2.J2 counts 12 HCP
// and still passes, with nothing but no answers in its path.
const sAgreements kSound{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}, -2};
// At riskiness 1 the scattered 12 HCP of KJ.QJT6.QJ6.QT96 are enough to open 1C in fourth seat.
const sAgreements kRisk1{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}, 1};

// The walk's path letters with strong twos: RootNode, Try2NT, Try3NT,
// CheckNamyats, CheckBenjamin n, CheckWeakTwos n, Try2C, Try2D2H2S,
// Try4OfMajor, TryPreempt n, then Try1OfSuit.
constexpr const char* kOneOfASuit = "nnnnnnnnnny";

// Call and path are checked together, since one call can be right for the wrong reason: 3NT on
// AKQJ876 must come from Try3NT after two no answers, "nny". A node added to the walk or moved
// within it changes these strings even where the calls stay the same.
TEST(LOpeningChart, OpeningCallsAndPaths)
{
    // Three hands of 14 HCP pin the notrump bonus. Jack-ten in spades and in hearts adds 1, and 15
    // opens 1NT. Jack-ten in spades alone adds nothing, so the hand walks on to 1C. Five clubs
    // headed by ace, king and jack, 8 HCP, add 1 and open 1NT again.
    const sOpeningCase cases[] = {
        // The notrump bonus for tens beside jacks.
        {"14 HCP, jack-ten in two suits", "AJT2.KJT.Q32.K32", 0, kLaMajeure, kNone, ONE_NOTRUMP, "y"},
        {"14 HCP, jack-ten in one suit", "AJT2.KJ2.Q32.K32", 0, kLaMajeure, kNone, ONE_CLUB, kOneOfASuit},
        {"14 HCP, five clubs with 8 HCP", "K32.Q32.J2.AKJ32", 0, kLaMajeure, kNone, ONE_NOTRUMP, "y"},
        // 3NT on a solid minor.
        {"AKQJxxx", "32.432.2.AKQJ876", 0, kLaMajeure, kNone, THREE_NOTRUMPS, "nny"},
        {"AKQxxxx", "32.432.2.AKQ9876", 0, kLaMajeure, kNone, THREE_CLUBS, "nnnnnnnnnyy"},
        {"AKQxxxxx", "32.43.2.AKQ98765", 0, kLaMajeure, kNone, THREE_NOTRUMPS, "nny"},
        // One of a suit.
        {"4-4 minors", "K32.Q2.AQ32.Q432", 0, kLaMajeure, kNone, ONE_DIAMOND, kOneOfASuit},
        {"five clubs, four diamonds", "K2.Q2.AQ32.Q5432", 0, kLaMajeure, kNone, ONE_CLUB, kOneOfASuit},
        {"five-five majors", "AQ432.KJ432.2.K2", 0, kLaMajeure, kNone, ONE_SPADE, kOneOfASuit},
        {"six hearts, five spades", "AK432.KQJ432.2.2", 0, kLaMajeure, kNone, ONE_HEART, kOneOfASuit},
        // 12 HCP with two good intermediate suits, read suit by suit: one
        // with jack-ten, the other with queen-ten-nine.
        {"12 HCP, jack-ten and queen-ten-nine", "KJ.QJT6.QJ6.QT96", 3, kRisk1, kNone, ONE_CLUB, kOneOfASuit},
        {"riskiness -2, 12 HCP", "AQ432.K432.Q2.J2", 0, kSound, kNone, PASS, "nnnnnnnnnnnn"},
        // Two level.
        {"Benjamin 2H", "Q32.KQJ432.32.32", 0, kBenjamin, kNone, TWO_HEARTS, "nnnnyy"},
        {"Benjamin, six hearts with four spades", "Q432.KQJ432.2.32", 0, kBenjamin, kNone, PASS, "nnnnynnnnnnn"},
        {"Benjamin game force", "AK32.AK2.AQ2.KJ2", 0, kBenjamin, kNone, TWO_DIAMONDS, "nnnnyny"},
        {"fourth-seat 2S", "AQJ432.Q2.K32.32", 3, kWeakTwos, kNone, TWO_SPADES, "nnnnnyny"},
        {"weak 2H with a second five-card suit", "2.KQJ432.2.Q5432", 0, kWeakTwos, kNone, PASS,
         "nnnnnynnnnnnnyy"},
    };
    ExpectOpenings(cases, LA_MAJEURE, "LOpening");
}

TEST(LOpeningChart, TraceNamesTheChartAndEveryNode)
{
    sSituationTable table;
    SetUpTable(table, 0, kLaMajeure, kNone, LA_MAJEURE);
    table.m_profiles[NORTH_SOUTH].m_traceFlowcharts = true;
    CBiddingSituation situation = table.mAnalysed("32.432.2.AKQJ876");
    CTestMarks marks;
    std::string chartName, path;
    // The capture must begin before the chart runs, because the trace goes to standard output
    // during the walk itself.
    testing::internal::CaptureStdout();
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), THREE_NOTRUMPS);
    // The chart's header line comes first, then one line for each node in the order entered. The
    // terminal 3NT prints its name too, although it asks no question and adds no letter to a path.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "flowchart LOpening\nRootNode\nTry2NT\nTry3NT\n3NT\n");
}

TEST(LOpeningChart, WhatOpeningCallsShow)
{
    const sAgreements kFiveFourTwoTwo{{{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}};
    const sAgreements kNamyats{{{NAMYATS_BIDS, IS_ON}}};
    const sMeaningCase cases[] = {
        {"pass", 0, kLaMajeure, kNone, PASS,
         [](CCallInfo const& info) {
             // A pass is described by upper limits alone and keeps TYPE_NONE, as it is not an
             // opening bid.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 11);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 12);
             EXPECT_EQ(info.m_type, TYPE_NONE);
         }},
        {"1NT, 5-4-2-2 allowed", 0, kFiveFourTwoTwo, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // With 5-4-2-2 hands allowed, 1NT no longer proves a balanced hand, so the flag must
             // be unknown rather than yes. This card sets no notrump range, hence no check of the
             // HCP.
             EXPECT_EQ(info.m_alternatives[0].m_balanced, KNOWLEDGE_UNKNOWN);
             EXPECT_EQ(info.m_announcement, 1);
         }},
        {"1NT", 0, kLaMajeure, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_balanced, KNOWLEDGE_YES);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{15, 17}));
         }},
        {"1H", 0, kLaMajeure, kNone, ONE_HEART,
         [](CCallInfo const& info) {
             // ASSERT leaves the lambda on failure, so the indexing below cannot run on an empty
             // list, and the remaining cases still follow.
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{13, 22}));
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{14, 23}));
         }},
        {"1D", 0, kLaMajeure, kNone, ONE_DIAMOND,
         [](CCallInfo const& info) {
             // The second alternative is read below, so its presence has to be asserted first.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 4);
             EXPECT_EQ(info.m_alternatives[1].m_length[CLUBS].m_max, 3);
         }},
        {"2NT under Benjamin", 0, kBenjamin, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{20, 21}));
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{2, 4}));
         }},
        {"weak 2S, fourth seat", 3, kWeakTwos, kNone, TWO_SPADES,
         [](CCallInfo const& info) {
             // In fourth seat the weak two moves up to 10-14 HCP, against 4-10 in the first-seat
             // case that follows.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{10, 14}));
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{6, 6}));
         }},
        {"weak 2S, riskiness 0, unfavourable", 0, kWeakTwos, kWe, TWO_SPADES,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_HCP, (sRange{4, 10}));
             EXPECT_EQ(m.m_suitHonors[SPADES].m_min, 2);
             EXPECT_EQ(m.m_suitHCP[SPADES].m_min, 3);
             EXPECT_EQ(m.m_TP.m_max, 12);
         }},
        {"Benjamin 2H, riskiness 1", 0, sAgreements{{{TWO_LEVEL_OPENINGS, BENJAMIN}}, 0, 1}, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_HCP, (sRange{5, 10}));
             // The total points sit two above the HCP at both ends: 5 and 10 become 7 and 12.
             EXPECT_EQ(m.m_TP, (sRange{7, 12}));
             EXPECT_EQ(m.m_length[SPADES].m_max, 3);
         }},
        {"strong 2H", 0, kLaMajeure, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{20, 23}));
             EXPECT_EQ(info.m_convention, 3);
             EXPECT_TRUE(info.m_forcing);
         }},
        {"3NT", 0, kLaMajeure, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_type, TYPE_GAMBLING_3NT);
         }},
        {"3D, vulnerable", 0, kLaMajeure, kWe, THREE_DIAMONDS,
         [](CCallInfo const& info) {
             // Playing tricks are counted double, so a least value of 13 stands for six and a half
             // tricks.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{8, 10}));
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 13);
         }},
        {"3S, favourable", 0, kLaMajeure, kThey, THREE_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{4, 10})); }},
        {"4S without Namyats", 0, kLaMajeure, kNone, FOUR_SPADES,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{6, 18}));
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 14);
         }},
        {"Namyats 4C", 0, kNamyats, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) {
             // Namyats 4C speaks of hearts, so the strain shown differs from the strain bid.
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[HEARTS]);
             EXPECT_EQ(info.m_type, TYPE_NAMYATS);
         }},
        {"5C", 0, kLaMajeure, kNone, FIVE_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 5);
             // Eleven tricks are needed at the five level, and 11 doubled is 22.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 22);
         }},
        {"7NT", 3, kLaMajeure, kNone, BID(7, NOTRUMP),
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
             // Seven notrumps needs thirteen tricks, doubled to 26.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 26);
         }},
    };
    ExpectMeanings(cases, LA_MAJEURE);
}

}  // namespace
