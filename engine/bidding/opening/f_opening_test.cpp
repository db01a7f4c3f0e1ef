// The Forum D opening chart: which call a hand opens with, by which path, and
// what each opening call is taken to show.
#include <gtest/gtest.h>

#include "engine/bidding/opening/opening_test_table.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// Forum D with a 15-17 notrump; the card's own strong twos and gambling 3NT.
const sAgreements kForumD{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}}};
// The 2NT range of 20-21 fixes where the strong balanced hands go in the cases below: 20 HCP opens
// 2NT, 22 and 23 open 2C, and 24 opens 2D.
const sAgreements kBenjamin{
    {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_NT_OPENING_RANGE, TWO_NT_20_21}, {TWO_LEVEL_OPENINGS, BENJAMIN}}};
// The notrump ranges are the same as in the Benjamin card, so the same 22 HCP hand reaches 2C on
// both cards and only the path differs: CheckWeakTwos is asked before CheckBenjamin, which gives
// Benjamin one more leading n.
const sAgreements kWeakTwos{
    {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_NT_OPENING_RANGE, TWO_NT_20_21}, {TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// The number after the list of card values is the opening riskiness. With 3NT balanced, a hand
// with a long solid club suit cannot leave the walk at the gambling 3NT, and so it gets as far as
// the preempt nodes.
const sAgreements kCautiousNoGambling{
    {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {THREE_NT_OPENING, BALANCED_25_PLUS_HCP}}, -1};

// The walk's path letters: RootNode (Flannery), CheckMiniRoman, Check1NT,
// Try2NT, Try3NT, Try3NT_2, CheckNamyats, then the two-level agreement.
constexpr const char* kStrongTwosOneLevel = "nnnnnnnnnnnyy";  // ... OneLevelOpening y, OneLevelOpening2 y
// The last letter separates the five-card-major node from the other one-level openings. It does
// not name the suit bid: the hand with five clubs and five spades takes the y path and still opens
// 1C.
constexpr const char* kStrongTwosMinor = "nnnnnnnnnnnyn";     // ... OneLevelOpening2 n

// Each row pins both the call and the path, because one path can end in different calls. The two
// fourth-seat club hands walk the same fifteen steps, yet nine solid clubs (18 halves) open 3C
// while eight (16 halves) pass.
TEST(FOpeningChart, OpeningCallsAndPaths)
{
    // This card and the next differ only in the five-card major switch and are tried on the same
    // hand, so a change of call between 1NT and 1S can come from nothing else.
    const sAgreements kMajorIn1NT{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_ON}}};
    const sAgreements kNoMajorIn1NT{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {ALLOW_FIVE_CARD_MAJOR_1NT, IS_OFF}}};
    // No notrump range is set here, so the card's default applies. The 26 HCP hand stops at the
    // sixth node with 3NT on this card; with Benjamin added it goes on past that node and opens
    // 2D.
    const sAgreements kNoGambling{{{THREE_NT_OPENING, BALANCED_25_PLUS_HCP}}};
    const sAgreements kNoGamblingBenjamin{{{THREE_NT_OPENING, BALANCED_25_PLUS_HCP}, {TWO_LEVEL_OPENINGS, BENJAMIN}}};
    // Columns: label, hand as spades.hearts.diamonds.clubs, seat counted from 0 (3 is the fourth
    // seat), agreements, vulnerability, expected call, expected path. A node added to or taken out
    // of the walk shifts the letters of every path that runs through it.
    const sOpeningCase cases[] = {
        {"1NT", "AQ2.K32.K32.K432", 0, kForumD, kNone, ONE_NOTRUMP, "nny"},
        {"1NT with a five-card major", "AQ432.K32.K2.KJ2", 0, kMajorIn1NT, kNone, ONE_NOTRUMP, "nny"},
        {"five-card major kept out of 1NT", "AQ432.K32.K2.KJ2", 0, kNoMajorIn1NT, kNone, ONE_SPADE,
         kStrongTwosOneLevel},
        {"balanced 26 HCP", "AKQ2.AK2.AQ2.KJ2", 0, kNoGambling, kNone, THREE_NOTRUMPS, "nnnnny"},
        {"balanced 26 HCP, Benjamin", "AKQ2.AK2.AQ2.KJ2", 0, kNoGamblingBenjamin, kNone, TWO_DIAMONDS,
         "nnnnnnnnyy"},
        // Benjamin with a 20-21 2NT.
        {"Benjamin, 4-3-3-3, 24 HCP", "AK32.AK2.AQ2.KJ2", 0, kBenjamin, kNone, TWO_DIAMONDS, "nnnnnnnnyy"},
        {"Benjamin, 4-3-3-3, 23 HCP", "AK32.AK2.AQ2.K32", 0, kBenjamin, kNone, TWO_CLUBS, "nnnnnnnnyny"},
        {"Benjamin, 4-3-3-3, 22 HCP", "AK32.AK2.AQ2.Q32", 0, kBenjamin, kNone, TWO_CLUBS, "nnnnnnnnyny"},
        {"Benjamin, 2NT", "AK32.AK2.KJ2.Q32", 0, kBenjamin, kNone, TWO_NOTRUMPS, "nnny"},
        {"Benjamin weak 2H", "32.KQJ432.32.432", 0, kBenjamin, kNone, TWO_HEARTS, "nnnnnnnnynnnny"},
        // Weak twos.
        {"weak twos, 4-3-3-3, 22 HCP", "AK32.AK2.AQ2.Q32", 0, kWeakTwos, kNone, TWO_CLUBS, "nnnnnnnyy"},
        {"weak 2H", "32.KQJ432.32.432", 0, kWeakTwos, kNone, TWO_HEARTS, "nnnnnnnynnny"},
        {"weak 2H with a second five-card suit", "2.KQJ432.2.Q5432", 0, kWeakTwos, kNone, PASS, "nnnnnnnynnny"},
        {"fourth-seat 2H", "32.AKJ432.A32.32", 3, kWeakTwos, kNone, TWO_HEARTS, "nnnnnnnyny"},
        // One of a suit.
        {"five clubs and five spades", "AQ432.2.32.AKJ32", 0, kForumD, kNone, ONE_CLUB, kStrongTwosOneLevel},
        {"five spades and six hearts", "AQ432.KQ5432.2.2", 0, kForumD, kNone, ONE_HEART, kStrongTwosOneLevel},
        {"4-4 minors", "K32.Q2.AQ32.Q432", 0, kForumD, kNone, ONE_DIAMOND, kStrongTwosMinor},
        {"3-3 minors", "KJ32.Q32.AQ2.Q32", 0, kForumD, kNone, ONE_CLUB, kStrongTwosMinor},
        {"riskiness -2, 12 HCP", "AQ432.K432.Q2.J2", 0, sAgreements{{}, -2}, kNone, PASS, "nnnnnnnnnnnnnn"},
        // Preempts by playing tricks in halves.
        {"fourth seat, 18 halves", "2.2.32.AKQJT9876", 3, kCautiousNoGambling, kNone, THREE_CLUBS, "nnnnnnnnnnnnnyy"},
        {"fourth seat, 16 halves", "2.32.32.AKQJT987", 3, kCautiousNoGambling, kNone, PASS, "nnnnnnnnnnnnnyy"},
        {"gambling 3NT", "32.432.2.AKQ9876", 0, kForumD, kNone, THREE_NOTRUMPS, "nnnny"},
        {"gambling 3NT refused with 15 HCP", "Q.QJ.J32.AKQ9876", 0, kForumD, kNone, ONE_CLUB, kStrongTwosMinor},
    };
    ExpectOpenings(cases, FORUM_D, "FOpening");
}

