// The Acol opening chart: which call a hand opens with, by which path, and
// what each opening call is taken to show.
#include <gtest/gtest.h>

#include "engine/bidding/opening/opening_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// The Acol card as it comes: 12-14 notrump, 20-22 2NT, strong twos, gambling
// 3NT, no five-card major in 1NT.
const sAgreements kAcol;
// This pair differs only in the five-card major agreement. AQ432.K2.Q432.J2 opens 1NT with the
// first and 1S with the second, which shows that shape and major are judged separately.
const sAgreements kFiveFourTwoTwo{{{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON}}};
const sAgreements kFiveFourTwoTwoNoMajor{{{ALLOW_FIVE_FOUR_TWO_TWO_NT, IS_ON}}};
// Acol with Goren plays no gambling 3NT.
const sAgreements kNoGambling{{{GOREN, IS_ON}}};
// Leaves the artificial agreement alone, so these cases reach the weak two by the natural route
// and not through the Multi.
const sAgreements kWeakTwos{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// Changes only the artificial agreement. The two-level agreement stays at strong twos, so both its
// check nodes answer n in the paths below.
const sAgreements kMulti{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}}};
const sAgreements kBenjamin{{{TWO_LEVEL_OPENINGS, BENJAMIN}}};
const sAgreements kMultiRoman{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI_ROMAN}}};
// The list of settings is empty and only the second value is raised. The third value, used on the
// next line, is the riskiness.
const sAgreements kAggressive{{}, 2};
const sAgreements kPreemptRisk1{{}, 0, 1};

// The walk's path letters with strong twos: RootNode, Try2NT, Try3NT,
// CheckRomanMulti2D, CheckNamyats, CheckBenjamin n, CheckWeakTwos n, Try2C,
// Try2D2H2S, then Try1OfSuit.
constexpr const char* kOneOfASuit = "nnnnnnnnny";

