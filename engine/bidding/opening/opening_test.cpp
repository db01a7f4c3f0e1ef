// The standard opening chart through the chart framework and its critics:
// which call a hand opens with, by which path, and what each opening call
// is taken to show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/opening/opening_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// The walk's path letters: RootNode, CheckFlannery, CheckGambling,
// CheckMiniRoman, CheckNamyats, then OldRoot and what follows it.
constexpr const char* kOneMinorPath = "nnnnnynnnnnn";  // ... Opening5 n, Minor1 n, "Minor2"
// Same as the one-of-a-minor path but for the eleventh letter, where Opening5 answers y and turns
// the walk towards the major nodes.
constexpr const char* kOneMajorPath = "nnnnnynnnnyn";  // ... Opening5 y, 5CardMajor1 n, "5CardMajor2"
// The sixth letter is OldRoot's answer: y in the two paths above, n here, so the walk skips the
// one-level nodes and passes once the preempt and weak-two nodes have declined too. A path ending
// in "yn" instead stopped at the preempt, one ending in "ny" at the weak two.
constexpr const char* kNoOpeningPath = "nnnnnnnn";     // OldRoot n, Preempt1 n, WeakTwo1 n

// Changes no card slot and no riskiness, so its cases run on the plain SAYC card, with both
// riskiness values at 0.
const sAgreements kSayc;
// With this agreement the rows expect the 15-17 range to slide down by one for a six-card minor:
// 14, 15 and 16 HCP open 1NT, while 17 HCP opens 1C.
const sAgreements kSixCardMinor{{{ONE_NT_WITH_SIX_CARD_MINOR, IS_ON}}};
// Reaches a singleton king but not a singleton ace: K.Q32.AQ32.KJ432 and A.Q32.KQ32.KJ432 both
// count 15 HCP, yet the first opens 1NT and the second 1C.
const sAgreements kStiffKing{{{ONE_NT_WITH_STIFF_HONOR, IS_ON}}};
const sAgreements kNoFiveCardMajor1NT{{{ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}};
// After the card slots come the opening riskiness and then the preempting riskiness. At -2 a hand
// of 12 HCP passes even with 14 TP: AQ432.K432.Q32.J passes, and turning the jack into a queen
// makes 13 HCP and opens 1S.
const sAgreements kSound{{}, -2};
// At -1 the seat decides for AQ432.K32.Q32.32, which has 11 HCP and five spades: it opens in third
// seat and passes in first.
const sAgreements kCautious{{}, -1};
// Changes only which minor is chosen, not whether the hand opens: AQ32.KJ2.Q32.J32, with three
// cards in each minor, opens 1C here and 1D on the plain card, by the same path.
const sAgreements kShortClub{{{MINOR_SUIT_OPENINGS, SHORT_CLUB}}};
// With this on, the walk ends at CheckNamyats, the fifth letter, both for the 4D transfer and for
// the natural 4S of a hand without an outside ace or king.
const sAgreements kNamyats{{{NAMYATS_BIDS, IS_ON}}};
// sOpeningFacts raises a preempting riskiness of 1 to 2 in third seat, and at 2 the weak two no
// longer needs its minimum HCP or the vulnerability table. K2.Q98765.432.32, with 5 HCP, therefore
// passes in first seat and opens 2H in third. Both walks reach the weak-two node, so their paths
// are equal and only the call differs.
const sAgreements kPreemptRisk1{{}, 0, 1};
const sAgreements kRuleOfTwenty{{}, 1};

// A row fixes the path as well as the call, because two nodes can give the same call: a weak 2H
// and a fourth-seat 2H are reached by different routes. Adding, removing or moving a node changes
// the letters even where the calls stay the same.
TEST(OpeningChart, OpeningCallsAndPaths)
{
    // A row holds the label, hand, seat from 0, agreements, vulnerability, call and path; a hand
    // lists spades, hearts, diamonds and clubs between dots. Some hands recur so that one fact
    // decides. AKQJT987.A2.32.2 has 14 HCP but nine playing tricks, eight spades and the heart
    // ace, and opens 2C on the plain card and 2S with strong twos. In fourth seat AQ432.Q2.J2.J432
    // opens because 10 HCP and five spades add to 15; with four spades the sum is 14 and the hand
    // passes.
    const sOpeningCase cases[] = {
        // Notrump ranges (SAYC 15-17).
        {"4-3-3-3, 15 HCP", "AQ2.K32.K32.K432", 0, kSayc, kNone, ONE_NOTRUMP, "y"},
        {"4-3-3-3, 18 HCP", "AK2.KQ2.K32.K432", 0, kSayc, kNone, ONE_CLUB, kOneMinorPath},
        {"six-card minor, 14 HCP", "J2.Q2.AQ2.KQ9876", 0, kSixCardMinor, kNone, ONE_NOTRUMP, "y"},
        {"six-card minor, 15 HCP", "J2.K2.AQ2.KQ9876", 0, kSixCardMinor, kNone, ONE_NOTRUMP, "y"},
        {"six-card minor, 16 HCP", "Q2.K2.AQ2.KQ9876", 0, kSixCardMinor, kNone, ONE_NOTRUMP, "y"},
        {"six-card minor, 17 HCP", "K2.K2.AQ2.KQ9876", 0, kSixCardMinor, kNone, ONE_CLUB, kOneMinorPath},
        {"six-card minor not played, 14 HCP", "J2.Q2.AQ2.KQ9876", 0, kSayc, kNone, ONE_CLUB, kOneMinorPath},
        {"singleton king", "K.Q32.AQ32.KJ432", 0, kStiffKing, kNone, ONE_NOTRUMP, "y"},
        {"singleton ace", "A.Q32.KQ32.KJ432", 0, kStiffKing, kNone, ONE_CLUB, kOneMinorPath},
        {"five-card major in range", "AQ432.K32.K2.K32", 0, kSayc, kNone, ONE_NOTRUMP, "y"},
        {"five-card major barred", "AQ432.K32.K2.K32", 0, kNoFiveCardMajor1NT, kNone, ONE_SPADE, kOneMajorPath},
        // Opening strength by riskiness and seat.
        {"12 HCP, TP 14", "AQ432.K432.Q32.J", 0, kSayc, kNone, ONE_SPADE, kOneMajorPath},
        {"12 HCP, TP 14, riskiness -2", "AQ432.K432.Q32.J", 0, kSound, kNone, PASS, kNoOpeningPath},
        {"13 HCP, riskiness -2", "AQ432.K432.Q32.Q", 0, kSound, kNone, ONE_SPADE, kOneMajorPath},
        {"third seat, 11 HCP, five spades", "AQ432.K32.Q32.32", 2, kCautious, kNone, ONE_SPADE, kOneMajorPath},
        {"first seat, 11 HCP, five spades", "AQ432.K32.Q32.32", 0, kCautious, kNone, PASS, kNoOpeningPath},
        {"fourth seat, 10 HCP + five spades", "AQ432.Q2.J2.J432", 3, kSayc, kNone, ONE_SPADE, kOneMajorPath},
        {"fourth seat, 10 HCP + four spades", "AQ43.Q2.J2.J5432", 3, kSayc, kNone, PASS, kNoOpeningPath},
        // One-level suit choice.
        {"3-3 minors, best minor", "AQ32.KJ2.Q32.J32", 0, kSayc, kNone, ONE_DIAMOND, "nnnnnynnnnnyn"},
        {"3-3 minors, short club", "AQ32.KJ2.Q32.J32", 0, kShortClub, kNone, ONE_CLUB, "nnnnnynnnnnyn"},
        // Two level.
        {"2NT", "AK2.KQ2.AQ2.Q432", 0, kSayc, kNone, TWO_NOTRUMPS, "nnnnnynny"},
        {"strong 2C", "AKQJT987.A2.32.2", 0, kSayc, kNone, TWO_CLUBS, "nnnnnynyy"},
        {"weak 2H", "32.KQJ432.32.432", 0, kSayc, kNone, TWO_HEARTS, "nnnnnnny"},
        {"fourth-seat 2H", "32.AKJ432.Q32.32", 3, kSayc, kNone, TWO_HEARTS, "nnnnnynnny"},
        {"thin weak two, riskiness 1, first seat", "K2.Q98765.432.32", 0, kPreemptRisk1, kNone, PASS, "nnnnnnny"},
        {"thin weak two, riskiness 1, third seat", "K2.Q98765.432.32", 2, kPreemptRisk1, kNone, TWO_HEARTS,
         "nnnnnnny"},
        // Preempts: never four of a minor.
        {"seven clubs, 7 playing tricks", "3.432.32.AKQ9876", 0, kSayc, kNone, FIVE_CLUBS, "nnnnnnyn"},
        {"seven clubs, unfavourable", "3.432.32.AKQ9876", 0, kSayc, kWe, THREE_CLUBS, "nnnnnnyn"},
        {"seven clubs, fourth seat", "3.432.32.AKQ9876", 3, kSayc, kNone, PASS, "nnnnnnyy"},
        // Conventional and strong openings.
        {"Flannery 2D", "AQ32.KQ432.32.32", 0, sAgreements{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}},
         kNone, TWO_DIAMONDS, "ny"},
        {"Mini Roman 2D", "AQ32.K432.Q432.2", 0, sAgreements{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN}}}, kNone,
         TWO_DIAMONDS, "nnny"},
        {"Gambling 3NT", "32.32.32.AKQ9876", 0, sAgreements{{{THREE_NT_OPENING, GAMBLING_3NT_CONVENTION}}}, kNone,
         THREE_NOTRUMPS, "nny"},
        {"Benjamin 2D", "AK2.AK2.AQ2.KQ32", 0, sAgreements{{{TWO_LEVEL_OPENINGS, BENJAMIN}}}, kNone, TWO_DIAMONDS,
         "nnnnnyyy"},
        {"strong two in spades", "AKQJT987.A2.32.2", 0, sAgreements{{{TWO_LEVEL_OPENINGS, STRONG_TWOS}}}, kNone,
         TWO_SPADES, "nnnnnynyy"},
        // Five hearts and two quick tricks on twelve TP open in every seat.
        {"five hearts on twelve TP, first seat", "AQ6.98754.A862.3", 0, kSayc, kNone, ONE_HEART, "nnnnnynnnnyn"},
        {"five hearts on twelve TP, second seat", "AQ6.98754.A862.3", 1, kSayc, kNone, ONE_HEART, "nnnnnynnnnyn"},
        {"five hearts on twelve TP, third seat", "AQ6.98754.A862.3", 2, kSayc, kNone, ONE_HEART, "nnnnnynnnnyn"},
        {"balanced 25 HCP", "AK2.AK2.AQ2.KQ32", 0, kSayc, kNone, THREE_NOTRUMPS, "nnnnnynynny"},
        {"balanced 23 HCP over weak twos", "AK2.AK2.AQ2.K432", 0, kSayc, kNone, TWO_CLUBS, "nnnnnynynny"},
        {"six hearts, five spades, TP 18", "AKJ32.AQ5432.2.2", 0, kSayc, kNone, ONE_HEART, "nnnnnynnnnyyn"},
        {"five clubs, four diamonds, TP 14", "2.Q32.AJ32.KQ432", 0, kSayc, kNone, ONE_DIAMOND, kOneMinorPath},
        {"five-card weak two, third seat", "32.KQJ43.432.432", 2,
         sAgreements{{{WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}}, kNone, TWO_HEARTS, "nnnnnnny"},
        {"five-card weak two with a doubleton, first seat", "32.KQJ43.432.432", 0,
         sAgreements{{{WEAK_TWO_LENGTH, ALWAYS_FIVE_CARDS}}}, kNone, PASS, "nnnnnnny"},
        // Nine HCP and 5-5: two aces open by the quick tricks (TP 12, a five-card
        // major); without them the rule of twenty counts 9 + 5 + 5 = 19 and passes,
        // with one more point it counts 20 and opens.
        {"9 HCP 5-5, two aces", "A8432.A5432.32.J", 0, kSayc, kNone, ONE_SPADE, "nnnnnynnnnyyy"},
        {"9 HCP 5-5, rule of twenty 19", "KQ432.KJ432.32.2", 0, kRuleOfTwenty, kNone, PASS, kNoOpeningPath},
        {"10 HCP 5-5 minors, rule of twenty 20", "2.32.KQ432.KQ432", 0, kRuleOfTwenty, kNone, ONE_DIAMOND, "nnnnnynnnnnyy"},
        {"9 HCP 5-5 minors, rule of twenty 19", "2.32.KQ432.KJ432", 0, kRuleOfTwenty, kNone, PASS, kNoOpeningPath},
        // Namyats.
        {"Namyats 4D", "KQJ98765.A2.32.2", 0, kNamyats, kNone, FOUR_DIAMONDS, "nnnny"},
        {"no outside control: 4S", "KQJ98765.Q2.32.2", 0, kNamyats, kNone, FOUR_SPADES, "nnnny"},
    };
    ExpectOpenings(cases, SAYC, "Opening");
}

