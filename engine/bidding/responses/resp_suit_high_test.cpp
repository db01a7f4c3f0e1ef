// The response to partner's opening at the two level and higher, through the
// chart framework and its critics: Multi and Benjamin twos, natural and
// strong twos, the strong 2C, weak twos and three-level preempts.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/responses/resp_suit.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

// Partner's opening and the right-hand opponent's call.
std::vector<sRespCall> Opened(int opening, int minLength, sRange tp, int rho = PASS)
{
    // The list ends with the opponent's call, so the next call asked for is the responder's. With
    // rho left out the opponent passes. An auction with passes before partner's opening can't be
    // built here and is written out in the tests.
    return {Opening(opening, minLength, tp), {rho}};
}

// Multi sits under a key of its own for artificial openings. Benjamin, strong twos and weak twos
// are values of one shared key, so a set picks one of those three.
const sAgreements kMulti{{{ARTIFICIAL_TWO_LEVEL_OPENINGS, MULTI}}};
const sAgreements kBenjamin{{{TWO_LEVEL_OPENINGS, BENJAMIN}}};
const sAgreements kStrongTwos{{{TWO_LEVEL_OPENINGS, STRONG_TWOS}}};
const sAgreements kWeakTwos{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}}};
// The three sets for answers to the strong 2C also carry weak twos, so their 2D, 2H and 2S
// openings have a defined meaning in the sweeps below.
const sAgreements kSteps{
    {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, STEP_RESPONSES}}};
const sAgreements kControls{
    {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, CONTROL_RESPONSES}}};
const sAgreements kDoubleNegative{
    {{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {RESPONSE_TO_STRONG_TWO_CLUBS, DOUBLE_NEGATIVE_CONVENTION}}};
const sAgreements kMcCabe{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {MCCABE, IS_ON}}};

// RootNode n, not Multi, not Benjamin, not a natural two, not 2C: a weak two.
const std::string kWeak = "nnnnny";

}  // namespace

TEST(RespSuitHighOpenings, MultiAndBenjamin)
{
    // Length 0 because Multi's 2D promises no diamonds. The Benjamin and strong 2C openings below
    // pass 0 for the same reason.
    const auto multi = Opened(TWO_DIAMONDS, 0, {6, 10});
    // Hands are written spades, hearts, diamonds, clubs. The last string is the path through the
    // chart, one y or n for each node answered: "ny" is no at the root and yes at Multi. All four
    // Multi rows share that path, so the expected call is what tells them apart, as with 4C and 4D
    // on the same 19 TP.
    ExpectRespSuitChoices({
        {"Multi, 12 TP", "K432.Q32.K32.Q32", multi, kMulti, ACOL, TWO_HEARTS, "ny"},
        {"Multi, 14 TP, three hearts", "32.K32.AQ32.KJ32", multi, kMulti, ACOL, TWO_SPADES, "ny"},
        {"Multi, 19 TP, K-x of clubs", "A2.A2.AQJ432.K32", multi, kMulti, ACOL, FOUR_CLUBS, "ny"},
        {"Multi, 19 TP, small minors", "AK.AK.QJ432.QJ32", multi, kMulti, ACOL,
         FOUR_DIAMONDS, "ny"},
        {"Benjamin 2C (Acol), 9 HCP, five-five majors", "KJ432.Q5432.K2.2", Opened(TWO_CLUBS, 0, {19, 30}),
         kBenjamin, ACOL, TWO_SPADES, "nnynn"},
        {"Benjamin 2D (La Majeure), two aces", "A432.A32.432.432", Opened(TWO_DIAMONDS, 0, {22, 30}), kBenjamin,
         LA_MAJEURE, THREE_NOTRUMPS, "nnyyy"},
    });
}

