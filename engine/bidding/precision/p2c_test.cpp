// The responses to a Precision 2C opening and the opener's rebid: which
// auctions the module takes, the calls its nodes choose through the real
// chooser and critic, and the explanations of both partners' calls.
#include <string>
#include "engine/bidding/precision/precision_types.h"
#include <vector>

#include "engine/bidding/precision/p2c.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

const sRespCall k2C = Opening(TWO_CLUBS, 6, {11, 15});
// The type is what sends the opener to the relay branch. A plain {TWO_DIAMONDS} as the answer
// would test the natural rebids instead.
const sRespCall kRelay{TWO_DIAMONDS, TYPE_PRECISION_2D_RELAY};

// The responder after 2C and the right-hand opponent's call.
std::vector<sRespCall> Respond(int rho = PASS) { return {k2C, {rho}}; }
// The opener after responder's answer, both opponents passing.
std::vector<sRespCall> Rebid(sRespCall answer) { return {k2C, {PASS}, answer, {PASS}}; }

// The string at the end of a case is the expected path, one letter for each decision and none for
// the final node: y when the condition held, n when it did not. The first letter is y for the
// responder and n for the opener. "yny" is thus the responder, no interference, at most 7 HCP. A
// new or moved node changes the strings of all cases that pass it.
void ExpectCalls(std::vector<sPrecisionCase> const& cases) { ExpectPrecisionCalls(cases, "P2C"); }

}  // namespace

TEST(P2CSuitability, ResponderAndUncontestedRebidOnly)
{
    // One hand serves all the cases, so a different result can only come from the auction or the
    // system.
    ExpectSuitability(
        {
            {"the responder", Respond(), PRECISION, true},
            {"the responder over an overcall", Respond(THREE_SPADES), PRECISION, true},
            {"another system", Respond(), STANDARD_AMERICAN, false},
            {"2C that is no opening", {{PASS}, {TWO_CLUBS}}, PRECISION, false},
            {"the opener after the relay", Rebid(kRelay), PRECISION, true},
            {"the opener after 2C was doubled", {k2C, {DBL}, {TWO_HEARTS}, {PASS}}, PRECISION, false},
            {"the opener when RHO bid over the answer", {k2C, {PASS}, {TWO_HEARTS}, {TWO_SPADES}}, PRECISION, false},
            {"the responder's second turn", {k2C, {PASS}, {TWO_HEARTS}, {PASS}, {PASS}, {PASS}}, PRECISION, false},
        },
        "K842.Q842.J4.432", ViewSuitable<CP2CInterpSituation>);
}

// The cases sit on both sides of the limits in the chart. The hands with 8, 9 and 10 HCP differ by
// one step in a single honour each time, yet they give 3C, a pass and the relay, because the club
// raise ends at 8 and the next rule starts at 10.
TEST(P2CResponder, Uncontested)
{
    ExpectCalls({
        {"weak, three clubs", Respond(), "K842.Q842.J4.432", THREE_CLUBS, "yny"},
        {"exactly 7 HCP is still weak", Respond(), "K842.Q842.Q4.432", THREE_CLUBS, "yny"},
        {"weak, two clubs", Respond(), "K842.Q842.J42.32", PASS, "yny"},
        {"weak, five clubs", Respond(), "842.Q842.4.K8432", FOUR_CLUBS, "yny"},
        {"weak, six clubs", Respond(), "842.Q84.4.K86432", FIVE_CLUBS, "yny"},
        {"five-five in the majors: the longer major is spades", Respond(), "KQ842.KJ842.4.32", TWO_SPADES,
         "ynnnyy"},
        {"8 HCP and three clubs", Respond(), "K842.Q842.Q4.J32", THREE_CLUBS, "ynnnyny"},
        {"9 HCP without a five-card major", Respond(), "K842.Q842.K4.J32", PASS, "ynnnynnn"},
        {"10 HCP and a four-card major: the relay", Respond(), "K842.Q842.K4.Q32", TWO_DIAMONDS, "ynnnynnyy"},
        {"11 HCP balanced without a major", Respond(), "K84.Q84.KJ42.Q32", TWO_NOTRUMPS, "ynnnynnyn"},
        {"13 HCP and six hearts", Respond(), "K4.AKJ842.Q42.32", THREE_HEARTS, "ynnyy"},
        {"six clubs is no three-level suit: on to the relay", Respond(), "K4.AQ4.K4.Q86432", TWO_DIAMONDS,
         "ynnynnn"},
        {"game values and a four-card major", Respond(), "AQ42.K4.K42.Q432", TWO_DIAMONDS, "ynnyny"},
        {"game values, long clubs and a singleton: the splinter", Respond(), "A42.K4.A.KJ86432", FOUR_DIAMONDS,
         "ynnynny"},
        {"game values balanced: 3NT", Respond(), "A84.K84.KJ42.Q32", THREE_NOTRUMPS, "ynnynnn"},
    });
}