// Here no hand is involved: a row names a call, and its lambda inspects the explanation.
// m_alternatives holds the kinds of hand the call may be made on and m_denied those it rules out.
// Many checks pick an alternative by index, so the order in which the explanation lists them is
// part of what is tested.
TEST(OpeningChart, WhatOpeningCallsShow)
{
    // Needed for the pass: with this range a pass must deny the balanced 12-14 hand, whereas the
    // 15-17 row expects no notrump denial.
    const sAgreements k12To14{{{ONE_NT_OPENING_RANGE, ONE_NT_12_14}}};
    // Lets the seat alone change the answer: the same 2H shows exactly six hearts in first seat
    // and five or six in third.
    const sAgreements kFiveInThird{{{WEAK_TWO_LENGTH, FIVE_CARDS_IN_THIRD_SEAT}}};
    const sAgreements kFlannery{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}}};
    const sAgreements kMiniRoman{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MINI_ROMAN}}};
    const sAgreements kGambling{{{THREE_NT_OPENING, GAMBLING_3NT_CONVENTION}}};
    // What a pass rules out: a seven-card suit with some strength.
    auto deniesSevenClubs = [](CCallInfo const& info, int honours, int points) {
        return Denies(info, [&](CMeaning const& m) {
            // All bounds must hold in one denied meaning, and the minimums are compared for
            // equality, so a denial with stricter or looser limits does not count. That is what
            // lets the vulnerable row expect false for one pair of limits and true for another.
            return m.m_length[CLUBS] == sRange{7, 7} && m.m_suitHCP[CLUBS].m_min == points &&
                   m.m_suitHonors[CLUBS].m_min == honours && m.m_HCP.m_min == 4 && m.m_TP.m_min == 5;
        });
    };
    // Rows that use deniesSevenClubs capture it by reference, so the table must be run before this
    // test body returns.
    const sMeaningCase cases[] = {
        {"1NT, 15-17", 0, kSayc, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // ASSERT guards the index below against an empty list. It returns from the enclosing
             // function, here the lambda, which must therefore return void.
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{15, 17}));
             // The total points may run one above the top of the HCP range, hence 18 rather than
             // 17.
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{15, 18}));
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
             EXPECT_EQ(info.m_announcement, 1);
             EXPECT_EQ(info.m_type, TYPE_OPENING_BID);
         }},
        {"pass, not vulnerable", 0, kSayc, kNone, PASS,
         [&](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 12);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 11);
             EXPECT_EQ(info.m_type, TYPE_NONE);
             // back() on an empty list is undefined, so this has to stop the lambda first.
             ASSERT_FALSE(info.m_denied.empty());
             // The opening-strength denial must come last in the list. It begins at 13 TP, one
             // above the 12 that the pass can still hold.
             EXPECT_EQ(info.m_denied.back().m_TP.m_min, 13);
             EXPECT_EQ(info.m_denied.back().m_HCP.m_min, 11);
             EXPECT_TRUE(deniesSevenClubs(info, 0, 2));
             // No notrump denial with a 15-17 range.
             EXPECT_FALSE(Denies(info, [](CMeaning const& m) { return m.m_length[SPADES] == sRange{2, 5}; }));
         }},
        {"pass, vulnerable", 0, kSayc, kWe, PASS,
         [&](CCallInfo const& info) {
             // Vulnerable, a poor seven-card suit may pass, so the pass says less: the denial
             // moves from no honours and 2 points in the suit to two honours and 3 points.
             EXPECT_FALSE(deniesSevenClubs(info, 0, 2));
             EXPECT_TRUE(deniesSevenClubs(info, 2, 3));
         }},
        {"pass, 12-14 range", 1, k12To14, kNone, PASS,
         [](CCallInfo const& info) {
             // SAYC lets a five-card major open 1NT.
             EXPECT_TRUE(Denies(info, [](CMeaning const& m) {
                 // The upper limit of five spades shows that the card's five-card-major agreement
                 // reached the denial; without that agreement mNotrumpMajorMost gives four.
                 return m.m_HCP == sRange{12, 14} && m.m_length[SPADES] == sRange{2, 5} &&
                        m.m_length[CLUBS] == sRange{2, 5};
             }));
         }},
        {"1C, short club", 0, kShortClub, kNone, ONE_CLUB,
         [](CCallInfo const& info) {
             // The three shapes, then in first seat the same on twelve HCP and TP.
             ASSERT_EQ(info.m_alternatives.size(), 6u);
             EXPECT_EQ(info.m_alternatives[2].m_length[CLUBS], (sRange{2, 4}));
             // Alternatives 3 to 5 repeat 0 to 2 in the same order with both point ranges fixed at
             // 12, so i - 3 finds the shape each must match. The size check above keeps these
             // indices in range.
             for (int i : {3, 4, 5}) {
                 EXPECT_EQ(info.m_alternatives[i].m_TP, (sRange{12, 12}));
                 EXPECT_EQ(info.m_alternatives[i].m_HCP, (sRange{12, 12}));
                 EXPECT_EQ(info.m_alternatives[i].m_length[CLUBS], info.m_alternatives[i - 3].m_length[CLUBS]);
             }
             EXPECT_EQ(info.m_announcement, 3);
             EXPECT_EQ(info.m_denied.size(), 2u);
         }},
        {"1D, short club", 0, kShortClub, kNone, ONE_DIAMOND,
         [](CCallInfo const& info) {
             // Six or more, five, four, and four beside five clubs.
             ASSERT_EQ(info.m_alternatives.size(), 8u);
             // With the short club a hand of three cards in each minor opens 1C, so 1D can promise
             // four diamonds in every alternative.
             for (CMeaning const& m : info.m_alternatives) EXPECT_GE(m.m_length[DIAMONDS].m_min, 4);
         }},
        {"1D, best minor", 0, kSayc, kNone, ONE_DIAMOND,
         [](CCallInfo const& info) {
             // Two more than with the short club, where the three-diamond shape expected at index
             // 4 cannot occur.
             ASSERT_EQ(info.m_alternatives.size(), 10u);
             // Five clubs and four diamonds with a minimum open 1D.
             EXPECT_EQ(info.m_alternatives[3].m_length[CLUBS], (sRange{5, 5}));
             // The cap keeps this shape to modest hands. 2.Q32.AJ32.KQ432, with 12 HCP and 14 TP,
             // lies below it and opens 1D in the first test.
             EXPECT_EQ(info.m_alternatives[3].m_TP.m_max, 15);
             EXPECT_EQ(info.m_alternatives[4].m_length[DIAMONDS], (sRange{3, 3}));
         }},
        {"1S", 0, kSayc, kNone, ONE_SPADE,
         [](CCallInfo const& info) {
             // The three shapes, then the same on twelve TP.
             ASSERT_EQ(info.m_alternatives.size(), 6u);
             for (int i : {3, 4, 5}) {
                 EXPECT_EQ(info.m_alternatives[i].m_TP, (sRange{12, 12}));
                 EXPECT_EQ(info.m_alternatives[i].m_length[SPADES], info.m_alternatives[i - 3].m_length[SPADES]);
             }
             CMeaning const& twoSuiter = info.m_alternatives[2];
             EXPECT_EQ(twoSuiter.m_length[SPADES], (sRange{5, 5}));
             EXPECT_EQ(twoSuiter.m_length[HEARTS], (sRange{6, 13}));
             // Five spades open ahead of six hearts only up to this limit. AKJ32.AQ5432.2.2 has 18
             // TP and opens 1H in the first test.
             EXPECT_EQ(twoSuiter.m_TP.m_max, 16);
             // Thirteen TP of long suits open on seven HCP; a longer minor may stand beside the five spades.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 7);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 13);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS], (sRange{0, 13}));
             // SAYC lets a five-card major open 1NT: the 1NT shape is denied.
             ASSERT_EQ(info.m_denied.size(), 1u);
             // A hand such as AQ432.K32.K2.K32, 15 HCP with five spades, opens 1NT on this card,
             // so 1S has to rule it out.
             EXPECT_EQ(info.m_denied[0].m_HCP, (sRange{15, 17}));
         }},
        {"1H, riskiness -1", 1, kCautious, kNone, ONE_HEART,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{12, 21}));
             // Five spades beside five hearts open 1S, as A8432.A5432.32.J does in the first test,
             // so this shape stops at four spades.
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES], (sRange{0, 4}));
         }},
        {"1H, third seat", 2, kSound, kNone, ONE_HEART,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{10, 21}));
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 11);
         }},
        {"2C over weak twos", 0, kSayc, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 8u);
             // 2C is conventional and must mark no suit as shown, its own included; otherwise it
             // would read as a bid in clubs.
             for (CMeaning const& m : info.m_alternatives) EXPECT_EQ(m.mGetNumSuitsShown(), 0);
             // Nine playing tricks from nineteen TP.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 18);
             // m_PTX2 holds playing tricks doubled, which lets half tricks stay whole numbers: the
             // 18 checked above is nine tricks.
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 19);
             EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 22);  // above the 20-21 2NT
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_TRUE(info.m_forcing);
         }},
        {"weak 2H, five cards in third seat, first seat", 0, kFiveInThird, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS], (sRange{6, 6}));
             EXPECT_EQ(info.m_convention, 42);
         }},
        {"weak 2H, five cards in third seat, third seat", 2, kFiveInThird, kNone, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS], (sRange{5, 6})); }},
        {"weak 2S, riskiness -2, unfavourable", 0, sAgreements{{}, 0, -2}, kWe, TWO_SPADES,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             // At riskiness -1 and -2 a weak two needs 5 HCP, which gives the lower end.
             EXPECT_EQ(m.m_HCP, (sRange{5, 12}));
             // The soundest riskiness meets the worst vulnerability here, so the suit demands are
             // high. King, queen and jack just meet both: three honours, and 3 + 2 + 1 = 6 points.
             EXPECT_EQ(m.m_suitHonors[SPADES].m_min, 3);
             EXPECT_EQ(m.m_suitHCP[SPADES].m_min, 6);
             // A weak two in one major denies four cards in the other.
             EXPECT_EQ(m.m_length[HEARTS], (sRange{1, 3}));
         }},
        {"3H preempt, riskiness 0", 0, kSayc, kNone, THREE_HEARTS,
         [](CCallInfo const& info) {
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_EQ(m.m_length[HEARTS], (sRange{7, 8}));
             // Up to eleven HCP and every hand short of an opening of one.
             EXPECT_EQ(m.m_HCP, (sRange{4, 11}));
             EXPECT_EQ(m.m_TP.m_max, 13);
             EXPECT_EQ(m.m_length[SPADES].m_max, 3);
         }},
        {"Flannery 2D", 0, kFlannery, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_FLANNERY);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS], (sRange{5, 5}));
             EXPECT_TRUE(info.m_alert);
         }},
        {"Mini Roman 2D", 0, kMiniRoman, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_MINI_ROMAN);
             // One alternative for each suit that may be the short one.
             EXPECT_EQ(info.m_alternatives.size(), 4u);
         }},
        {"Gambling 3NT", 0, kGambling, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_GAMBLING_3NT);
             // One alternative for each minor, since the call does not tell which of them is
             // solid.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             // The spade ace lies outside both minors, so it must be denied whichever minor this
             // alternative describes.
             EXPECT_EQ(info.m_alternatives[1].m_ace[SPADES], KNOWLEDGE_NO);
         }},
        {"Namyats 4D", 0, kNamyats, kNone, FOUR_DIAMONDS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             CMeaning const& m = info.m_alternatives[0];
             EXPECT_TRUE(m.m_strainShown[SPADES]);
             // 4D is a transfer to spades. Marking diamonds as shown would turn it into a natural
             // bid.
             EXPECT_FALSE(m.m_strainShown[DIAMONDS]);
             EXPECT_EQ(m.m_length[SPADES].m_min, 7);
             EXPECT_EQ(m.m_HCP.m_min, 11);
             // Doubled tricks again: 16 is eight playing tricks.
             EXPECT_EQ(m.m_PTX2.m_min, 16);
             EXPECT_EQ(m.m_TP.m_min, 15);
             EXPECT_EQ(info.m_type, TYPE_NAMYATS);
             EXPECT_EQ(info.m_convention, 227);
             EXPECT_TRUE(info.m_alert);
         }},
        {"Namyats 4C", 0, kNamyats, kNone, FOUR_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_alternatives[0].m_strainShown[HEARTS]);
             // No total-point minimum of its own beyond what its HCP imply.
             EXPECT_LT(info.m_alternatives[0].m_TP.m_min, 15);
         }},
        {"4S without Namyats, fourth seat", 3, kSayc, kNone, FOUR_SPADES,
         [](CCallInfo const& info) {
             // Doubled, this is ten playing tricks, just what 4S needs. It agrees with
             // mFourthSeatPreempt, which bids the playing tricks less six.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 20);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 11);
         }},
        {"4NT", 0, kSayc, kNone, FOUR_NOTRUMPS, [](CCallInfo const& info) { EXPECT_EQ(info.m_type, TYPE_ACE_ASK); }},
    };
    ExpectMeanings(cases, SAYC);
}