TEST(RespSuitHighOpenings, NaturalAndStrongTwos)
{
    const auto strong2H = Opened(TWO_HEARTS, 5, {20, 24});
    const auto strong2C = Opened(TWO_CLUBS, 0, {22, 30});
    // The paths split early: "nnny" is the natural two, "nnnny" the strong 2C, and what follows is
    // the chart below that node. The three schemes over 2C part there. K32.Q32.J432.J32 counts
    // 3+2+1+1 = 7 HCP for its step, while A32.K32.5432.432 answers by its ace and king under
    // controls.
    ExpectRespSuitChoices({
        {"strong 2H, six clubs", "32.32.AK2.KQ5432", strong2H, kStrongTwos, SAYC, THREE_CLUBS, "nnnynnnyny"},
        {"strong 2H, one quick trick", "Q32.432.A32.J432", strong2H, kStrongTwos, SAYC, TWO_NOTRUMPS, "nnnynnnn"},
        {"2C, steps, 7 HCP", "K32.Q32.J432.J32", strong2C, kSteps, SAYC, TWO_SPADES, "nnnnynnny"},
        {"2C, controls, an ace and a king", "A32.K32.5432.432", strong2C, kControls, SAYC, THREE_CLUBS, "nnnnynny"},
        {"2C, double negative, three jacks", "J32.J32.J432.432", strong2C, kDoubleNegative, SAYC, TWO_HEARTS,
         "nnnnynnnnnyy"},
        {"2C, positive, five-five majors", "KQ432.AJ432.32.2", strong2C, kDoubleNegative, SAYC, TWO_SPADES,
         "nnnnynnnnyy"},
    });
}

TEST(RespSuitHighOpenings, TheNegative2NTOverAStrongTwoHoldsItsHands)
{
    // Short of two quick tricks, or two with at most seven HCP, whatever the
    // total points and whatever the support.
    const auto strong2S = Opened(TWO_SPADES, 5, {20, 24});
    // The rows press different edges of the explanation. The last has 3+4+3 = 10 HCP but its lone
    // king is half a quick trick, so an explanation that capped every 2NT at seven HCP would shut
    // it out. The third holds five spades, so a limit on support would fail as well.
    ExpectCallsInsideTheirExplanations({
        {"an ace and 7 HCP", "32.Q432.A32.J432", strong2S, kStrongTwos, SAYC, TWO_NOTRUMPS, ""},
        {"a king, 7 HCP and a doubleton", "32.QJ32.K5432.J2", strong2S, kStrongTwos, SAYC, TWO_NOTRUMPS, ""},
        {"a king, 7 HCP and five spades", "JT987.Q92.2.KJ42", strong2S, kStrongTwos, SAYC, TWO_NOTRUMPS, ""},
        {"one king and 10 HCP", "97.QJ32.KJ6.QJ95", strong2S, kStrongTwos, SAYC, TWO_NOTRUMPS, ""},
    });
}

TEST(RespSuitHighOpenings, WeakTwos)
{
    // These are the total points shown by partner, not by the responder; the same range is used
    // for each weak two in this test.
    const sRange weak{6, 10};
    // The fourth-seat weak two: three passes, then partner's 2S.
    std::vector<sRespCall> fourthSeat{{PASS}, {PASS}, {PASS}, Opening(TWO_SPADES, 6, weak), {PASS}};
    // Paths after kWeak start at the first node below the weak two. The two rows with
    // A2.432.KQ32.AK32 expect the same 5D by different paths, "nnnnnyy" without McCabe and "nnnny"
    // with it, so they pin the route as well as the call. The fourth-seat paths are written in
    // full but begin with the same six letters as kWeak.
    ExpectRespSuitChoices({
        {"2H, 19 TP, a singleton heart: game", "AKJ2.2.AKQ32.K32", Opened(TWO_HEARTS, 6, weak), kWeakTwos, SAYC,
         FOUR_HEARTS, kWeak + "nny"},
        {"2S, three spades, 8 TP", "Q32.K432.Q32.432", Opened(TWO_SPADES, 6, weak), kWeakTwos, SAYC, THREE_SPADES,
         kWeak + "nnnnnnyy"},
        {"2D, 3H on the right, four diamonds", "A2.432.KQ32.AK32", Opened(TWO_DIAMONDS, 6, weak, THREE_HEARTS),
         kWeakTwos, SAYC, FIVE_DIAMONDS, kWeak + "nnnnnyy"},
        // 2NT, McCabe's strong ask, is gone: the strong hand forces as without McCabe.
        {"McCabe, 2D, 3H on the right, four diamonds", "A2.432.KQ32.AK32",
         Opened(TWO_DIAMONDS, 6, weak, THREE_HEARTS), kMcCabe, SAYC, FIVE_DIAMONDS, kWeak + "nnnny"},
        {"McCabe, 2H, three hearts and A-K of clubs", "432.Q32.432.AK32", Opened(TWO_HEARTS, 6, weak), kMcCabe,
         SAYC, THREE_CLUBS, kWeak + "nnnny"},
        // 2H is gone over partner's 2S: the five-card major at the three level.
        {"fourth seat 2S, five hearts, 11 TP", "2.KQ432.A432.Q32", fourthSeat, kWeakTwos, SAYC, THREE_HEARTS,
         "nnnnnynyny"},
        {"fourth seat 2S, four spades, 9 HCP", "K432.A432.Q32.32", fourthSeat, kWeakTwos, SAYC, FOUR_SPADES,
         "nnnnnynyy"},
    });
}

