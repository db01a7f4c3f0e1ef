// The defence to a Precision opening through the chart framework and its
// critics: the overcall over 1C, 2C and 2D, the advance after a conventional
// call, and their explanations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/competitive/competitive_test_table.h"
#include "engine/bidding/precision/p_defense.h"

namespace {

// The tables compare this with the name of the chart that produced the call, so a right call
// reached through another chart still fails.
constexpr const char* kChart = "PDefense";

// This is the opponents' card, the second member of sSides; the first holds our own slots. The
// defence depends on the opponents' system alone, so each set of sides below shares it.
const tSlotValues kPrecision{{BIDDING_SYSTEM, PRECISION}};
// Both slots are switched off explicitly, which makes jumps over 1C strong and 3C over 2C natural.
const sSides kPlain{{{WEAK_JUMP_OVERCALLS, IS_OFF}, {MICHAELS_CONVENTION, IS_OFF}}, kPrecision};
const sSides kWeakJumps{{{WEAK_JUMP_OVERCALLS, IS_ON}}, kPrecision};
const sSides kMichaels{{{MICHAELS_CONVENTION, IS_ON}}, kPrecision};
// The calls are explained as at the table, so that partner's lengths are known.
const sSides kExplained{{}, kPrecision, 0, 0, true};

// The opening is given its type by hand, so these auctions do not rely on the calls being
// explained.
std::vector<sTypedCall> Opened(int opening) { return {{opening, TYPE_OPENING_BID}}; }
std::vector<sTypedCall> Advance(int opening, int defence, int rho)
{
    // The player to call comes after the last entry: rho sits on the right, the defence is
    // partner's and the opening is the left-hand opponent's. Only the opening is typed here;
    // kExplained supplies the meaning of partner's call.
    return {{opening, TYPE_OPENING_BID}, defence, rho};
}

TEST(PDefenseChart, OvercallsOverOneClub)
{
    // Hands are written spades, hearts, diamonds, clubs. The last column is the recorded walk, one
    // y or n per question: an overcall starts with n, and a second y means 1C was opened. The path
    // alone does not fix the call: with five clubs, 9 and 10 HCP both give "nynnny", yet one
    // passes and the other bids 2C. The two rows with six small spades differ only in
    // vulnerability, which turns a pass into 2S.
    ExpectCalls({
        {"5-5 majors, 8 HCP: double", "AJ432.K5432.32.2", Opened(ONE_CLUB), kPlain, kNone, DBL, kChart, "nyy"},
        {"5-5 majors, 7 HCP: a simple overcall", "AJ432.Q5432.32.2", Opened(ONE_CLUB), kPlain, kNone, ONE_SPADE,
         kChart, "nynnny"},
        {"5-5 minors, 8 HCP: 1NT", "2.32.AJ432.K5432", Opened(ONE_CLUB), kPlain, kNone, ONE_NOTRUMP, kChart, "nyy"},
        {"six spades K-T, 8 HCP: the weak jump", "KT8765.J2.A32.32", Opened(ONE_CLUB), kWeakJumps, kNone, TWO_SPADES,
         kChart, "nynyyy"},
        {"six small spades, equal: pass", "876543.K2.A32.32", Opened(ONE_CLUB), kWeakJumps, kNone, PASS, kChart,
         "nynyynnn"},
        {"six small spades, favourable: the weak jump", "876543.K2.A32.32", Opened(ONE_CLUB), kWeakJumps, kThey,
         TWO_SPADES, kChart, "nynyyy"},
        {"six hearts, 18 TP: the strong jump", "32.AKQJ76.AK2.32", Opened(ONE_CLUB), kPlain, kNone, TWO_HEARTS, kChart,
         "nynny"},
        {"five clubs, 9 HCP: no club overcall", "432.J32.32.AKJ32", Opened(ONE_CLUB), kPlain, kNone, PASS, kChart,
         "nynnny"},
        {"five clubs, 10 HCP: 2C", "432.Q32.32.AKJ32", Opened(ONE_CLUB), kPlain, kNone, TWO_CLUBS, kChart,
         "nynnny"},
    });
}

// Partner reads a jump as weak when the card plays weak jump overcalls: the
// strong hand overcalls at the cheapest level instead.
TEST(PDefenseChart, StrongHandDoesNotJumpWhenJumpsAreWeak)
{
    // This is the hand that jumps to 2H in the table above, with the same path. With weak jumps
    // on, 2H would be explained as 3 to 9 HCP, which this hand far exceeds, so 1H is expected.
    ExpectCalls({{"six hearts, 18 TP, weak jumps", "32.AKQJ76.AK2.32", Opened(ONE_CLUB), kWeakJumps, kNone,
                  ONE_HEART, kChart, "nynny"}});
}

TEST(PDefenseChart, OvercallsOverTwoClubsAndTwoDiamonds)
{
    // The third letter separates the openings: y for 2C, n for 2D. The first two rows isolate the
    // stopper: K-x of clubs makes 17 HCP and 2NT, while Q-x leaves 16, still inside the 16 to 18
    // range, but the walk goes on to the double. The 4-4-4-1 hand doubles on 12 HCP, and the
    // flatter one with 11 passes.
    ExpectCalls({
        {"2C, 17 HCP, K-x of clubs: 2NT", "AQ32.AJ32.K32.K2", Opened(TWO_CLUBS), kPlain, kNone, TWO_NOTRUMPS, kChart,
         "nnyny"},
        {"2C, Q-x of clubs: no stopper, takeout double", "AQ32.AJ32.K32.Q2", Opened(TWO_CLUBS), kPlain, kNone, DBL,
         kChart, "nnynnyy"},
        {"2C, 4-4-4-1 with 12 HCP: double", "AQ32.K432.K432.2", Opened(TWO_CLUBS), kPlain, kNone, DBL, kChart,
         "nnynnyy"},
        {"2C, 4-4-3-2 with 11 HCP: pass", "AQ32.KJ32.J32.32", Opened(TWO_CLUBS), kPlain, kNone, PASS, kChart,
         "nnynnynn"},
        {"2C, 5-5 majors with Michaels: 3C", "KJ432.QJ432.2.32", Opened(TWO_CLUBS), kMichaels, kNone, THREE_CLUBS,
         kChart, "nnyy"},
        {"2C, six good hearts: 2H", "32.AKJ432.K32.32", Opened(TWO_CLUBS), kPlain, kNone, TWO_HEARTS, kChart,
         "nnynnny"},
        {"2D, 16 HCP: double", "AK32.AQ2.32.QJ32", Opened(TWO_DIAMONDS), kPlain, kNone, DBL, kChart, "nnny"},
        {"2D, 9 HCP, six diamonds: 3C", "32.32.AKJ432.J32", Opened(TWO_DIAMONDS), kPlain, kNone, THREE_CLUBS, kChart,
         "nnnnn"},
        {"2D, 12 HCP, five hearts only: pass", "AQ2.KQ432.32.J32", Opened(TWO_DIAMONDS), kPlain, kNone, PASS, kChart,
         "nnnnyn"},
        {"2D, 12 HCP, six spades: 2S", "AQ5432.K32.2.J32", Opened(TWO_DIAMONDS), kPlain, kNone, TWO_SPADES, kChart,
         "nnnnyy"},
    });
}

// With Michaels played, 3C over 2C would show the majors: a hand long in
// clubs passes instead of bidding them.
TEST(PDefenseChart, LongClubsOverTwoClubsWithMichaels)
{
    // Hand and path are the same in both rows, so the Michaels slot alone decides between passing
    // and 3C.
    ExpectCalls({
        {"long clubs, Michaels", "A2.K32.32.AKJ432", Opened(TWO_CLUBS), kMichaels, kNone, PASS, kChart, "nnynnny"},
        {"long clubs, natural 3C", "A2.K32.32.AKJ432", Opened(TWO_CLUBS), kPlain, kNone, THREE_CLUBS, kChart,
         "nnynnny"},
    });
}

TEST(PDefenseChart, Advances)
{
    // Each advance starts with y; the second letter is y after 1C and n after 2D. Partner's double
    // of 1C promises five cards in each major, so four hearts make nine trumps and 3H, and five
    // make ten and 4H. With equal length the lower suit is chosen: hearts on 2-2 in the majors,
    // clubs on 3-3 in the minors. After 3C over 2D, 15 HCP with four diamonds raises to 4D and 19
    // to 5D.
    ExpectCalls({
        {"1C X P: four hearts, 3H", "32.Q432.K432.432", Advance(ONE_CLUB, DBL, PASS), kExplained, kNone, THREE_HEARTS,
         kChart, "yyy"},
        {"1C X P: five hearts, 4H", "32.Q5432.K32.432", Advance(ONE_CLUB, DBL, PASS), kExplained, kNone, FOUR_HEARTS,
         kChart, "yyy"},
        {"1C X P: two of each major, 1H", "32.Q2.K5432.J432", Advance(ONE_CLUB, DBL, PASS), kExplained, kNone,
         ONE_HEART, kChart, "yyy"},
        {"1C 1NT 2H: four diamonds, 3D", "AJ32.32.K432.432", Advance(ONE_CLUB, ONE_NOTRUMP, TWO_HEARTS), kExplained,
         kNone, THREE_DIAMONDS, kChart, "yyn"},
        {"1C 1NT 2H: three of each minor, 3C", "AJ32.J32.K32.432", Advance(ONE_CLUB, ONE_NOTRUMP, TWO_HEARTS),
         kExplained, kNone, THREE_CLUBS, kChart, "yyn"},
        {"1C 1NT 2H: two of each minor, pass", "AJ432.J432.K2.32", Advance(ONE_CLUB, ONE_NOTRUMP, TWO_HEARTS),
         kExplained, kNone, PASS, kChart, "yyn"},
        {"2D X P: 7 HCP, five diamonds, pass", "32.Q32.KJ432.J32", Advance(TWO_DIAMONDS, DBL, PASS), kExplained, kNone,
         PASS, kChart, "ynynn"},
        {"2D X P: 7 HCP, five spades, 2S", "KJ432.Q.J432.432", Advance(TWO_DIAMONDS, DBL, PASS), kExplained, kNone,
         TWO_SPADES, kChart, "ynynn"},
        {"2D X P: 10 HCP, long hearts, 3H", "32.AQ5432.K2.J32", Advance(TWO_DIAMONDS, DBL, PASS), kExplained, kNone,
         THREE_HEARTS, kChart, "ynyny"},
        {"2D X 2H: 8 HCP, five spades, 2S", "AJ432.32.Q32.K32", Advance(TWO_DIAMONDS, DBL, TWO_HEARTS), kExplained,
         kNone, TWO_SPADES, kChart, "ynyyy"},
        {"2D X 4S: 8 HCP, double", "32.AJ432.Q32.K32", Advance(TWO_DIAMONDS, DBL, FOUR_SPADES), kExplained, kNone,
         DBL, kChart, "ynyyy"},
        {"2D 3C P: weak, 3D", "432.Q432.K32.432", Advance(TWO_DIAMONDS, THREE_CLUBS, PASS), kExplained, kNone,
         THREE_DIAMONDS, kChart, "ynnn"},
        {"2D 3C P: 15 HCP and four diamonds, 4D", "AK3.KQ2.Q432.J32", Advance(TWO_DIAMONDS, THREE_CLUBS, PASS),
         kExplained, kNone, FOUR_DIAMONDS, kChart, "ynny"},
        {"2D 3C P: 19 HCP and four diamonds, 5D", "AK3.KQ2.AQ32.J32", Advance(TWO_DIAMONDS, THREE_CLUBS, PASS),
         kExplained, kNone, FIVE_DIAMONDS, kChart, "ynny"},
        {"2D 3C X: strong, 4D", "AK3.KQ2.Q432.J32", Advance(TWO_DIAMONDS, THREE_CLUBS, DBL), kExplained, kNone,
         FOUR_DIAMONDS, kChart, "ynny"},
        {"2D 3C X: weak with five diamonds, 3D", "32.Q32.K5432.432", Advance(TWO_DIAMONDS, THREE_CLUBS, DBL),
         kExplained, kNone, THREE_DIAMONDS, kChart, "ynnn"},
    });
}

// After a redouble of partner's double of 2D the opponents have named no
// strain: a hand with diamonds leaves them in (a double is no longer
// legal), and the notrump rule has no suit to stop.
TEST(PDefenseChart, RedoubleOfTheDoubleOfTwoDiamonds)
{
    // A redouble counts as interference, which is why the fourth letter is y here and n after a
    // pass. Passing with five diamonds means playing for penalties in 2D redoubled.
    ExpectCalls({
        {"five diamonds, 8 HCP: pass", "32.Q32.KQ432.J32", Advance(TWO_DIAMONDS, DBL, REDOUBLE), kExplained, kNone,
         PASS, kChart, "ynyyy"},
        {"balanced, 9 HCP: pass", "Q32.Q32.K432.J32", Advance(TWO_DIAMONDS, DBL, REDOUBLE), kExplained, kNone, PASS,
         kChart, "ynyyy"},
        {"five hearts, 8 HCP: 2H", "32.KQ432.Q32.J32", Advance(TWO_DIAMONDS, DBL, REDOUBLE), kExplained, kNone,
         TWO_HEARTS, kChart, "ynyyy"},
    });
}

TEST(PDefenseChart, NotForOtherSystems)
{
    // Our own card is empty and the opponents play another system. The hand is the 5-5 major hand
    // that doubles 1C in the first table, so only the opponents' system can keep the chart out.
    const sSides sayc{{}, {{BIDDING_SYSTEM, SAYC}}};
    sSituationTable table;
    SetUpAuction(table, Opened(ONE_CLUB), sayc, kNone);
    CBiddingSituation situation = table.mAnalysed("AJ432.K5432.32.2");
    CTestMarks marks;
    std::string chart, path;
    // The chart name and the path come back through the last two arguments. The call itself is
    // ignored, since whichever chart takes over may choose its own.
    CComputeChart::mChooseAndCompute(situation, marks, true, chart, path);
    EXPECT_NE(chart, kChart);
}

TEST(PDefenseExplanations, Overcalls)
{
    // Each row explains one given call, with no hand involved, and the lambda checks just the
    // fields that matter for it. A call with a single meaning has it at index 0 of the
    // alternatives.
    ExpectExplanations({
        {"1C X: both majors", Opened(ONE_CLUB), kPlain, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_PRECISION_DEFENCE);
             // The number is written out because the named constants are local to the source file
             // that explains the calls. Repeating it here also catches an accidental change of the
             // code.
             EXPECT_EQ(info.m_convention, 174);
             EXPECT_TRUE(info.m_alert);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 5);
         }},
        {"1C 1NT: both minors", Opened(ONE_CLUB), kPlain, kNone, ONE_NOTRUMP,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_PRECISION_DEFENCE);
             EXPECT_EQ(info.m_convention, 173);
             EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 5);
         }},
        {"1C 2S, weak jumps", Opened(ONE_CLUB), kWeakJumps, kNone, TWO_SPADES,
         [](CCallInfo const& info) {
             // This is the weak jump code. The strong jump shares the same type, so checking the
             // type would not tell the two apart.
             EXPECT_EQ(info.m_convention, 61);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 9);
             EXPECT_EQ(info.m_alternatives[0].m_length[SPADES].m_min, 6);
         }},
        {"2C 3C, Michaels", Opened(TWO_CLUBS), kMichaels, kNone, THREE_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_convention, 45);
             // The forcing flag is set separately from the type and convention, so it needs a
             // check of its own.
             EXPECT_TRUE(info.m_forcing);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 5);
         }},
        {"2C 2NT: strong notrump", Opened(TWO_CLUBS), kPlain, kNone, TWO_NOTRUMPS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_NOTRUMP);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 16);
             EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_max, 4);
         }},
        {"2D 3C: weak with diamonds", Opened(TWO_DIAMONDS), kPlain, kNone, THREE_CLUBS,
         [](CCallInfo const& info) {
             EXPECT_EQ(info.m_type, TYPE_PRECISION_DEFENCE);
             // 3C is bid in clubs but must be read as diamonds, so the length tested below is that
             // of diamonds.
             EXPECT_EQ(info.m_convention, 175);
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_max, 9);
         }},
    });
}