// Each hand opens with the call through the chooser, and one alternative of
// the call's explanation holds the hand's points and lengths.
TEST(OpeningChart, OpeningsAreInsideTheirExplanations)
{
    // The second slot matters for KQ73.A.AKJT.AQ62: its 23 HCP fall inside a 22-24 2NT but above
    // the 20-21 range of the plain card.
    const sAgreements strongTwos{{{TWO_LEVEL_OPENINGS, STRONG_TWOS}, {TWO_NT_OPENING_RANGE, TWO_NT_22_24}}};
    // Many rows sit at the edge of a rule. In fourth seat KJT732.83.AJ87.5 opens 1S on 9 HCP
    // because 9 and six spades make 15, so the explanation of 1S in that seat must reach down to
    // such a hand.
    struct {
        const char* what;
        const char* hand;
        int seat;
        sAgreements agreements;
        int call;
        // Being last and having a default, this may be left out of a row; a member added after it
        // needs a default too, or a value in every row.
        eVul vul = kNone;
    } const cases[] = {
        {"third seat, five spades on ten HCP and TP", "AJ743.976.Q84.QJ", 2, kSayc, ONE_SPADE},
        {"fourth seat, the same hand", "AJ743.976.Q84.QJ", 3, kSayc, ONE_SPADE},
        {"strong 4-4-4-1 with the ace singleton", "KQ73.A.AKJT.AQ62", 2, strongTwos, TWO_NOTRUMPS},
        {"eight clubs at the three level", "T4.96.K.KQ976543", 1, kSayc, THREE_CLUBS},
        {"weak two on 11 HCP short of an opening", "AQJ984.JT3.J3.Q7", 0, kSayc, TWO_SPADES},
        {"weak 2D on 11 HCP", "Q7.Q3.AQJ854.987", 0, kSayc, TWO_DIAMONDS},
        {"first seat, six spades and two quick tricks on twelve TP", "AKJ942.73.T9.Q98", 0, kSayc, ONE_SPADE},
        {"second seat, the same hand", "AKJ942.73.T9.Q98", 1, kSayc, ONE_SPADE},
        {"third seat, 1C on ten HCP and eleven TP", "A987.964.AJ.J864", 2, kSayc, ONE_CLUB},
        {"4S on seven spades and nine TP", "KQJT942.763.642.", 0, kSayc, FOUR_SPADES},
        {"4S vulnerable on ten TP", "AQJT762.972..942", 0, kSayc, FOUR_SPADES, kBoth},
        {"3D on eight diamonds and thirteen TP", "8.32.KQJT7432.K6", 0, kSayc, THREE_DIAMONDS, kWe},
        {"5C on eight clubs and eleven TP", "32.76.8.AQJ76542", 0, kSayc, FIVE_CLUBS},
        {"first seat, 1C on a 4-3-3-3 twelve count", "J76.KJ3.JT7.AQ82", 0, kSayc, ONE_CLUB},
        {"first seat, 1D on a 4-3-3-3 twelve count", "KT5.854.QJ82.AQ4", 0, kSayc, ONE_DIAMOND},
        {"second seat, 1C on a 4-3-3-3 twelve count", "J76.KJ3.JT7.AQ82", 1, kSayc, ONE_CLUB},
        {"first seat, 1H on twelve TP and two quick tricks", "AQ6.98754.A862.3", 0, kSayc, ONE_HEART},
        {"second seat, 1H on twelve TP and two quick tricks", "AQ6.98754.A862.3", 1, kSayc, ONE_HEART},
        {"strong two on nine playing tricks and 19 TP", "AKQJT987.A2.32.2", 0, strongTwos, TWO_SPADES},
        {"third seat, 1H on nine HCP and two quick tricks", "Q653.97632..AK65", 2, kSayc, ONE_HEART},
        {"fourth seat, 1S on nine HCP and six spades", "KJT732.83.AJ87.5", 3, kSayc, ONE_SPADE},
        {"2C over weak twos on nine playing tricks and 19 TP", "3.KQJT64.AKQT6.2", 1, kSayc, TWO_CLUBS},
        {"2NT on 21 HCP with two doubletons", "K6.AJ82.K3.AKQJ3", 1, kSayc, TWO_NOTRUMPS},
    };
    // The chooser works from the hand and the interpreter from the call, in separate code.
    // Loosening a rule for bidding without widening the matching explanation makes a row fail
    // here.
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sSituationTable table;
        SetUpTable(table, c.seat, c.agreements, c.vul);
        // Seat, agreements and vulnerability have to be on the table before this, since the
        // chart's facts are read from the analysed situation.
        CBiddingSituation situation = table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string chartName, path;
        // ASSERT ends the whole test at the first wrong call, because comparing the hand with the
        // explanation of a call it does not make would prove nothing.
        ASSERT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call);
        ASSERT_EQ(chartName, "Opening");
        CCallInfo info;
        // The explanation is asked of the table's situation and the call, not of the situation
        // analysed above with the hand.
        table.mSituation().mInterpretCall(c.call, marks, info);
        // EXPECT lets the remaining rows run, so one pass reports every hand that falls outside
        // its explanation.
        EXPECT_EQ(ExplanationLeavesOut(info, situation), "");
    }
}