// The hands the weak-two and strong-2C rules bid with lie inside the calls'
// explanations: the feature ask on three trumps and fourteen TP, game on a
// doubleton honour or on the strength alone, the raise of a doubled weak
// two on a doubleton honour, the jump to five on three trumps over their
// bid, the positive answer to 2C on A-Q and seven HCP.
TEST(RespSuitHighOpenings, ResponsesToWeakTwosAndTheStrongClubAreInsideTheirExplanations)
{
    const sRange weak{6, 10};
    // The last two rows each miss game over 3S by one condition. 9.AQT7.KQJ6.AQ86 has 18 HCP and
    // ample quick tricks, but its singleton is no honour. A.QT7.KQ76.A8762 has the ace and three
    // quick tricks, but 4+2+5+4 = 15 HCP, one short of sixteen. Both must pass, and pass must be
    // explained widely enough to hold them.
    ExpectCallsInsideTheirExplanations({
        {"2S, three spades, 14 HCP: 2NT", "862.AK5.Q82.KQ62", Opened(TWO_SPADES, 6, weak), kWeakTwos, SAYC,
         TWO_NOTRUMPS, ""},
        {"2H, A-x of hearts, 17 TP: 4H", "AQ86.A8.AJT974.2", Opened(TWO_HEARTS, 6, weak), kWeakTwos, SAYC, FOUR_HEARTS,
         ""},
        {"2S, K-x of spades, 20 HCP: 4S", "K5.KJ654.AKQ76.A", Opened(TWO_SPADES, 6, weak), kWeakTwos, SAYC, FOUR_SPADES,
         ""},
        {"2D doubled, Q-x of diamonds: 3D", "Q.JT875.Q3.J9632", Opened(TWO_DIAMONDS, 6, weak, DBL), kWeakTwos, SAYC,
         THREE_DIAMONDS, ""},
        {"2D, 3H on the right, three diamonds: 5D", "AK32.2.K32.AQ432", Opened(TWO_DIAMONDS, 6, weak, THREE_HEARTS),
         kWeakTwos, SAYC, FIVE_DIAMONDS, ""},
        {"strong 2C, A-Q and 7 HCP, six-six: 2H", "2.JT7543.AQ8652.", Opened(TWO_CLUBS, 0, {22, 30}), kWeakTwos, SAYC,
         TWO_HEARTS, ""},
        {"fourth-seat 2H, four hearts, 9 TP: 3H", "AQ92.8652.Q.T743",
         {{PASS}, {PASS}, {PASS}, Opening(TWO_HEARTS, 6, weak), {PASS}}, kWeakTwos, SAYC, THREE_HEARTS, ""},
        {"2D, 21 HCP, the other suits stopped, a doubleton: 3NT", "AK72.KQ94.A4.AJ9",
         {{PASS}, Opening(TWO_DIAMONDS, 6, weak), {PASS}}, kWeakTwos, SAYC, THREE_NOTRUMPS, ""},
        // Over a three-level major preempt that shows no playing tricks:
        // sixteen HCP and three quick tricks bid game on two trumps or a
        // singleton honour.
        {"3S, the singleton ace, 18 HCP, three quick tricks: 4S", "A.QT7.KQJ6.AQ862", Opened(THREE_SPADES, 7, weak),
         kWeakTwos, SAYC, FOUR_SPADES, ""},
        {"3H, a doubleton queen, 16 HCP, three quick tricks: 4H", "AK6.Q5.AQ97.J862", Opened(THREE_HEARTS, 7, weak),
         kWeakTwos, SAYC, FOUR_HEARTS, ""},
        {"3S, a singleton nine, 18 HCP: pass", "9.AQT7.KQJ6.AQ86", Opened(THREE_SPADES, 7, weak), kWeakTwos, SAYC,
         PASS, ""},
        {"3S, the singleton ace, 15 HCP: pass", "A.QT7.KQ76.A8762", Opened(THREE_SPADES, 7, weak), kWeakTwos, SAYC,
         PASS, ""},
    });
}