// The paths show the detour into the uncontested nodes. For 9 HCP over a double, "yyyy" leads to
// the double node, the next n declines the redouble, and "nnynnn" is the same tail as for an
// uncontested 9 HCP hand without a five-card major.
TEST(P2CResponder, OverADoubleOrTwoDiamonds)
{
    ExpectCalls({
        {"10 HCP, 3-3-3-4: redouble", Respond(DBL), "K84.Q84.K84.Q842", REDOUBLE, "yyyyy"},
        {"9 HCP: as without the double", Respond(DBL), "K84.Q84.K84.J842", PASS, "yyyynnnynnn"},
        {"over 2D the relay becomes a double", Respond(TWO_DIAMONDS), "AQ42.K4.K42.Q432", DBL, "yyynynyny"},
        {"over 2D a weak hand answers as without it", Respond(TWO_DIAMONDS), "K842.Q842.J4.432", THREE_CLUBS,
         "yyynyy"},
    });
}

// Overcalls of 2H and 2S all end in one node with the path "yyynn", and higher ones in another
// with "yyn". The path cannot tell which rule fired inside mLowInterferenceCall or
// mHighInterferenceCall; only the expected call can.
TEST(P2CResponder, OverAnOvercall)
{
    ExpectCalls({
        {"over 2H, weak with three clubs", Respond(TWO_HEARTS), "K84.842.Q842.J42", THREE_CLUBS, "yyynn"},
        {"over 2H, both other suits: double", Respond(TWO_HEARTS), "AQ42.84.KJ42.Q42", DBL, "yyynn"},
        {"over 2H, a heart stopper and game values", Respond(TWO_HEARTS), "Q42.AQ4.KJ42.Q42", THREE_NOTRUMPS,
         "yyynn"},
        {"over 2S, six hearts", Respond(TWO_SPADES), "4.AKJ842.KQ4.J42", THREE_HEARTS, "yyynn"},
        {"over 2NT, values: double first", Respond(TWO_NOTRUMPS), "AQ42.K4.KJ42.Q42", DBL, "yyn"},
        {"over 3S, six hearts", Respond(THREE_SPADES), "4.AKJ842.KQ4.J42", FOUR_HEARTS, "yyn"},
        {"over 3S, weak with five clubs", Respond(THREE_SPADES), "8432.Q84.4.K8432", FOUR_CLUBS, "yyn"},
        // 5C is no longer a bid over 5D: the double is what is left.
        {"over 5D, four clubs and values", Respond(FIVE_DIAMONDS), "K842.A84.4.KQ842", DBL, "yyn"},
    });
}