// The path matters as much as the call: two hands may both pass after different questions, and the
// letters show which node decided.
TEST(AOpeningChart, OpeningCallsAndPaths)
{
    // A row holds a title, the hand as spades, hearts, diamonds and clubs, the seat from 0 to 3,
    // the agreements, the vulnerability, the expected call and the path. A pass after thirteen n's
    // has been refused by every question from RootNode to TryWeakTwo. Terminal nodes leave no
    // letter, which is why the weak 2H and the pass with a second five-card suit share one path.
    const sOpeningCase cases[] = {
        // Notrump.
        {"4-3-3-3, 12 HCP", "AQ32.K32.Q32.J32", 0, kAcol, kNone, ONE_NOTRUMP, "y"},
        {"4-3-3-3, 11 HCP", "AQ32.K32.J32.J32", 0, kAcol, kNone, PASS, "nnnnnnnnnnnnn"},
        {"5-4-2-2 barred", "AQ432.K2.Q432.J2", 0, kAcol, kNone, ONE_SPADE, kOneOfASuit},
        {"5-4-2-2 allowed", "AQ432.K2.Q432.J2", 0, kFiveFourTwoTwo, kNone, ONE_NOTRUMP, "y"},
        {"5-4-2-2, five-card major barred", "AQ432.K2.Q432.J2", 0, kFiveFourTwoTwoNoMajor, kNone, ONE_SPADE,
         kOneOfASuit},
        {"balanced 25 HCP", "AK2.AK2.AQ2.KQ32", 0, kNoGambling, kNone, THREE_NOTRUMPS, "nny"},
        // Which suit.
        {"4-4 majors", "AQ32.KJ32.Q2.K32", 0, kAcol, kNone, ONE_HEART, kOneOfASuit},
        {"5-5 majors", "AQ432.KJ432.2.K2", 0, kAcol, kNone, ONE_SPADE, kOneOfASuit},
        {"4-4 minors", "K32.Q2.AQ32.KJ32", 0, kAcol, kNone, ONE_DIAMOND, kOneOfASuit},
        {"4-4-4-1, club singleton", "AQ32.KJ32.K432.2", 0, kAcol, kNone, ONE_HEART, kOneOfASuit},
        {"4-4-4-1, diamond singleton", "AQ32.KJ32.2.K432", 0, kAcol, kNone, ONE_CLUB, kOneOfASuit},
        {"4-4-4-1, heart singleton", "AQ32.2.KJ32.K432", 0, kAcol, kNone, ONE_DIAMOND, kOneOfASuit},
        {"4-4-4-1, spade singleton", "2.AQ32.KJ32.K432", 0, kAcol, kNone, ONE_HEART, kOneOfASuit},
        {"seven clubs and 13 HCP: one, not a preempt", "A2.432.2.AKQ9876", 0, kAcol, kNone, ONE_CLUB, kOneOfASuit},
        // Artificial 2D.
        {"Multi-Roman 4-4-4-1", "AKQ2.AQ32.KJ32.2", 0, kMultiRoman, kNone, TWO_DIAMONDS, "nnny"},
        {"weak Multi", "32.KQJ432.32.432", 0, kMulti, kNone, TWO_DIAMONDS, "nnnnnnnnnnny"},
        {"weak Multi refused: outside ace and king", "A2.QJ9432.K32.32", 0, kMulti, kNone, PASS,
         "nnnnnnnnnnnnn"},
        // 3NT.
        {"gambling 3NT", "32.432.2.AKQ9876", 0, kAcol, kNone, THREE_NOTRUMPS, "nny"},
        {"gambling 3NT refused: outside ace", "A2.432.2.AKQ9876", 0, kAcol, kNone, ONE_CLUB, kOneOfASuit},
        // Weak twos and preempts.
        {"weak 2H", "32.KQJ432.32.432", 0, kWeakTwos, kNone, TWO_HEARTS, "nnnnnnynnnnnnnyy"},
        {"weak 2H with a second five-card suit", "2.KQJ432.2.Q5432", 0, kWeakTwos, kNone, PASS, "nnnnnnynnnnnnnyy"},
        {"seven clubs, 7 playing tricks", "3.432.32.AKQ9876", 0, kNoGambling, kNone, FIVE_CLUBS, "nnnnnnnnnnyn"},
        {"seven clubs, unfavourable", "3.432.32.AKQ9876", 0, kNoGambling, kWe, THREE_CLUBS, "nnnnnnnnnnyn"},
        {"seven clubs, fourth seat", "3.432.32.AKQ9876", 3, kNoGambling, kNone, PASS, "nnnnnnnnnnyy"},
        // Nine playing-trick halves at unfavourable vulnerability leave a
        // level of one: too low to preempt.
        {"seven hearts, level one", "T4.QJ98743.T6.95", 2, kPreemptRisk1, kWe, PASS, "nnnnnnnnnnyn"},
        // Strong twos and Benjamin.
        {"strong two in spades", "AKQJT987.A2.32.2", 0, kAcol, kNone, TWO_SPADES, "nnnnnnnny"},
        {"strong club two-bid under the Multi", "2.A2.32.AKQJT987", 0, kMulti, kNone, TWO_DIAMONDS,
         "nnnnnnnny"},
        {"strong club two-bid without the Multi", "2.A2.32.AKQJT987", 0, kAcol, kNone, ONE_CLUB,
         "nnnnnnnnny"},
        {"Benjamin 2D", "AK2.AK2.AQ2.K432", 0, kBenjamin, kNone, TWO_DIAMONDS, "nnnnnyny"},
        {"Benjamin 2H", "32.KQJ432.32.432", 0, kBenjamin, kNone, TWO_HEARTS, "nnnnnyy"},
        {"Benjamin 2S", "KQJ432.32.32.432", 0, kBenjamin, kNone, TWO_SPADES, "nnnnnyy"},
        // The rule of twenty takes off a singleton king's three points.
        {"rule of twenty, singleton king", "K.AQ432.Q5432.32", 0, kAggressive, kNone, PASS, "nnnnnnnnnnnnn"},
    };
    // The string repeats the m_name of the Acol interpretation chart, which the compute chart also
    // hands to its base class.
    ExpectOpenings(cases, ACOL, "AOpening");
}

