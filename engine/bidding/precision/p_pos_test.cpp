// The opener's rebid after a positive response to the strong club: which
// auctions the module takes, the calls of its walk through the real chooser
// and critic, and what its rebids show.
#include "engine/bidding/precision/p_pos.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/precision/precision_test_fixture.h"
#include "engine/bidding/precision/precision_common.h"

namespace {

// Checks the opener's rebid from three sides: which auctions the module accepts, which call a
// given hand leads to, and what a call is explained as. Most cases sit in tables handed to the
// fixture's helpers, each giving an auction, our card and the expected result. In the path strings
// each letter is one yes or no answer of the walk; the uncontested cases begin with n and the
// contested ones with y. Reordering the questions therefore breaks paths even where the final
// calls stay the same.
const tSlotValues kRange15 = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {GAMMA_TRUMP_ASK, IS_OFF}};
// Differs from the card above only in the trump ask, so a raise that changes between the two does
// so because of that slot.
const tSlotValues kGamma = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {GAMMA_TRUMP_ASK, IS_ON}};

// Four calls bring the turn back to the opener: 1C, a pass, the response and a pass. Auctions in
// which an opponent acts are spelled out in the tests.
std::vector<sRespCall> Uncontested(int response) { return {Strong1C(), kP, Positive(response), kP}; }

}  // namespace

// Each auction in the table is tried with the same 20-point 4-3-3-3 hand, so only the calls and
// the seat to act can change the answer. With 1C in third seat, six calls bring the turn to the
// opener again. With 1C in first seat, six calls bring it to the responder, and the module must
// refuse.
TEST(PPosSuitability, OwnStrongClubAndAPositiveSuitResponse)
{
    // The same 1C bid, but without the type of a strong opening; its refusal shows that the bid
    // alone is not enough.
    const sRespCall opening1C{ONE_CLUB, TYPE_NONE};
    // Marks are created anew for each situation, so nothing noted in one case can reach the next.
    const auto test = [](CBiddingSituation const& situation) {
        CTestMarks marks;
        return CPPosInterpSituation(situation).mSuitable(marks);
    };
    ExpectSuitability<sPrecisionStory>(
        {
            {"1C-1H", Uncontested(ONE_HEART), true},
            {"1C-2D", Uncontested(TWO_DIAMONDS), true},
            {"1C-(1S)-2C-(2S): opponents are not tested",
             {Strong1C(), Typed(ONE_SPADE, 20), Positive(TWO_CLUBS), Typed(TWO_SPADES, 3)}, true},
            {"1C-1NT", Uncontested(ONE_NOTRUMP), false},
            {"1C-2H", Uncontested(TWO_HEARTS), false},
            {"1C-1D", Uncontested(ONE_DIAMOND), false},
            {"1C without the opening type", {opening1C, kP, Positive(ONE_HEART), kP}, false},
            {"1C in third seat", {kP, kP, Strong1C(), kP, Positive(ONE_HEART), kP}, true},
            {"partner's 1C", {Strong1C(), kP, Positive(ONE_HEART), kP, Typed(TWO_HEARTS, 0), kP}, false},
        },
        "AK43.KQ4.AJ4.K43", test);
    // Repeats the first accepted auction and hand with another system on the opening side's card,
    // so a refusal can only come from the card. The card is changed before the hand is analysed.
    sPrecisionStory other(Uncontested(ONE_HEART));
    other.table.m_profiles[NORTH_SOUTH].m_conventionCard.mResetToRequiredConventionsForSystem(SAYC);
    EXPECT_FALSE(test(other.table.mAnalysed("AK43.KQ4.AJ4.K43")));
}