TEST(PDefenseExplanations, Advances)
{
    // In the first row the 2C bid raises the promise for the cheapest heart from two cards to
    // three. The notrump rows guard the rule that a shared suit length is not applied to notrump:
    // 3NT after the double of 1C only marks the strain, and after 3C it is still forcing.
    ExpectExplanations({
        {"1C X 2C 2H: the cheapest heart after interference", Advance(ONE_CLUB, DBL, TWO_CLUBS), kExplained, kNone,
         TWO_HEARTS, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 3); }},
        {"1C X P 3NT: notrump shows no length", Advance(ONE_CLUB, DBL, PASS), kExplained, kNone, THREE_NOTRUMPS,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_alternatives[0].m_strainShown[NOTRUMP]); }},
        {"2D X P 3H: game forcing", Advance(TWO_DIAMONDS, DBL, PASS), kExplained, kNone, THREE_HEARTS,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_gameForcing);
             // The floor is 9 after a pass but 8 after interference, so the right-hand opponent's
             // call decides which one applies.
             EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 9);
         }},
        {"2D X 2H X: diamonds, game forcing", Advance(TWO_DIAMONDS, DBL, TWO_HEARTS), kExplained, kNone, DBL,
         [](CCallInfo const& info) {
             EXPECT_TRUE(info.m_gameForcing);
             // A double of 2H is explained as a diamond suit, not as hearts or general strength;
             // that holds while the right-hand bid is no higher than 3D.
             EXPECT_EQ(info.m_alternatives[0].m_length[DIAMONDS].m_min, 5);
         }},
        {"2D 3C P 4D: invitational values", Advance(TWO_DIAMONDS, THREE_CLUBS, PASS), kExplained, kNone,
         FOUR_DIAMONDS, [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives[0].m_TP.m_max, 17); }},
        {"2D 3C P 3NT: notrump shows no length", Advance(TWO_DIAMONDS, THREE_CLUBS, PASS), kExplained, kNone,
         THREE_NOTRUMPS, [](CCallInfo const& info) { EXPECT_TRUE(info.m_forcing); }},
    });
}