// The two hands with Q42.42 and Q4.J42 in the red suits are one jack apart, 12 against 13 HCP,
// which moves the rebid from 3C to 2NT. The last hand keeps 13 HCP but has four diamonds and bids
// 3D.
TEST(P2COpener, AfterTheRelay)
{
    ExpectCalls({
        {"four hearts and four spades", Rebid(kRelay), "KQ42.AJ42.-.KJ842", TWO_HEARTS, "nyy"},
        {"four spades", Rebid(kRelay), "KQ42.J4.4.AQJ842", TWO_SPADES, "nyy"},
        {"no major, 12 HCP", Rebid(kRelay), "K4.Q42.42.AQJ842", THREE_CLUBS, "nyn"},
        {"no major, 13 HCP, three diamonds", Rebid(kRelay), "K4.Q4.J42.AQJ842", TWO_NOTRUMPS, "nyn"},
        {"no major, 13 HCP, four diamonds", Rebid(kRelay), "K4.4.KJ42.AQ8742", THREE_DIAMONDS, "nyn"},
    });
}

// The number of leading n letters shows how far down the chain an answer is handled: 2H after
// three, clubs and 3NT after four, 2NT after five, support for a major after six. Seven n letters
// mean that mOtherAnswerCall made the choice.
TEST(P2COpener, AfterANaturalAnswer)
{
    const auto twoHearts = Rebid({TWO_HEARTS});
    const auto twoNotrump = Rebid({TWO_NOTRUMPS});
    const auto threeHearts = Rebid({THREE_HEARTS});
    ExpectCalls({
        {"2H: three hearts, a minimum", twoHearts, "84.Q42.K4.AQ8742", PASS, "nnny"},
        {"2H: three hearts and a maximum", twoHearts, "84.KQ4.K4.AQJ742", THREE_HEARTS, "nnny"},
        {"2H: short hearts, four spades and a maximum", twoHearts, "KQ42.4.K4.AQJ742", TWO_SPADES, "nnny"},
        {"2NT: 14 TP, seven clubs and a singleton", twoNotrump, "Q42.4.Q4.AQJ8742", THREE_CLUBS, "nnnnny"},
        {"2NT: a minimum without shortness", twoNotrump, "Q42.42.K42.AQJ84", PASS, "nnnnny"},
        {"3C: pass", Rebid({THREE_CLUBS}), "KQ42.AJ4.-.KJ8742", PASS, "nnnny"},
        {"3NT: pass", Rebid({THREE_NOTRUMPS}), "KQ42.AJ4.-.KJ8742", PASS, "nnnny"},
        {"3H: support, a singleton diamond and 15 TP", threeHearts, "842.KQ4.4.AKJ742", FOUR_DIAMONDS,
         "nnnnnny"},
        {"3H: support and a minimum", threeHearts, "8742.KQ4.4.Q8742", FOUR_HEARTS, "nnnnnny"},
        {"3D: both majors stopped", Rebid({THREE_DIAMONDS}), "K84.A4.42.AQJ742", THREE_NOTRUMPS, "nnnnnnn"},
        // The rules' 3NT and 4D lie below the splinter: the club game instead.
        {"4D splinter: the club game", Rebid({FOUR_DIAMONDS}), "K84.A4.42.AQJ742", FIVE_CLUBS, "nnnnnnn"},
        // Partner's 4S is a game already: stay there rather than bid below it.
        {"4S splinter with three spades: pass", Rebid({FOUR_SPADES}), "K84.A4.42.AQJ742", PASS, "nnnnnny"},
    });
}

// The raw call of every walk is legal, so that no rule relies on the
// critic to turn an impossible bid into a pass.
TEST(P2CAnyHand, TheChartsCallIsLegal)
{
    std::vector<std::vector<sRespCall>> auctions;
    // The calls are picked to enter each branch of the responder: no interference, the double, 2D,
    // the low overcalls and the high ones. Over 7NT no bid is left at all, so the chart must come
    // down to a double or a pass.
    for (int rho : {PASS, DBL, TWO_DIAMONDS, TWO_HEARTS, TWO_SPADES, TWO_NOTRUMPS, THREE_CLUBS, THREE_DIAMONDS,
                    THREE_SPADES, THREE_NOTRUMPS, FOUR_HEARTS, FIVE_DIAMONDS, SIX_CLUBS, SEVEN_NOTRUMPS})
        auctions.push_back(Respond(rho));
    auctions.push_back(Rebid(kRelay));
    // Bids are numbered in steps of 16 per level, which leaves gaps between 2NT and 3C and so on;
    // mIsBid skips them. The loop includes answers the responder's nodes never choose, such as 7H,
    // and a 2D without the relay type, so mLegalRebid has to cope with all of them.
    for (int answer = TWO_DIAMONDS; answer <= SEVEN_NOTRUMPS; ++answer)
        if (mIsBid(answer)) auctions.push_back(Rebid({answer}));
    ExpectLegalWalks<CP2CComputeSituation>(auctions, 2026);
}