TEST(PPosCompute, UncontestedRebids)
{
    // The 5-3-3-2 hand with five spades answers n to the second question and bids its suit, not
    // notrump. With the trump ask on, the spade raise is settled at the third question; the
    // diamond raise without it comes only after the fourth has ruled out a five-card suit.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            // Notrump by strength: the 15-17 card puts the line at 20.
            {"balanced 18: 1NT", Uncontested(ONE_HEART), kRange15, "AQ4.KJ3.KJ52.A43", ONE_NOTRUMP, "ny"},
            {"balanced 21: 2NT", Uncontested(ONE_HEART), kRange15, "AQ4.KQ3.AQ52.A43", TWO_NOTRUMPS, "ny"},
            {"balanced 25: 3NT", Uncontested(ONE_HEART), kRange15, "AK4.KQ3.AKQ2.A43", THREE_NOTRUMPS, "ny"},
            {"balanced 19 over 2C: the cheapest notrump is 2NT", Uncontested(TWO_CLUBS), kRange15,
             "AQ4.KJ3.KQ52.A43", TWO_NOTRUMPS, "ny"},
            {"12-14 card: 20 HCP is above the line of 18, still 2NT", Uncontested(ONE_SPADE),
             {{ONE_NT_OPENING_RANGE, ONE_NT_13_15}}, "AQ4.KJ3.AQ52.A43", TWO_NOTRUMPS, "ny"},
            // Notrump shape comes before support.
            {"four hearts in notrump shape: notrump, not a raise", Uncontested(ONE_HEART), kRange15,
             "AQ4.KJ43.KJ5.A43", ONE_NOTRUMP, "ny"},
            {"four spades and a singleton: raise", Uncontested(ONE_SPADE), kGamma, "KQ84.A842.AQ84.4", TWO_SPADES,
             "nny"},
            {"own five-card suit", Uncontested(ONE_HEART), kRange15, "AKJ84.A4.KQ4.Q42", ONE_SPADE, "nnny"},
            {"four diamonds and a singleton, no five-card suit: 3D", Uncontested(TWO_DIAMONDS), kRange15,
             "AK84.A.KQ84.Q842", THREE_DIAMONDS, "nnnny"},
            {"4-4-4-1 short in partner's suit: the cheapest bid in the higher four-card suit",
             Uncontested(ONE_HEART), kRange15, "AK84.4.KQ84.AQ84", ONE_SPADE, "nnnnn"},
            {"six clubs opposite 2D: 3C", Uncontested(TWO_DIAMONDS), kRange15, "A4.AK4.K4.AQJ842", THREE_CLUBS,
             "nnny"},
        },
        "PPos");
}

TEST(PPosCompute, RebidsInCompetition)
{
    // The fourth call belongs to the right-hand opponent. After an overcall there, the opener's
    // pass cannot end the auction, because partner still gets a turn.
    const std::vector<sRespCall> overcall2C = {Strong1C(), kP, Positive(ONE_HEART), Typed(TWO_CLUBS, 20)};
    // Here the right-hand opponent has passed, so a pass by the opener could be followed by the
    // third one and end the auction below game. The hands without a good bid therefore make a
    // cue-bid.
    const std::vector<sRespCall> lhoSpades = {Strong1C(), Typed(ONE_SPADE, 20), Positive(TWO_DIAMONDS), kP};
    const std::vector<sRespCall> lhoDoubled = {Strong1C(), Typed(DBL, 24), Positive(ONE_HEART), kP};
    // The path alone does not fix the call: the three hands without a club stopper all end at yyn,
    // yet they double, pass or bid 2D. With four spades and four diamonds both unbid suits are
    // held and the hand doubles; with 4-2-3-4 shape only spades are, and it passes.
    ExpectPrecisionCalls<sPrecisionStory>(
        {
            {"stopper and three hearts: raise", overcall2C, kRange15, "AQ4.K43.KJ5.KJ43", TWO_HEARTS, "yyy"},
            {"stopper without three hearts: notrump", overcall2C, kRange15, "AQ43.K4.KJ5.KJ43", TWO_NOTRUMPS,
             "yyy"},
            {"no club stopper, both unbid suits: double", overcall2C, kRange15, "AQ43.K4.AKJ5.543", DBL, "yyn"},
            {"no club stopper, one unbid four-card suit: pass", overcall2C, kRange15, "AQ43.K4.AKJ.5432", PASS,
             "yyn"},
            {"no club stopper, five diamonds: 2D", overcall2C, kRange15, "AQ4.K4.AKJ54.543", TWO_DIAMONDS, "yyn"},
            {"unbalanced with five spades over 2C", overcall2C, kRange15, "AKJ84.4.KQ84.A42", TWO_SPADES, "yn"},
            // Only the left-hand opponent called: cue-bid his suit.
            {"nothing to show after 1S: 2S", lhoSpades, kRange15, "AK84.AQ84.4.KQ84", TWO_SPADES, "yn"},
            {"nothing to show after a double: 2D", lhoDoubled, kRange15, "AK84.4.KQ84.AQ84", TWO_DIAMONDS, "yn"},
            {"balanced over the double: no suit to stop, notrump", lhoDoubled, kRange15, "AQ43.K4.KJ5.KJ43",
             ONE_NOTRUMP, "yyy"},
        },
        "PPos");
}