// Every hand makes a legal call in every auction the chart takes, and every
// legal call there is explained.
TEST(PDefenseChart, EveryCallLegalAndExplained)
{
    // Every conventional call of the defence is followed by a quiet call and by a very high one.
    // The high ones remove the usual answers: over 5H the cheapest diamond bid is 6D, and over 6H
    // little more than the seven level remains.
    const std::vector<std::vector<sTypedCall>> auctions = {
        Opened(ONE_CLUB),
        Opened(TWO_CLUBS),
        Opened(TWO_DIAMONDS),
        Advance(ONE_CLUB, DBL, PASS),
        Advance(ONE_CLUB, DBL, REDOUBLE),
        Advance(ONE_CLUB, DBL, FOUR_SPADES),
        Advance(ONE_CLUB, ONE_NOTRUMP, DBL),
        Advance(ONE_CLUB, ONE_NOTRUMP, FIVE_DIAMONDS),
        Advance(TWO_DIAMONDS, DBL, PASS),
        Advance(TWO_DIAMONDS, DBL, REDOUBLE),
        Advance(TWO_DIAMONDS, DBL, TWO_NOTRUMPS),
        Advance(TWO_DIAMONDS, DBL, SIX_HEARTS),
        Advance(TWO_DIAMONDS, THREE_CLUBS, PASS),
        Advance(TWO_DIAMONDS, THREE_CLUBS, DBL),
        Advance(TWO_DIAMONDS, THREE_CLUBS, FIVE_HEARTS),
    };
    // The hands range from no honours at all to 19 HCP, and from 4-3-3-3 shape to an eight-card
    // suit, to reach both the weak and the strong ends of the walk.
    const std::vector<const char*> hands = {"AJ432.K5432.32.2", "2.32.AJ432.K5432", "KQJT987.2.32.432",
                                            "AQ32.AJ32.K32.K2", "32.32.AKJ432.J32", "AK3.KQ2.AQ32.J32",
                                            "5432.432.432.432", "AKQJ7654.2.2.432"};
    // Four sides, fifteen auctions, eight hands and three vulnerabilities give 1440 situations,
    // each built afresh.
    for (sSides const& sides : {kPlain, kWeakJumps, kMichaels, kExplained})
        for (auto const& auction : auctions)
            for (const char* hand : hands)
                for (eVul vul : {kNone, kWe, kThey}) {
                    // The trace is attached to any failure inside the loop body. It names the
                    // length of the auction and the hand, but not the sides or the vulnerability.
                    SCOPED_TRACE(std::to_string(auction.size()) + " calls, " + hand);
                    sSituationTable table;
                    SetUpAuction(table, auction, sides, vul);
                    CBiddingSituation situation = table.mAnalysed(hand);
                    CTestMarks marks;
                    std::string chart, path;
                    // The start value remains if choosing the call throws; the expectation is not
                    // fatal, so the remaining combinations still run.
                    int call = INVALID_BID;
                    EXPECT_NO_THROW(call = CComputeChart::mChooseAndCompute(situation, marks, true, chart, path));
                    // Redouble is left out on purpose of this test: if a chart chose one, the
                    // check would fail even where the rules allow it.
                    const bool legal = call == PASS || (call == DBL && situation.m_doubleAllowed) ||
                                       (mIsBid(call) && call >= situation.m_lowestBid);
                    EXPECT_TRUE(legal) << call << " by " << chart << " " << path;
                    // An advance needs partner's call to be known as conventional, and without
                    // explained calls that is not given. In those runs another chart may answer,
                    // and only the legality of its call is tested.
                    if (auction.size() == 1 || sides.m_explainCalls) {
                        EXPECT_EQ(chart, kChart);
                    }
                    for (int other = PASS; other <= 116; ++other) {
                        const bool otherLegal = other == PASS || (other == DBL && situation.m_doubleAllowed) ||
                                                (other == REDOUBLE && situation.m_redoubleAllowed) ||
                                                (mIsBid(other) && other >= situation.m_lowestBid);
                        // Illegal calls are skipped, so the explanations are exercised only for
                        // what could be said at the table.
                        if (!otherLegal) continue;
                        // The view keeps a reference, so the situation has to outlive it. Calling
                        // mDoInterp directly bypasses the suitability test, so the explanations
                        // also run for advances whose earlier calls were not explained. Only the
                        // absence of an exception is checked here, not the content.
                        CPDefenseInterpSituation view(situation);
                        CTestMarks m;
                        EXPECT_NO_THROW(view.mDoInterp(other, m)) << other;
                    }
                }
}

}  // namespace