// Looks at the opening from the listener's side: the seat, card and vulnerability are set, no hand
// is given, and each row checks the ranges the call promises.
TEST(AOpeningChart, WhatOpeningCallsShow)
{
    // The last number is the riskiness. The three cards are alike but for that value, so
    // differences in the weak 2H rows come from riskiness and seat.
    const sAgreements kWeakTwosRisky{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 0, 2};
    const sAgreements kRisk1{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 0, 1};
    const sAgreements kRiskMinus2{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 0, -2};
    const sAgreements kNamyats{{{NAMYATS_BIDS, IS_ON}}};
    // Each row ends in a function that gets the finished meaning and checks only the fields its
    // case is about.
    const sMeaningCase cases[] = {
        {"pass", 2, kAcol, kNone, PASS,
         [](CCallInfo const& info) {
             // Asserted and not merely expected, because the lines after it index the first
             // alternative and must not run on an empty list.
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 12);
             // One below the 12 HCP from which a suit opening of one is explained.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 11);
             EXPECT_TRUE(info.m_denied.empty());
             // A pass keeps the empty type, since mDoInterp gives out TYPE_OPENING_BID only in its
             // branch for bids.
             EXPECT_EQ(info.m_type, TYPE_NONE);
         }},
        {"1H, first seat", 0, kAcol, kNone, ONE_HEART,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             // Seat 0 asks for 13 total points; the next row makes the same bid in seat 2, where
             // 12 are enough.
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 13);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{12, 21}));
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 4);
             EXPECT_EQ(info.m_type, TYPE_OPENING_BID);
         }},
        {"1H, third seat", 2, kAcol, kNone, ONE_HEART,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 12); }},
        {"1NT, no five-card major", 0, kAcol, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_HCP, (sRange{12, 14}));
             // The default card has no five-card major in 1NT, so spades stop at four while clubs
             // may run to five.
             EXPECT_EQ(m.m_length[SPADES], (sRange{2, 4}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{2, 5}));
             EXPECT_EQ(m.m_balanced, KNOWLEDGE_YES);
             EXPECT_EQ(info.m_announcement, 1);
         }},
        {"2NT", 0, kAcol, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{20, 22})); }},
        {"strong 2S", 0, kAcol, kNone, TWO_SPADES,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_length[SPADES].m_min, 5);
             EXPECT_EQ(m.m_TP.m_min, 21);
             // Sixteen halves are eight playing tricks, the same figure the bidding side tests for
             // a long suit.
             EXPECT_EQ(m.m_PTX2.m_min, 16);
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(info.m_convention, 3);
         }},
        {"Multi 2D, fourth seat", 3, kMulti, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 9);
             // Derived from the line above: the fourth-seat floor of 9 HCP plus two.
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 11);
             // Tells plain MULTI apart from the mini and Roman forms, which reach mMulti with
             // other numbers.
             EXPECT_EQ(info.m_convention, 90);
             EXPECT_TRUE(info.m_alert);
         }},
        {"weak 2H, fourth seat", 3, kWeakTwos, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             // Fourth seat has a range of its own, reaching well above the 10 HCP that cap the
             // first-seat weak two in the next row.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{10, 14}));
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS], (sRange{6, 6}));
         }},
        {"weak 2H, riskiness 2", 0, kWeakTwosRisky, kWe, TWO_HEARTS,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             // This row, with riskiness 2, is the yardstick for the third-seat rows below:
             // riskiness 1 has to arrive at the same floor of 3 there.
             EXPECT_EQ(m.m_HCP, (sRange{3, 10}));
             EXPECT_EQ(m.m_suitHonors[HEARTS].m_min, 1);
             EXPECT_EQ(m.m_suitHCP[HEARTS].m_min, 1);
             EXPECT_EQ(m.m_length[SPADES].m_max, 4);
             EXPECT_EQ(m.m_TP.m_max, 12);
             EXPECT_EQ(info.m_convention, 42);
         }},
        {"weak 2H, riskiness 1 in third seat reads as 2", 2, kRisk1, kWe, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 3); }},
        {"weak 2H, riskiness -2 in third seat reads as -1", 2, kRiskMinus2, kWe, TWO_HEARTS,
         [](CCallInfo const& info) {
             // The floor of 5 is higher than the 3 of the risky cards, and the suit itself must
             // hold 4 HCP instead of 1.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_suitHCP[HEARTS].m_min, 4);
         }},
        {"Benjamin 2S, first seat", 0, kBenjamin, kNone, TWO_SPADES,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_HCP.m_min, 4);
             // The lower end is the 4 HCP above plus two, set by mTwoLevel in the interpretation
             // after the weak-two meaning is filled in.
             EXPECT_EQ(m.m_TP, (sRange{6, 12}));
         }},
        {"gambling 3NT", 0, kAcol, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             // Two alternatives are expected, and the check on the king below depends on their
             // order: the second is the one that denies the club king.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{9, 19}));
             EXPECT_EQ(info.m_alternatives[1].m_king[CLUBS], KNOWLEDGE_NO);
             // mDoInterp fills in the general opening type only where none is set, so the special
             // type has to survive.
             EXPECT_EQ(info.m_type, TYPE_GAMBLING_3NT);
         }},
        {"Namyats 4D", 0, kNamyats, kNone, FOUR_DIAMONDS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 15); }},
        {"4S preempt, favourable", 0, kAcol, kThey, FOUR_SPADES,
         [](CCallInfo const& info) {
             // Favourable vulnerability gives 2*4+4 = 12 halves and 3*4-2 = 10 total points, which
             // just meets the cap of 10.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 12);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 10);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 10);
         }},
        {"4S preempt, fourth seat", 3, kAcol, kNone, FOUR_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 20); }},
        {"3C preempt, both vulnerable", 0, kAcol, kBoth, THREE_CLUBS,
         [](CCallInfo const& info) {
             // With both sides vulnerable the sums are 2*3+6 = 12 halves and 3*3+1 = 10 points,
             // the same as for 4S at favourable, one level higher.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 12);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 10);
         }},
        {"6S", 0, kAcol, kNone, SIX_SPADES,
         [](CCallInfo const& info) {
             // Twenty-four halves are the twelve tricks of a small slam. The fourth-seat row after
             // this one expects 22.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 24);
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 5);
         }},
        {"6S, fourth seat", 3, kAcol, kNone, SIX_SPADES,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 22); }},
        {"4NT", 0, kAcol, kNone, FOUR_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 22);
             EXPECT_TRUE(info.m_gameForcing);
             // Another type that must not be replaced by the general opening type.
             EXPECT_EQ(info.m_type, TYPE_ACE_ASK);
         }},
    };
    // The system is passed apart from the cards, so every row above is read under Acol.
    ExpectMeanings(cases, ACOL);
}

