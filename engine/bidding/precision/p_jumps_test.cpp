// The opener's rebid after a jump response to the strong club: which
// auctions the module takes, the calls of its walk through the real chooser
// and critic, and what its rebids show.
#include "engine/bidding/precision/p_jumps.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

// A weak jump: exactly six cards at the two level, seven at the three level.
sRespCall WeakJump(int call)
{
    return {call, TYPE_NONE, [call](CMeaning& m) {
                // Calls are numbered as level times 16 plus strain, so a plain comparison
                // separates the levels: 2H and 2S give 6, while 3C is already above 2S and gives
                // 7. The same numbering lets call % 16 pick the suit below.
                const int length = call <= TWO_SPADES ? 6 : 7;
                m.m_strainShown[call % 16] = true;
                // Minimum and maximum are equal, so partner's length is known exactly and the
                // joint length depends on the opener's hand alone: two spades opposite a 2S jump
                // make eight.
                m.m_length[call % 16] = {length, length};
                m.m_HCP = {3, 7};
            }};
}

// An unusual positive: a singleton in the suit bid and four cards in each other suit.
sRespCall UnusualPositive(int call)
{
    // The type matters as much as the lengths. The view tells an unusual positive from a weak jump
    // by partner's call type alone, so with TYPE_NONE the same bid would be read as a long suit.
    return {call, TYPE_UNUSUAL_POSITIVE, [call](CMeaning& m) {
                // One singleton and three four-card suits add up to 13 cards, so the story leaves
                // no length of partner's open.
                for (int suit = CLUBS; suit <= SPADES; ++suit)
                    m.m_length[suit] = suit == call % 16 ? sRange{1, 1} : sRange{4, 4};
                // The suit named is the short one, so its strain must not count as shown, the
                // reverse of WeakJump.
                m.m_strainShown[call % 16] = false;
                m.m_HCP = {8, CMeaning::m_maxPossibleHCP};
            }};
}

// Four calls bring the turn back to the opener: his 1C lies four calls back and partner's jump
// two. The suitability test and the view's look at partner's last call both rest on this spacing.
std::vector<sRespCall> Jump(int call) { return {Strong1C(), kP, WeakJump(call), kP}; }
std::vector<sRespCall> Unusual(int call) { return {Strong1C(), kP, UnusualPositive(call), kP}; }

}  // namespace

TEST(PJumpsSuitability, OwnStrongClubAndAnUncontestedJump)
{
    // The view is asked directly, without the charts, so a failing row points to the view's own
    // test of the auction.
    const auto test = [](CBiddingSituation const& situation) {
        CTestMarks marks;
        return CPJumpsInterpSituation(situation).mSuitable(marks);
    };
    // The hand is the same in all rows, so only the auction decides. 1S lies below the accepted
    // jumps and 3NT above them. In the last row the call four back is the opener's 1H, not 1C, so
    // a later 2S by partner is refused.
    ExpectSuitability<sPrecisionStory>(
        {
            {"1C-2H", Jump(TWO_HEARTS), true},
            {"1C-3S", Jump(THREE_SPADES), true},
            {"1C-3D unusual", Unusual(THREE_DIAMONDS), true},
            {"1C-3NT", {Strong1C(), kP, Typed(THREE_NOTRUMPS, 0), kP}, false},
            {"1C-1S", {Strong1C(), kP, Typed(ONE_SPADE, 2), kP}, false},
            {"an overcall of 1C", {Strong1C(), Typed(ONE_DIAMOND, 20), WeakJump(TWO_HEARTS), kP}, false},
            {"a double of 1C", {Strong1C(), Typed(DBL, 24), WeakJump(TWO_HEARTS), kP}, false},
            {"a bid over the jump", {Strong1C(), kP, WeakJump(TWO_HEARTS), Typed(TWO_SPADES, 20)}, false},
            {"the jump is partner's later call",
             {Strong1C(), kP, Typed(ONE_DIAMOND, 0), kP, Typed(ONE_HEART, 0), kP, WeakJump(TWO_SPADES), kP}, false},
        },
        "AK43.KQ4.AJ4.K43", test);
    // This repeats the auction and hand of the first accepted row and changes only the
    // partnership's card, so a refusal can come from the system alone. The card is reset before
    // mAnalysed is asked for the situation.
    sPrecisionStory other(Jump(TWO_HEARTS));
    other.table.m_profiles[NORTH_SOUTH].m_conventionCard.mResetToRequiredConventionsForSystem(SAYC);
    EXPECT_FALSE(test(other.table.mAnalysed("AK43.KQ4.AJ4.K43")));
}