// ---- Explanations --------------------------------------------------------------------------

namespace {

// The full range of a suit's length, which means that the call says nothing about that suit.
const sRange kAny{0, 13};

}  // namespace

// These cases check what a call is taken to mean, not when it is chosen. Some of the calls, such
// as the 4NT answer, are never picked by the responder's nodes but must still be explained.
TEST(P2CExplanations, Responder)
{
    ExpectPrecisionExplanations({
        {"2D: the relay", Respond(), TWO_DIAMONDS, TYPE_PRECISION_2D_RELAY, 143,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_TRUE(info.m_alert);
             // The limit agrees with the chart, where mresponderInvitational3Call lets no hand
             // below 10 HCP through to the relay.
             EXPECT_EQ(m.m_HCP.m_min, 10);
             EXPECT_EQ(m.m_TP.m_min, 11);
         }},
        {"double over 2D: the relay", Respond(TWO_DIAMONDS), DBL, TYPE_PRECISION_2D_RELAY, 143,
         [](CCallInfo const& info, CMeaning const&) { EXPECT_TRUE(info.m_forcing); }},
        {"4D: a splinter, clubs agreed", Respond(), FOUR_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             // At most one diamond and at least four clubs are the conditions of
             // mrespondersBidGF3Logic. Diamonds must not count as shown, since the bid names the
             // short suit.
             EXPECT_EQ(m.m_length[DIAMONDS], (sRange{0, 1}));
             EXPECT_EQ(m.m_length[CLUBS].m_min, 4);
             EXPECT_FALSE(m.m_strainShown[DIAMONDS]);
         }},
        {"3C: weak with three or four clubs", Respond(DBL), THREE_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // The upper end of 8 HCP is the club raise in mresponderInvitational2Call, which
             // shares the 3C bid with the weak hands.
             EXPECT_EQ(m.m_HCP, (sRange{3, 8}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{3, 4}));
             EXPECT_TRUE(m.m_strainShown[CLUBS]);
         }},
        {"4NT: Blackwood", Respond(), FOUR_NOTRUMPS, TYPE_ACE_ASK, 27,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_TP.m_min, 18);
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
         }},
        {"double of 2H: diamonds and spades", Respond(TWO_HEARTS), DBL, TYPE_NEGATIVE_DOUBLE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             // The two suits are those the chart asks for when the opponents have shown hearts;
             // nothing is said about hearts themselves.
             EXPECT_EQ(m.m_length[DIAMONDS].m_min, 4);
             EXPECT_EQ(m.m_length[SPADES].m_min, 4);
             EXPECT_EQ(m.m_length[HEARTS], kAny);
         }},
        {"double of 3C: no suits", Respond(THREE_CLUBS), DBL, TYPE_NEGATIVE_DOUBLE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // The take-out pairs of the chart exist only for diamonds, hearts and spades as the
             // opponents' suit, so a double of 3C promises no length anywhere.
             for (int suit = CLUBS; suit <= SPADES; ++suit) EXPECT_EQ(m.m_length[suit], kAny);
         }},
        {"double of 4H: for penalty", Respond(FOUR_HEARTS), DBL, TYPE_PENALTY_DOUBLE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_FALSE(info.m_forcing);
             // Hands of up to 10 TP leave mHighInterferenceCall before any double, which gives the
             // minimum of 11.
             EXPECT_EQ(m.m_TP.m_min, 11);
         }},
        {"3S over 2S: the cue bid", Respond(TWO_SPADES), THREE_SPADES, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(m.m_HCP.m_min, 14);
             // Spades are the opponents' suit here, so bidding them must not be read as an offer
             // to play there.
             EXPECT_FALSE(m.m_strainShown[SPADES]);
         }},
        {"4C over 3S: five clubs", Respond(THREE_SPADES), FOUR_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 5); }},
        {"5D over 4H: forcing no more", Respond(FOUR_HEARTS), FIVE_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             // The chart itself bids diamonds no higher than 3D over this kind of overcall, so
             // only the explanation is tested.
             EXPECT_FALSE(info.m_forcing);
             EXPECT_EQ(m.m_length[DIAMONDS].m_min, 5);
         }},
    });
}