// The 15 HCP balanced hand stays the same throughout, so only the system and then the auction can
// change the answer.
TEST(OpeningChart, OnlyBeforeTheOpeningAndOnlyForItsSystems)
{
    sSituationTable table;
    SetUpTable(table, 1, kSayc, kNone);
    CTestMarks marks;
    CCallInfo info;
    for (eBiddingConventionCardValue system : {STANDARD_AMERICAN, TWO_OVER_ONE, MOSCITO, SAYC, ACOL, PRECISION}) {
        SCOPED_TRACE(system);
        table.mPlaySystem(system);
        // Analysed anew in each round, after the system has changed, so that the chart sees the
        // card now in play.
        CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
        const bool ours = system != ACOL && system != PRECISION;
        // The compute and interp halves are asked separately and must agree; if only one accepted
        // a system, calls would be made without their explanation or explained without being made.
        EXPECT_EQ(CChartRegistry::mInstance().m_opening.m_compute.mSuitable(situation, marks), ours);
        EXPECT_EQ(CChartRegistry::mInstance().m_opening.m_interp.mSuitable(situation, marks), ours);
    }
    // Once somebody has opened, the chart has nothing to say.
    table.mPlaySystem(SAYC);
    // The loop leaves Precision on the table, which this chart refuses anyway. Going back to SAYC
    // first makes the opening bid the only reason for the refusals below.
    table.mCall(ONE_CLUB);
    CBiddingSituation situation = table.mAnalysed("AQ2.K32.K32.K432");
    EXPECT_FALSE(CChartRegistry::mInstance().m_opening.m_compute.mSuitable(situation, marks));
    EXPECT_FALSE(CChartRegistry::mInstance().m_opening.m_interp.mSuitable(situation, marks));
}