TEST(RespSuitHighOpenings, ThreeLevelAndHigher)
{
    // Partner's 3S shows six playing tricks; no judging at bidding level 0.
    const std::vector<sRespCall> threeSpades{
        {THREE_SPADES, TYPE_OPENING_BID,
         [](CMeaning& m) {
             m.m_length[SPADES].m_min = 7;
             // Playing tricks are stored doubled: 12 to 14 stands for six to seven tricks.
             m.m_PTX2 = {12, 14};
         }},
        {PASS}};
    // The first two rows follow the same path with the same 9 HCP. The third spade turns the pass
    // into game, so the decision falls after the last node, on the hand itself.
    ExpectRespSuitChoices({
        {"3S, K-x of spades, two quick tricks: pass", "K2.A432.Q432.432", threeSpades, kWeakTwos, SAYC, PASS,
         "nnnnnnyn"},
        {"3S, K-x-x of spades: game", "K32.A432.Q32.432", threeSpades, kWeakTwos, SAYC, FOUR_SPADES, "nnnnnnyn"},
        {"3S, eight diamonds, a void in spades: the long suit", ".A32.KQJ98765.32", threeSpades, kWeakTwos, SAYC,
         FOUR_DIAMONDS, "nnnnnnyy"},
    });
}

TEST(RespSuitHighOpenings, EveryOpeningGivesALegalCall)
{
    // The empty set in the last pair runs the chart with no agreement named, under FORUM_D.
    const std::vector<std::pair<sAgreements, eBiddingConventionCardValue>> agreements{
        {kMulti, ACOL},     {kBenjamin, ACOL},   {kBenjamin, LA_MAJEURE}, {kStrongTwos, SAYC},
        {kWeakTwos, SAYC},  {kControls, SAYC},   {kMcCabe, SAYC},         {{}, FORUM_D}};
    // The hands run from three scattered jacks to a balanced 21 HCP and include a void with an
    // eight-card suit, to reach both the weak and the strong branches.
    const std::vector<const char*> hands{"AKJ2.2.AKQ32.K32", "32.32.AK2.KQ5432", "J32.J32.J432.432",
                                         "2.KQ432.A432.Q32", ".A32.KQJ98765.32", "AK32.KQ2.AQ2.K32"};
    for (int opening = TWO_CLUBS; opening <= SEVEN_SPADES; ++opening) {
        // The loop counts through raw call numbers. The denomination is the remainder modulo 16,
        // so there are gaps between levels, which mIsBid drops; notrump openings are skipped too.
        // That leaves 24 suit openings.
        if (!mIsBid(opening) || opening % 16 == NOTRUMP) continue;
        // opening + 1 is the next denomination at the same level, such as 2D over 2C or 2NT over
        // 2S, the cheapest overcall there is.
        for (int rho : {PASS, DBL, opening + 1 <= SEVEN_NOTRUMPS ? opening + 1 : PASS})
            for (auto const& [a, system] : agreements)
                    for (const char* hand : hands) {
                        // The trace is needed because 24 openings, three opposing calls, eight
                        // cards and six hands make 3456 auctions through the same two checks.
                        // Calls are printed as their raw numbers.
                        SCOPED_TRACE(std::to_string(opening) + " " + std::to_string(rho) + " " + hand);
                        // A new auction for each hand, so that no call or choice carries over from
                        // the one before.
                        sResponseAuction auction(a, system);
                        auction.mCalls({Opening(opening, 6, {6, 22}), {rho}});
                        // Declared outside the macro so that the legality check can read it.
                        // EXPECT rather than ASSERT lets the sweep go on after a failure and
                        // report the other combinations.
                        sRespChoice choice;
                        EXPECT_NO_THROW(choice = auction.mChoose(hand));
                        EXPECT_TRUE(auction.mLegal(choice.call)) << choice.call;
                    }
    }
}