TEST(PJumpsCompute, OverAWeakJump)
{
    // The last string of a row is the path, one y or n for each decision passed: unusual positive,
    // then two-level jump, then support, then the question of that branch. Several rows come in
    // pairs one card apart to pin a limit: the jack of spades for the three lifts 18 HCP to 19 and
    // turns a pass into 4S, and the jack of clubs for the four lifts 19 to 20 and turns a pass
    // into 2NT.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            // Two-level support: trump value 8 with no top spade, side value from the aces and a king.
            {"two small spades, 18 HCP, side value 5: pass", Jump(TWO_SPADES), {}, "32.AQJ4.AQJ4.KJ4", PASS, "nyy"},
            {"the same with 19 HCP: game", Jump(TWO_SPADES), {}, "J2.AQJ4.AQJ4.KJ4", FOUR_SPADES, "nyy"},
            {"trumps and controls for slam", Jump(TWO_SPADES), {}, "AK.AK54.AK54.A43", SIX_SPADES, "nyy"},
            // Two-level misfit.
            {"singleton heart, 19 HCP, five spades: pass", Jump(TWO_HEARTS), {}, "AKJ84.4.AQ43.KQ4", PASS, "nyny"},
            {"singleton heart, 20 HCP: 2NT", Jump(TWO_HEARTS), {}, "AKJ84.4.AQ43.KQJ", TWO_NOTRUMPS, "nynn"},
            {"heart void, six spades, 16 HCP: 2S", Jump(TWO_HEARTS), {}, "AKJ842..AQ43.Q43", TWO_SPADES, "nynn"},
            {"singleton heart, seven clubs, 20 HCP: 5C", Jump(TWO_HEARTS), {}, "AK4.4.A4.AKQ8432", FIVE_CLUBS,
             "nynn"},
            // Three-level jumps.
            {"two hearts, 22 HCP, short of slam values: 4H", Jump(THREE_HEARTS), {}, "KQ4.A4.AKQ4.A432",
             FOUR_HEARTS, "nnyy"},
            {"two hearts with side aces and kings: 6H", Jump(THREE_HEARTS), {}, "AK4.A4.AKQ4.A432", SIX_HEARTS,
             "nnyy"},
            {"AK of diamonds, side value 12, four stoppers: 7D", Jump(THREE_DIAMONDS), {}, "AK43.AK43.AK432.",
             SEVEN_DIAMONDS, "nnyn"},
            {"the same with every suit stopped: 7NT", Jump(THREE_DIAMONDS), {}, "AK4.AK4.AK.AK432", SEVEN_NOTRUMPS,
             "nnyn"},
            {"the other suits stopped, one top diamond: 3NT", Jump(THREE_DIAMONDS), {}, "KQ4.KQ4.A4.KJ432",
             THREE_NOTRUMPS, "nnyn"},
            {"singleton spade, 22 HCP: 3NT", Jump(THREE_SPADES), {}, "4.AKQ4.AK43.AQ43", THREE_NOTRUMPS, "nnn"},
            {"singleton spade, 21 HCP: pass", Jump(THREE_SPADES), {}, "4.AKQ4.AK43.KQ43", PASS, "nnn"},
        },
        "PJumps");
}

TEST(PJumpsCompute, OverAnUnusualPositive)
{
    // Here the path starts with y, then asks for a major fit and after it a minor fit. The last
    // row holds four hearts and five clubs and still bids hearts, so the order of the two
    // questions matters. Four clubs alone do not take the minor branch: that row ends in ynn and
    // reaches 3C from the final node.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            {"AQ10x of partner's short hearts: notrump", Unusual(TWO_HEARTS), {}, "K43.AQT4.KQ3.A43", TWO_NOTRUMPS,
             "ynn"},
            {"four spades: the major fit", Unusual(TWO_HEARTS), {}, "AK43.AQ4.KQ3.A43", TWO_SPADES, "yy"},
            {"five diamonds: the minor fit", Unusual(TWO_HEARTS), {}, "AK4.A4.KQ432.AQ4", THREE_DIAMONDS, "yny"},
            {"small hearts, four clubs: 3C", Unusual(TWO_HEARTS), {}, "AK4.432.AQ4.KQ43", THREE_CLUBS, "ynn"},
            {"short spades at the three level: hearts fit", Unusual(THREE_DIAMONDS), {}, "AK4.AQ43.4.KQ432",
             THREE_HEARTS, "yy"},
        },
        "PJumps");
}