// Where the right-hand opponent doubled partner's response no double is
// allowed: the walk itself passes instead of leaving a double to the critic.
TEST(PPosCompute, NoDoubleWhereDoublingIsNotAllowed)
{
    // Partner's 1H has just been doubled by the opponents, so the opener may redouble but not
    // double.
    const std::vector<sRespCall> doubled = {Strong1C(), Typed(ONE_DIAMOND, 20), Positive(ONE_HEART),
                                            Typed(DBL, 24)};
    struct sCase {
        const char* what;
        const char* hand;
        const char* path;
    } const cases[] = {
        {"balanced, no diamond stopper, both unbid four-card suits", "AQ43.K4.432.AKJ4", "yyn"},
        {"unbalanced with nothing to show", "AK84.4.KQ84.AQ84", "yn"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionStory auction(doubled, kRange15);
        CBiddingSituation situation = auction.table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string path;
        // The walk is run on its own first. If only the final choice were checked, a double
        // replaced later by a pass would go unnoticed.
        EXPECT_EQ(CPPosComputeSituation(situation).mCompute(marks, true, path), PASS);
        EXPECT_EQ(path, c.path);
        // The same hand then goes through the whole choice, which must also credit the pass to
        // this chart and not to a fallback.
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, PASS);
        EXPECT_EQ(choice.chart, "PPos");
    }
}