TEST(RespSuitHighOpenings, ExplanationsOverWeakTwosAndPreempts)
{
    const sRange weak{6, 10};
    // Replays the calls in a fresh auction and explains the given call as the next one, without a
    // hand. The system is left at the fixture's default.
    auto explain = [&](sAgreements const& a, std::vector<sRespCall> const& calls, int call) {
        sResponseAuction auction(a);
        for (sRespCall const& c : calls) auction.mCall(c);
        return auction.mExplain(call);
    };
    const sAgreements ogust{{{TWO_LEVEL_OPENINGS, WEAK_TWOS}, {WEAK_TWO_TWO_NOTRUMPS, OGUST}}};
    CCallInfo info = explain(ogust, Opened(TWO_HEARTS, 6, weak), TWO_NOTRUMPS);
    EXPECT_EQ(info.m_type, TYPE_OGUST_ASK);
    EXPECT_EQ(info.m_convention, 162);
    EXPECT_TRUE(info.m_forcing);
    // Sixteen TP short of three trumps; with three, thirteen HCP and fourteen TP.
    ASSERT_EQ(info.m_alternatives.size(), 2u);
    // The order of the alternatives is part of the test: index 0 is the hand without three trumps,
    // index 1 the one with them. The size is asserted first, since a shorter list would make these
    // reads run past its end.
    EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 16);
    EXPECT_EQ(info.m_alternatives[1].m_TP.m_min, 14);
    EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 13);
    EXPECT_EQ(info.m_alternatives[1].m_length[HEARTS].m_min, 3);

    info = explain(kMcCabe, Opened(TWO_SPADES, 6, weak, DBL), THREE_CLUBS);
    EXPECT_EQ(info.m_type, TYPE_MCCABE);
    EXPECT_EQ(info.m_convention, 239);
    EXPECT_TRUE(info.m_alert);
    // Combined meanings are read where a limit belongs to the call as a whole; single alternatives
    // are read where each has limits of its own.
    CMeaning m = info.mCombineMeanings();
    // The club bid asks for a club lead, so it promises two club honours, and two spades in case
    // partner goes back to his suit.
    EXPECT_EQ(m.m_leadWanted[CLUBS], KNOWLEDGE_YES);
    EXPECT_EQ(m.m_length[SPADES].m_min, 2);
    EXPECT_EQ(m.m_suitHonors[CLUBS].m_min, 2);

    // A new suit up to three of the opened suit forces; above it, it is to play.
    info = explain(kWeakTwos, Opened(TWO_HEARTS, 6, weak), THREE_CLUBS);
    EXPECT_EQ(info.m_type, TYPE_NEW_SUIT);
    EXPECT_TRUE(info.m_forcing);
    EXPECT_EQ(info.mCombineMeanings().m_length[CLUBS].m_min, 5);
    EXPECT_EQ(info.mCombineMeanings().m_TP.m_min, 14);
    // 3S lies above 3H, and 2S was available, so it is a jump: seven spades, 9 to 12 TP, and
    // partner may pass. The 2S bid further down needs just five spades and forces.
    info = explain(kWeakTwos, Opened(TWO_HEARTS, 6, weak), THREE_SPADES);
    EXPECT_EQ(info.m_type, TYPE_JUMP_SHIFT);
    EXPECT_FALSE(info.m_forcing);
    m = info.mCombineMeanings();
    EXPECT_EQ(m.m_length[SPADES].m_min, 7);
    EXPECT_EQ(m.m_TP.m_min, 9);
    EXPECT_EQ(m.m_TP.m_max, 12);
    EXPECT_EQ(explain(kWeakTwos, Opened(TWO_HEARTS, 6, weak), FOUR_CLUBS).mCombineMeanings().m_length[CLUBS].m_min, 8);
    info = explain(kWeakTwos, Opened(TWO_HEARTS, 6, weak), TWO_SPADES);
    EXPECT_EQ(info.m_type, TYPE_NEW_SUIT);
    EXPECT_TRUE(info.m_forcing);
    EXPECT_EQ(info.mCombineMeanings().m_length[SPADES].m_min, 5);
    // Checked as an upper bound, so a lower maximum would pass too. Fifteen stays under the
    // sixteen TP with which the Ogust 2NT above is bid short of three trumps.
    EXPECT_LE(explain(kWeakTwos, Opened(TWO_HEARTS, 6, weak), PASS).mCombineMeanings().m_TP.m_max, 15);

    const std::vector<sRespCall> fourthSeat{{PASS}, {PASS}, {PASS}, Opening(TWO_SPADES, 6, weak), {PASS}};
    // From nine TP on two trumps, or from seven HCP on four.
    info = explain(kWeakTwos, fourthSeat, THREE_SPADES);
    ASSERT_EQ(info.m_alternatives.size(), 2u);
    // The alternatives overlap. In the heart version tested earlier, AQ92.8652.Q.T743 opposite a
    // fourth-seat 2H has 9 TP and 8 HCP with four trumps, and so meets the lower limits of both.
    m = info.m_alternatives[0];
    EXPECT_EQ(m.m_TP.m_min, 9);
    EXPECT_EQ(m.m_TP.m_max, 12);
    EXPECT_EQ(m.m_length[SPADES].m_min, 2);
    EXPECT_EQ(info.m_alternatives[1].m_length[SPADES].m_min, 4);
    EXPECT_EQ(info.m_alternatives[1].m_HCP.m_min, 7);

    m = explain(kWeakTwos, Opened(THREE_HEARTS, 7, weak), THREE_NOTRUMPS).mCombineMeanings();
    EXPECT_EQ(m.m_HCP.m_min, 16);
    EXPECT_EQ(m.m_length[HEARTS].m_max, 2);
    EXPECT_EQ(m.m_stoppers[SPADES].m_min, STOPPER_HALF);
    // Once the opponent has bid spades, the half stopper that was enough after a pass becomes a
    // full one.
    m = explain(kWeakTwos, Opened(THREE_HEARTS, 7, weak, THREE_SPADES), THREE_NOTRUMPS).mCombineMeanings();
    EXPECT_EQ(m.m_stoppers[SPADES].m_min, STOPPER_FULL);
    info = explain(kWeakTwos, Opened(THREE_CLUBS, 7, weak), PASS);
    EXPECT_EQ(info.m_type, TYPE_NONE);
    // Compared with a default CMeaning instead of a number: passing a 3C preempt sets no upper
    // limit on total points, unlike passing a weak two.
    EXPECT_EQ(info.mCombineMeanings().m_TP.m_max, CMeaning().m_TP.m_max);
}