// The meanings add to what the 2C opening has already told: the six clubs in several cases come
// from the opening, not from the rebid.
TEST(P2CExplanations, Opener)
{
    ExpectPrecisionExplanations({
        {"3C after the relay: no major, a minimum", Rebid(kRelay), THREE_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_alert);
             // 12 HCP is the limit at which mopenerAfter2DResponse2Call stops bidding 3C, and
             // three hearts are the most a hand can have without rebidding 2H.
             EXPECT_EQ(m.m_HCP.m_max, 12);
             EXPECT_EQ(m.m_length[HEARTS].m_max, 3);
             EXPECT_EQ(m.m_length[CLUBS].m_min, 6);
         }},
        {"2NT after the relay: game forcing, six clubs", Rebid(kRelay), TWO_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(m.m_TP.m_min, 15);
             EXPECT_EQ(m.m_length[CLUBS].m_min, 6);
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
         }},
        {"2H after the relay: four hearts", Rebid(kRelay), TWO_HEARTS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_FALSE(info.m_alert);
             EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
         }},
        {"pass of 2H", Rebid({TWO_HEARTS}), PASS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_TP.m_max, 15);
             // A pass shows nothing new, and the clubs from the opening must stay shown.
             EXPECT_TRUE(m.m_strainShown[CLUBS]);
         }},
        {"3C over 2S: long clubs, short spades", Rebid({TWO_SPADES}), THREE_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // With three spades the chart would raise or pass, so 3C leaves at most two.
             EXPECT_EQ(m.m_length[SPADES], (sRange{0, 2}));
             EXPECT_EQ(m.m_length[CLUBS].m_min, 6);
         }},
        {"4NT after 2NT: game forcing, no suit", Rebid({TWO_NOTRUMPS}), FOUR_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_forcing);
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(m.m_HCP.m_min, 13);
             EXPECT_EQ(m.m_TP.m_min, 15);
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
             // After 2NT no suit has been agreed, so 4NT is explained by strength alone. After 3H
             // and 3C the same bid is an ace ask.
             for (int suit = CLUBS; suit <= SPADES; ++suit) EXPECT_EQ(m.m_length[suit], kAny);
         }},
        {"4NT after 3H: the ace ask", Rebid({THREE_HEARTS}), FOUR_NOTRUMPS, TYPE_ACE_ASK, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_TP.m_min, 15); }},
        {"3NT after 3H: short hearts", Rebid({THREE_HEARTS}), THREE_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[HEARTS], (sRange{0, 2})); }},
        {"4D after 3H: a diamond control", Rebid({THREE_HEARTS}), FOUR_DIAMONDS, TYPE_STRENGTH_CUEBID, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // 4D over 3H is the control bid of mSupportCall and not an offer of diamonds as a
             // suit, so the control is what must be recorded.
             EXPECT_EQ(m.m_firstRoundControl[DIAMONDS], KNOWLEDGE_YES);
         }},
        {"pass of 3H: four clubs", Rebid({THREE_HEARTS}), PASS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_length[CLUBS].m_min, 4); }},
        {"4NT after 3C: Blackwood", Rebid({THREE_CLUBS}), FOUR_NOTRUMPS, TYPE_ACE_ASK, 27,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_EQ(m.m_TP.m_min, 18); }},
    });
}