TEST(OpeningChart, TraceNamesTheChartAndEveryNode)
{
    sSituationTable table;
    SetUpTable(table, 0, kSayc, kNone);
    // Tracing is switched on in the partnership's profile, so it must be the side of the player in
    // seat 0.
    table.m_profiles[NORTH_SOUTH].m_traceFlowcharts = true;
    CBiddingSituation situation = table.mAnalysed("AQ432.K32.K2.K32");
    CTestMarks marks;
    std::string chartName, path;
    testing::internal::CaptureStdout();
    // EXPECT and not ASSERT: leaving the test here would keep the capture of standard output open,
    // as only GetCapturedStdout below ends it.
    EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, false, chartName, path), ONE_NOTRUMP);
    // The text is compared whole: the chart's name, each node visited, then the call. The hand has
    // 15 HCP and fits 1NT, so RootNode is the only node.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "flowchart Opening\nRootNode\n1NT\n");
    // The third argument was false, so no path letters are recorded, although the same hand gives
    // "y" in the first table.
    EXPECT_EQ(path, "");
}

// The first rungs of the one-level rule are shared by every opening chart:
// at riskiness -1 a hand of 12 HCP opens with 14 TP and passes with 13, but
// in third seat 11 HCP with a five-card major opens; riskiness -2 passes
// these hands. (The charts count TP their own way: the hands are chosen to
// stand on the same side of 14 in each.)
TEST(OpeningFamily, FirstRungsOfTheOneLevelRuleInEveryChart)
{
    struct sRungCase {
        const char* what;
        const char* hand;
        int seat;
        int riskiness;
        int call;
    };
    // Each pair of rows changes one thing. KQJ43.A32.Q32.32, 12 HCP and 13 TP, passes in first
    // seat and opens in third, where 11 HCP with a five-card major is enough. KQ432.A32.Q32.32, 11
    // HCP, opens in third seat at -1 and passes at -2, because the rung that passes for -2 is
    // asked before the third-seat one.
    const sRungCase cases[] = {
        {"12 HCP, 14 TP or more", "KQJ432.A32.Q2.32", 0, -1, ONE_SPADE},
        {"12 HCP, 13 TP", "KQJ43.A32.Q32.32", 0, -1, PASS},
        {"12 HCP, 13 TP, five spades in third seat", "KQJ43.A32.Q32.32", 2, -1, ONE_SPADE},
        {"11 HCP, five spades in third seat", "KQ432.A32.Q32.32", 2, -1, ONE_SPADE},
        {"11 HCP, five spades in third seat, sound", "KQ432.A32.Q32.32", 2, -2, PASS},
        {"12 HCP, 13 or 14 TP, sound", "KQJ43.A32.Q432.2", 0, -2, PASS},
    };
    // Each system is paired with the name of the chart that must answer for it; a further opening
    // chart built on the shared rungs belongs in this list.
    const std::pair<eBiddingConventionCardValue, const char*> charts[] = {
        {SAYC, "Opening"}, {ACOL, "AOpening"}, {LA_MAJEURE, "LOpening"}, {FORUM_D, "FOpening"}};
    for (auto const& [system, chart] : charts) {
        for (sRungCase const& c : cases) {
            SCOPED_TRACE(std::string(chart) + ": " + c.what);
            // A new table for each hand, so no call, system or riskiness carries over from the
            // previous one.
            sSituationTable table;
            SetUpTable(table, c.seat, sAgreements{{}, c.riskiness}, kNone, system);
            CBiddingSituation situation = table.mAnalysed(c.hand);
            CTestMarks marks;
            std::string chartName, path;
            EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call);
            // Without this a call made by another system's chart could pass for the right one,
            // since the expected calls are the same in all four.
            EXPECT_EQ(chartName, chart);
        }
    }
}

}  // namespace