// What the chart bids over partner's strong 2C is what its explanation says:
// the hand lies within one of the explanation's alternatives.
TEST(RespSuitHighOpenings, StrongClubResponsesAreExplainedAsMade)
{
    const std::vector<std::pair<sAgreements, eBiddingConventionCardValue>> cards{
        {kWeakTwos, LA_MAJEURE}, {kControls, SAYC}, {kSteps, SAYC}};
    for (auto const& [agreements, system] : cards)
        for (const char* hand : {"K32.K32.5432.432", "Q32.QJ2.KQ32.J32", "A32.K32.5432.432", "A32.A32.5432.432",
                                 "432.5432.5432.32", "K32.K32.K432.K32"}) {
            SCOPED_TRACE(std::string(hand) + " system " + std::to_string(system));
            sResponseAuction auction(agreements, system);
            auction.mCalls({Opening(TWO_CLUBS, 0, {22, 30}), {PASS}});
            const sRespChoice choice = auction.mChoose(hand);
            // The hand is analysed at the table of this same auction, after the calls are in, and
            // gives the HCP and holdings that the explanation is measured against.
            const CBiddingSituation analysed = auction.table.mAnalysed(hand);
            int aces = 0, kings = 0;
            for (int suit = CLUBS; suit <= SPADES; ++suit) {
                // A holding is a bit set with one bit per rank: the ace is bit 12 (4096), the king
                // bit 11 (2048). Each test adds 0 or 1 per suit, so K32.K32.K432.K32 ends with no
                // aces and four kings.
                aces += (analysed.m_holding[suit] & 4096) != 0;
                kings += (analysed.m_holding[suit] & 2048) != 0;
            }
            const CCallInfo info = auction.mExplain(choice.call);
            bool within = false;
            // One alternative has to hold HCP, aces and kings together. Combining them first would
            // let a hand through that takes its points from one alternative and its aces from
            // another. An explanation with no alternatives leaves within false and fails.
            for (CMeaning const& m : info.m_alternatives)
                within = within || (m.m_HCP.m_min <= analysed.m_HCP && analysed.m_HCP <= m.m_HCP.m_max &&
                                    m.m_aces.m_min <= aces && aces <= m.m_aces.m_max && m.m_kings.m_min <= kings &&
                                    kings <= m.m_kings.m_max);
            EXPECT_TRUE(within) << "call " << choice.call;
        }
}