TEST(PJumpsExplain, WhatTheRebidsShow)
{
    ExpectViewExplanations<CPJumpsInterpSituation>({
        {"3S over 2S: a fit, 18-21", Jump(TWO_SPADES), {}, THREE_SPADES, 0, 0, false,
         [](CMeaning const& m) {
             // Two cards are enough for a fit, as partner's six make eight.
             EXPECT_EQ(m.m_length[SPADES].m_min, 2);
             EXPECT_EQ(m.m_HCP, (sRange{18, 21}));
             // Total points sit one above the high-card range at both ends, so the two ranges are
             // checked separately.
             EXPECT_EQ(m.m_TP, (sRange{19, 22}));
         }},
        {"4S over 2S: 22-27", Jump(TWO_SPADES), {}, FOUR_SPADES, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{22, 27})); }},
        {"2NT over 2S: short spades, 20-21", Jump(TWO_SPADES), {}, TWO_NOTRUMPS, 0, 0, false,
         [](CMeaning const& m) {
             // The notrump rebid limits the length in partner's suit, where a raise sets a
             // minimum; a doubleton is allowed by both.
             EXPECT_EQ(m.m_length[SPADES].m_max, 2);
             EXPECT_EQ(m.m_HCP, (sRange{20, 21}));
             EXPECT_EQ(m.m_TP, (sRange{20, 22}));
         }},
        {"3NT over 2H: 22-28", Jump(TWO_HEARTS), {}, THREE_NOTRUMPS, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{22, 28})); }},
        {"a new suit over 2H: six cards", Jump(TWO_HEARTS), {}, THREE_CLUBS, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 6); }},
        {"4H over 3H: 21-26", Jump(THREE_HEARTS), {}, FOUR_HEARTS, 0, 0, false,
         [](CMeaning const& m) {
             EXPECT_EQ(m.m_HCP, (sRange{21, 26}));
             // Only the lower end differs from the HCP range, 22 against 21.
             EXPECT_EQ(m.m_TP, (sRange{22, 26}));
         }},
        {"4C over 3C: 19-21", Jump(THREE_CLUBS), {}, FOUR_CLUBS, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{19, 21})); }},
        {"a new suit over 3C: seven cards, at most one club", Jump(THREE_CLUBS), {}, THREE_HEARTS, 0, 0, false,
         [](CMeaning const& m) {
             EXPECT_EQ(m.m_length[HEARTS].m_min, 7);
             // The shortness is promised only over a three-level jump; a new suit over a two-level
             // jump leaves partner's suit open.
             EXPECT_EQ(m.m_length[CLUBS].m_max, 1);
         }},
        {"notrump over an unusual positive: partner's short suit held", Unusual(TWO_HEARTS), {}, TWO_NOTRUMPS,
         TYPE_NOTRUMP, 0, false, [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_min, 4); }},
        {"a minor over an unusual positive: no four-card major", Unusual(TWO_HEARTS), {}, THREE_CLUBS, 0, 0, false,
         [](CMeaning const& m) {
             EXPECT_EQ(m.m_length[CLUBS].m_min, 4);
             // Both majors are capped because a four-card major would have been a fit with
             // partner's four and bid first.
             EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
             EXPECT_EQ(m.m_length[SPADES].m_max, 3);
         }},
        {"a major over an unusual positive: four cards", Unusual(TWO_HEARTS), {}, TWO_SPADES, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES].m_min, 4); }},
        {"pass: nothing shown", Jump(TWO_HEARTS), {}, PASS, 0, 0, false,
         [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], (sRange{0, 13})); }},
    });
}

// Random hands over every kind of jump: the walk names a legal call, and
// every legal call is explained; partner's 2NT, which is not a jump in a
// suit, reads no suit length by its strain.
TEST(PJumpsSweep, LegalCallsAndExplanations)
{
    // The list covers both levels and both kinds of jump. The 2NT auction makes the view return an
    // empty meaning before it uses the strain as a suit index.
    const std::vector<std::vector<sRespCall>> auctions = {
        Jump(TWO_HEARTS),        Jump(TWO_SPADES),           Jump(THREE_CLUBS),
        Jump(THREE_SPADES),      Unusual(TWO_SPADES),        Unusual(THREE_CLUBS),
        {Strong1C(), kP, Typed(TWO_NOTRUMPS, 0), kP},
    };
    // Declared outside the loop, so the auctions share one sweep instead of each starting its own.
    CHandSweep hands(105);
    for (auto const& calls : auctions) {
        sPrecisionStory auction(calls);
        ExpectEveryCallExplained(auction);
        ExpectLegalWalks<CPJumpsComputeSituation>(auction, hands, 60);
    }
}