// Checks both conditions of suitability on both charts: the system must be Acol, and nobody may
// have opened yet.
TEST(AOpeningChart, OnlyBeforeTheOpeningAndOnlyForAcol)
{
    CTestMarks marks;
    for (eBiddingConventionCardValue system : {SAYC, ACOL, FORUM_D, LA_MAJEURE, PRECISION}) {
        // Adds the system to a failure message, which would otherwise not tell which turn of the
        // loop went wrong.
        SCOPED_TRACE(system);
        sSituationTable table;
        SetUpTable(table, 1, kAcol, kNone, system);
        CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
        // Compared with system == ACOL, so one turn of the loop expects a yes and the other four a
        // no. Both charts are asked because they have to agree.
        EXPECT_EQ(CChartRegistry::mInstance().m_aOpening.m_compute.mSuitable(situation, marks), system == ACOL);
        EXPECT_EQ(CChartRegistry::mInstance().m_aOpening.m_interp.mSuitable(situation, marks), system == ACOL);
    }
    // A fresh table, since those in the loop end with each turn.
    sSituationTable table;
    SetUpTable(table, 0, kAcol, kNone, ACOL);
    // The 1C has to be on the table before the situation is analysed, so that the auction it sees
    // already holds an opening. The hand and system are those of the Acol turn above; the opening
    // is what makes the answer no.
    table.mCall(ONE_CLUB);
    CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
    EXPECT_FALSE(CChartRegistry::mInstance().m_aOpening.m_compute.mSuitable(situation, marks));
    EXPECT_FALSE(CChartRegistry::mInstance().m_aOpening.m_interp.mSuitable(situation, marks));
}

}  // namespace