// No legal call over a two-level opening throws, under every scheme.
TEST(RespSuitHighOpenings, EveryCallOverATwoIsExplained)
{
    // Some pairs cross a scheme with a system other than its usual partner here, such as Benjamin
    // with SAYC or controls with FORUM_D, so that explanations don't depend on one matching card.
    const std::vector<std::pair<sAgreements, eBiddingConventionCardValue>> cards{
        {kMulti, ACOL},          {kBenjamin, ACOL},       {kBenjamin, LA_MAJEURE}, {kWeakTwos, LA_MAJEURE},
        {kStrongTwos, SAYC},     {kWeakTwos, SAYC},       {kControls, SAYC},       {kSteps, SAYC},
        {kDoubleNegative, SAYC}, {kBenjamin, SAYC},       {kControls, FORUM_D},    {kStrongTwos, FORUM_D},
        {kMcCabe, SAYC},         {kStrongTwos, ACOL}};
    // The four suit openings of one level are consecutive numbers, so no filter is needed here,
    // and 2NT is a legal overcall of each of them.
    for (int opening = TWO_CLUBS; opening <= TWO_SPADES; ++opening)
        for (int rho : {PASS, DBL, opening + 1, TWO_NOTRUMPS})
            for (auto const& [agreements, system] : cards) {
                SCOPED_TRACE(std::to_string(opening) + " " + std::to_string(rho) + " system " + std::to_string(system));
                sResponseAuction auction(agreements, system);
                // Five cards and 6 to 24 TP form one loose meaning that serves weak and strong
                // openings alike, whatever the card in use. No hand is dealt: the check is on the
                // calls themselves.
                auction.mCalls({Opening(opening, 5, {6, 24}), {rho}});
                ExpectEveryCallExplained(auction);
            }
}