// These rows hold no hand. A seat, a card, a vulnerability and a call go in, and the function at
// the end of the row checks the meaning that comes back.
TEST(FOpeningChart, WhatOpeningCallsShow)
{
    // Builds the check for a pass from its two upper limits. They are captured by value because
    // the returned function outlives this call.
    auto passLimits = [](int hcp, int tp) {
        return [hcp, tp](CCallInfo const& info) {
            // The fatal assertion comes first, so that an empty list ends the check before element
            // 0 is read.
            ASSERT_EQ(info.m_alternatives.size(), 1u);
            EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, hcp);
            EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, tp);
            // A pass must not be typed as an opening bid.
            EXPECT_EQ(info.m_type, TYPE_NONE);
        };
    };
    const sAgreements kNoGambling{{{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {THREE_NT_OPENING, BALANCED_25_PLUS_HCP}}};
    const sMeaningCase cases[] = {
        // The pass by the opening riskiness and the seat.
        {"pass, riskiness 2, third seat", 2, sAgreements{{}, 2}, kNone, PASS, passLimits(9, 12)},
        {"pass, riskiness 2, first seat", 0, sAgreements{{}, 2}, kNone, PASS, passLimits(10, 12)},
        {"pass, riskiness 0, third seat", 2, kForumD, kNone, PASS, passLimits(10, 12)},
        {"pass, riskiness 1, second seat", 1, sAgreements{{}, 1}, kNone, PASS, passLimits(11, 12)},
        {"pass, riskiness -1", 0, sAgreements{{}, -1}, kNone, PASS, passLimits(12, 13)},
        {"pass, riskiness -2: no total-point limit of its own", 0, sAgreements{{}, -2}, kNone, PASS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 12);
             // Riskiness -1 caps the total points at 13, so anything above 13 shows that this
             // limit was not applied at -2.
             EXPECT_GT(info.m_alternatives[0].m_TP.m_max, 13);
         }},
        {"1NT, 15-17", 0, kForumD, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             // The extra parentheses keep the comma inside the braces from splitting the macro's
             // arguments.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{15, 17}));
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{15, 18}));
             EXPECT_EQ(info.m_announcement, 1);
         }},
        {"1S, riskiness -1, third seat", 2, sAgreements{{}, -1}, kNone, ONE_SPADE,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{11, 22}));
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 5);
         }},
        {"1C", 0, kForumD, kNone, ONE_CLUB,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             // The second alternative is the short club: three or four clubs with at most three
             // diamonds. It agrees with the calls above, where 3-3 in the minors opens 1C and 4-4
             // opens 1D.
             EXPECT_EQ(info.m_alternatives[1].m_length[CLUBS], (sRange{3, 4}));
             EXPECT_EQ(info.m_alternatives[1].m_length[DIAMONDS].m_max, 3);
         }},
        {"gambling 3NT", 0, kForumD, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 1u);
             // The top of 14 matches the hand above that holds the same clubs with 15 HCP and
             // opens 1C instead.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{8, 14}));
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 14);
             // The bid promises a long minor without saying which, so no suit may be marked as
             // shown.
             EXPECT_EQ(info.m_alternatives[0].mGetNumSuitsShown(), 0);
             EXPECT_EQ(info.m_type, TYPE_GAMBLING_3NT);
         }},
        {"balanced 3NT", 0, kNoGambling, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{25, 27}));
             EXPECT_EQ(info.m_alternatives[0].m_balanced, KNOWLEDGE_YES);
         }},
        {"Benjamin 2C", 0, kBenjamin, kNone, TWO_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 22);
             EXPECT_TRUE(info.m_forcing);
             // 2C forces without forcing to game; 2D, checked next, is the game force.
             EXPECT_FALSE(info.m_gameForcing);
             EXPECT_TRUE(info.m_alert);
         }},
        {"Benjamin 2D", 0, kBenjamin, kNone, TWO_DIAMONDS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 23);
             EXPECT_TRUE(info.m_gameForcing);
         }},
        {"strong 2H", 0, kForumD, kNone, TWO_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 17);
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 22);
             EXPECT_EQ(info.m_convention, 43);
         }},
        {"weak 2H, riskiness -2", 1, sAgreements{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 0, -2}, kNone, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{4, 10})); }},
        {"weak 2H, riskiness -1", 1, sAgreements{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, 0, -1}, kNone, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{5, 10})); }},
        {"weak 2H, riskiness 1 in third seat, read as it stands", 2,
         sAgreements{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}, -1, 1}, kNone, TWO_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{5, 11})); }},
        {"weak 2S, fourth seat", 3, kWeakTwos, kNone, TWO_SPADES,
         [](CCallInfo const& info) {
             // In fourth seat the two-bid is no longer weak. The fourth-seat 2H hand in the calls
             // table has 12 HCP, inside this range.
             EXPECT_EQ(info.m_alternatives[0].m_HCP, (sRange{11, 14}));
             EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 16);
         }},
        {"3H, unfavourable", 0, kForumD, kWe, THREE_HEARTS,
         [](CCallInfo const& info) {
             // Playing tricks are counted in halves: 14 is seven tricks, and the 18 wanted in
             // fourth seat is nine.
             EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 14);
             EXPECT_EQ(info.m_alternatives[0].m_TP, (sRange{7, 12}));
         }},
        {"3H, fourth seat", 3, kForumD, kNone, THREE_HEARTS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 18); }},
        {"4NT", 0, kForumD, kNone, FOUR_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_ACE_ASK);
             EXPECT_EQ(info.m_convention, 27);
         }},
        {"6C, fourth seat", 3, kForumD, kNone, SIX_CLUBS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 22); }},
        {"6C, first seat", 0, kForumD, kNone, SIX_CLUBS,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_PTX2.m_min, 24); }},
    };
    ExpectMeanings(cases, FORUM_D);
}

}  // namespace