TEST(PPosExplain, WhatTheRebidsShow)
{
    using namespace precision;
    // One contested auction serves all the competitive cases. The support case uses the card with
    // the trump ask on and still expects no codes, because the contested branch does not look at
    // that slot.
    const std::vector<sRespCall> overcall1D = {Strong1C(), Typed(ONE_DIAMOND, 20), Positive(ONE_HEART), kP};
    // With a 1NT opening from 15, the jump to 2NT starts at 21. A 2NT opening from 22 does not
    // collide with that, so the range ends one below its upper limit: 24 - 1 = 23.
    const tSlotValues twoNT22 = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_NT_OPENING_RANGE, TWO_NT_22_24}};
    // Now the 2NT opening itself starts at 21, so the rebid must lie above it: from 23 + 1 = 24 up
    // to 24, a single value.
    const tSlotValues twoNT21 = {{ONE_NT_OPENING_RANGE, ONE_NT_15_17}, {TWO_NT_OPENING_RANGE, TWO_NT_21_23}};
    ExpectViewExplanations<CPPosInterpSituation>(
        {
            {"1NT over 1H, 15-17 card: 18-20", Uncontested(ONE_HEART), kRange15, ONE_NOTRUMP, 0, 0, false,
             [](CMeaning const& m) {
                 // The notrump is at the level of the response, and a lower limit of 15 gives 18
                 // to 20. The same range is set for total points.
                 EXPECT_EQ(m.m_HCP, (sRange{18, 20}));
                 EXPECT_EQ(m.m_TP, (sRange{18, 20}));
                 EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
                 EXPECT_EQ(m.m_length[SPADES], (sRange{2, 5}));
             }},
            {"2NT over 2C reaches 24, as the walk bids it", Uncontested(TWO_CLUBS), kRange15, TWO_NOTRUMPS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{18, 24})); }},
            {"2NT over 1H, 2NT opening 22-24: 21-23", Uncontested(ONE_HEART), twoNT22, TWO_NOTRUMPS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{21, 23})); }},
            {"2NT over 1H, 2NT opening from 21: above its range", Uncontested(ONE_HEART), twoNT21, TWO_NOTRUMPS, 0, 0,
             false, [](CMeaning const& m) { EXPECT_EQ(m.m_HCP, (sRange{24, 24})); }},
            {"3NT: 25 or more", Uncontested(ONE_SPADE), kRange15, THREE_NOTRUMPS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_HCP.m_min, 25); }},
            {"raise with the trump ask", Uncontested(ONE_SPADE), kGamma, TWO_SPADES, TYPE_GAMMA_TRUMP_ASK,
             CONVENTION_GAMMA_TRUMP_ASK, true, [](CMeaning const& m) { EXPECT_EQ(m.m_length[SPADES].m_min, 4); }},
            {"minor raise with the trump ask", Uncontested(TWO_CLUBS), kGamma, THREE_CLUBS, TYPE_GAMMA_TRUMP_ASK,
             CONVENTION_GAMMA_TRUMP_ASK, true, [](CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 4); }},
            {"plain major raise: three cards", Uncontested(ONE_HEART), kRange15, TWO_HEARTS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_min, 3); }},
            {"plain minor raise: four cards", Uncontested(TWO_DIAMONDS), kRange15, THREE_DIAMONDS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_length[DIAMONDS].m_min, 4); }},
            {"own suit over a major", Uncontested(ONE_HEART), kRange15, ONE_SPADE, 0, 0, false,
             [](CMeaning const& m) {
                 EXPECT_EQ(m.m_length[SPADES].m_min, 5);
                 // The upper limit is there because partner's suit is a major: with four hearts
                 // the opener would have raised. Over a minor the uncontested branch sets no such
                 // limit.
                 EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
             }},
            {"own suit over a minor says nothing of it", Uncontested(TWO_CLUBS), kRange15, TWO_HEARTS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_max, 13); }},
            // In competition.
            {"support: three cards", overcall1D, kGamma, TWO_HEARTS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS].m_min, 3); }},
            {"the opponent's suit: shown, nothing more", overcall1D, kRange15, TWO_DIAMONDS, 0, 0, false,
             [](CMeaning const& m) {
                 EXPECT_TRUE(m.m_strainShown[DIAMONDS]);
                 // The full range 0 to 13 proves that a bid in their suit promises no cards in it,
                 // although the strain is marked as shown.
                 EXPECT_EQ(m.m_length[DIAMONDS], (sRange{0, 13}));
             }},
            {"a new suit: five cards, at most three of partner's", overcall1D, kRange15, ONE_SPADE, 0, 0, false,
             [](CMeaning const& m) {
                 EXPECT_EQ(m.m_length[SPADES].m_min, 5);
                 // In competition the limit applies to any suit of partner's, major or minor.
                 EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
             }},
            {"notrump: the shape, no range", overcall1D, kRange15, ONE_NOTRUMP, 0, 0, false,
             [](CMeaning const& m) {
                 EXPECT_EQ(m.m_length[CLUBS], (sRange{2, 5}));
                 // The point range is worked out only in the uncontested branch, so here the upper
                 // limit must stay at its widest.
                 EXPECT_EQ(m.m_HCP.m_max, CMeaning::m_maxPossibleHCP);
             }},
            {"pass: nothing shown", overcall1D, kRange15, PASS, 0, 0, false,
             [](CMeaning const& m) { EXPECT_FALSE(m.m_strainShown[HEARTS]); }},
        },
        true);
}

// Random hands over every response, with and without interference: the walk
// names a legal call of its own, and every legal call is explained.
TEST(PPosSweep, LegalCallsAndExplanations)
{
    // The auctions leave different calls legal. After the double a redouble is possible but no
    // double; over 2NT the one-level and lower two-level bids are gone; over 7NT only pass and
    // double remain, so the walk cannot fall back on a bid.
    const std::vector<std::vector<sRespCall>> auctions = {
        Uncontested(ONE_HEART),
        Uncontested(TWO_DIAMONDS),
        {Strong1C(), Typed(ONE_DIAMOND, 20), Positive(ONE_HEART), Typed(DBL, 24)},
        {Strong1C(), Typed(DBL, 24), Positive(ONE_SPADE), Typed(TWO_NOTRUMPS, 22)},
        {Strong1C(), Typed(TWO_SPADES, 21), Positive(TWO_DIAMONDS), kP},
        {Strong1C(), kP, Positive(TWO_CLUBS), Typed(SEVEN_NOTRUMPS, 0)},
    };
    CHandSweep hands(46);
    for (auto const& calls : auctions) {
        // Every auction runs with the trump ask off and on, since that slot changes both the
        // raises and their explanation.
        for (tSlotValues const& ours : {kRange15, kGamma}) {
            sPrecisionStory auction(calls, ours);
            // The explanations are checked once per auction and card, while the walk below needs
            // many hands.
            ExpectEveryCallExplained(auction);
            ExpectLegalWalks<CPPosComputeSituation>(auction, hands, 40);
        }
    }
}
