// The responses to a Precision 2D opening and the opener's continuations:
// which auctions the module takes, the calls its nodes choose through the
// real chooser and critic, and the explanations of the answers and of the
// opener's shape steps.
#include <string>
#include "engine/bidding/precision/precision_types.h"
#include <vector>

#include "engine/bidding/precision/p2d.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

const sRespCall k2D = Opening(TWO_DIAMONDS, 0, {11, 15});
// The type is essential: with the bare call the opener would be sent to the ordinary answers and
// pass 2NT.
const sRespCall kShapeRelay{TWO_NOTRUMPS, TYPE_PRECISION_SHAPE_RELAY};

// The responder after 2D and the right-hand opponent's call.
std::vector<sRespCall> Respond(int rho = PASS) { return {k2D, {rho}}; }
// The opener after the left-hand opponent's call and responder's answer.
std::vector<sRespCall> Continue(sRespCall answer, int lho = PASS) { return {k2D, {lho}, answer, {PASS}}; }

void ExpectCalls(std::vector<sPrecisionCase> const& cases) { ExpectPrecisionCalls(cases, "P2D"); }

}  // namespace

TEST(P2DSuitability, RightHandOpponentPassed)
{
    // One hand serves every row because suitability depends on the auction alone. The rows also
    // separate the two opponents: an overcall by the left-hand opponent is accepted, while any bid
    // by the right-hand one rules the module out.
    ExpectSuitability(
        {
            {"the responder", Respond(), PRECISION, true},
            {"the responder over an overcall", Respond(TWO_SPADES), PRECISION, false},
            {"another system", Respond(), STANDARD_AMERICAN, false},
            {"the opener after the relay", Continue(kShapeRelay), PRECISION, true},
            {"the opener after 3H over an overcall", Continue({THREE_HEARTS}, TWO_SPADES), PRECISION, true},
            {"the opener after 4NT", Continue({FOUR_NOTRUMPS}), PRECISION, false},
            {"the opener after 5D", Continue({FIVE_DIAMONDS}), PRECISION, false},
            {"the opener when RHO bid over the answer", {k2D, {PASS}, {THREE_HEARTS}, {THREE_SPADES}}, PRECISION,
             false},
        },
        "K842.Q842.J4.432", ViewSuitable<CP2DInterpSituation>);
}

TEST(P2DResponder, ByStrengthAndShape)
{
    // The last column is the path, one y or n for each decision from the root. In "ynyn" the
    // player is the responder, is below relay strength, has a five-card major and is not weak. The
    // hands list spades, hearts, diamonds and clubs, and several pairs sit on either side of one
    // threshold, so moving a limit by a point should break a row.
    ExpectCalls({
        {"12 HCP: the relay", Respond(), "AK42.K842.42.Q42", TWO_NOTRUMPS, "yy"},
        {"11 HCP, five spades and a singleton club: 14 support points", Respond(), "AQ842.K84.Q842.4",
         TWO_NOTRUMPS, "yy"},
        {"the same with four hearts and a doubleton club: 12, an invitation", Respond(), "AQ842.K842.Q4.42",
         THREE_SPADES, "ynyn"},
        {"five hearts, 7 HCP, nothing in diamonds: sign off", Respond(), "842.KQ842.842.Q4", TWO_HEARTS, "ynyy"},
        {"one more point outside diamonds: invite", Respond(), "J42.KQ842.842.Q4", THREE_HEARTS, "ynyn"},
        {"useful HCP 11: the major game", Respond(), "A42.KQ842.842.Q4", FOUR_HEARTS, "ynyn"},
        {"four hearts, useful HCP 6: sign off in 2H", Respond(), "J4.K842.KQ42.Q42", TWO_HEARTS, "ynny"},
        {"four hearts, useful HCP 7: 2NT", Respond(), "Q4.K842.KJ42.Q42", TWO_NOTRUMPS, "ynnn"},
        {"long diamonds: pass", Respond(), "84.Q42.KQJ8642.4", PASS, "ynny"},
        {"four clubs: 3C", Respond(), "84.Q42.J842.Q842", THREE_CLUBS, "ynny"},
        {"five clubs and values: 4C", Respond(), "84.K42.K4.AJ8642", FOUR_CLUBS, "ynnn"},
    });
}

TEST(P2DOpener, ShapeAnswersToTheRelay)
{
    // The path starts with n for the opener and y for the relay; the third letter is y for a
    // diamond void. The five-club hands with a singleton check that shape overrides strength,
    // since both have 12 HCP yet neither answers 3H.
    const auto relay = Continue(kShapeRelay);
    ExpectCalls({
        {"4-4-1-4, 13 HCP", relay, "AK42.KJ42.4.Q842", THREE_SPADES, "nyn"},
        {"4-4-1-4, 12 HCP", relay, "AK42.QJ42.4.Q842", THREE_HEARTS, "nyn"},
        {"3-4-1-5", relay, "AK4.QJ42.4.Q8432", THREE_CLUBS, "nyn"},
        {"4-3-1-5", relay, "AK42.QJ4.4.Q8432", THREE_DIAMONDS, "nyn"},
        {"4-4-0-5, 14 HCP", relay, "AK42.KQ42.-.Q8432", FOUR_DIAMONDS, "nyy"},
        {"4-4-0-5, 12 HCP", relay, "AK42.Q842.-.QJ842", FOUR_CLUBS, "nyy"},
    });
}

TEST(P2DOpener, AfterTheOtherAnswers)
{
    // Most rows use 3H because it reaches every outcome of the raise decision: a void raises with
    // 12 HCP, 14 HCP raises without a fit, and 13 HCP needs four hearts.
    const auto threeHearts = Continue({THREE_HEARTS});
    // A path of "nnnn" ends at the raise decision without interference, and its final call can
    // still be a pass. A fourth y marks interference, and the fifth letter tells whether partner's
    // bid was far enough above it. "nny" is a pass because partner's answer ended the auction for
    // the opener.
    ExpectCalls({
        {"3H: no diamond", threeHearts, "AK42.K842.-.Q8432", FOUR_HEARTS, "nnnn"},
        {"3H: 14 HCP", threeHearts, "AK42.K42.4.KJ432", FOUR_HEARTS, "nnnn"},
        {"3H: 13 HCP and four hearts", threeHearts, "AK42.K842.4.K842", FOUR_HEARTS, "nnnn"},
        {"3H: 13 HCP and three hearts", threeHearts, "AK42.K84.4.K8432", PASS, "nnnn"},
        {"3H: 12 HCP", threeHearts, "AK42.Q842.4.Q842", PASS, "nnnn"},
        {"4C: 13 HCP and five clubs", Continue({FOUR_CLUBS}), "AK42.K84.4.K8432", FIVE_CLUBS, "nnnn"},
        {"3H well above an overcall of 2S", Continue({THREE_HEARTS}, TWO_SPADES), "AK42.K42.4.KJ432",
         FOUR_HEARTS, "nnnyy"},
        {"3H just above an overcall of 3D", Continue({THREE_HEARTS}, THREE_DIAMONDS), "AK42.K42.4.KJ432", PASS,
         "nnnyn"},
        {"2H: pass", Continue({TWO_HEARTS}), "AK42.K42.4.K8432", PASS, "nny"},
        {"3C: pass", Continue({THREE_CLUBS}), "AK42.K42.4.K8432", PASS, "nny"},
        {"3NT: pass", Continue({THREE_NOTRUMPS}), "AK42.K42.4.K8432", PASS, "nny"},
        {"4S: pass", Continue({FOUR_SPADES}), "AK42.K42.4.K8432", PASS, "nny"},
    });
}

TEST(P2DAnyHand, TheChartsCallIsLegal)
{
    // The responder and the relay are listed by hand; the loops add the opener's other positions.
    std::vector<std::vector<sRespCall>> auctions = {Respond(), Continue(kShapeRelay)};
    // Call numbers have gaps between the levels, which mIsBid filters out. 4NT is skipped because
    // mSuitable refuses it. 2NT is included here without the relay type, so it exercises the
    // ordinary branch.
    for (int answer = TWO_HEARTS; answer <= FIVE_CLUBS; ++answer)
        if (mIsBid(answer) && answer != FOUR_NOTRUMPS) auctions.push_back(Continue({answer}));
    // These put a call other than a pass at index 2, which sends the opener through the
    // interference node.
    for (int lho : {DBL, TWO_HEARTS, TWO_SPADES, THREE_CLUBS})
        auctions.push_back(Continue({THREE_SPADES}, lho));
    ExpectLegalWalks<CP2DComputeSituation>(auctions, 2027);
}

TEST(P2DExplanations, Answers)
{
    // Each row gives the auction, the call, the expected type and convention number, and a check
    // on the meaning. The calls without a convention expect 0.
    ExpectPrecisionExplanations({
        {"2NT: the shape relay", Respond(), TWO_NOTRUMPS, TYPE_PRECISION_SHAPE_RELAY, 144,
         [](CCallInfo const& info, CMeaning const& m) {
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_TRUE(info.m_alert);
             // Only the lower limit is checked, as the relay has no upper limit short of the
             // maximum possible.
             EXPECT_EQ(m.m_HCP.m_min, 10);
         }},
        {"2H: a sign-off", Respond(), TWO_HEARTS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_HCP, (sRange{0, 6}));
             EXPECT_EQ(m.m_length[HEARTS].m_min, 4);
             // The shown strain is set before the cases of the switch, so this also covers that
             // common step.
             EXPECT_TRUE(m.m_strainShown[HEARTS]);
         }},
        {"3D: seven diamonds", Respond(), THREE_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             // The HCP are the only points checked, because 3D sets no total points.
             EXPECT_EQ(m.m_HCP, (sRange{10, 13}));
             EXPECT_EQ(m.m_length[DIAMONDS].m_min, 7);
         }},
        {"3NT: no four-card major", Respond(), THREE_NOTRUMPS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_TP, (sRange{13, 16}));
             EXPECT_EQ(m.m_length[SPADES].m_max, 3);
             // Notrump stays shown for 3NT, unlike for the relay.
             EXPECT_TRUE(m.m_strainShown[NOTRUMP]);
         }},
        {"pass: read as clubs", Respond(), PASS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) { EXPECT_TRUE(m.m_strainShown[CLUBS]); }},
        {"3C after the relay: 3-4-1-5", Continue(kShapeRelay), THREE_CLUBS, TYPE_NONE, 0,
         [](CCallInfo const& info, CMeaning const& m) {
             // The opener's shape steps are alerted although they carry no type or convention
             // number.
             EXPECT_TRUE(info.m_alert);
             EXPECT_EQ(m.m_length[SPADES], (sRange{3, 3}));
             EXPECT_EQ(m.m_length[HEARTS], (sRange{4, 4}));
             EXPECT_EQ(m.m_length[DIAMONDS], (sRange{1, 1}));
             EXPECT_EQ(m.m_length[CLUBS], (sRange{5, 5}));
             // The total points are wide because 3C tells the pattern and not the strength band.
             EXPECT_EQ(m.m_TP, (sRange{14, 18}));
         }},
        {"4D after the relay: 4-4-0-5, a maximum", Continue(kShapeRelay), FOUR_DIAMONDS, TYPE_NONE, 0,
         [](CCallInfo const&, CMeaning const& m) {
             EXPECT_EQ(m.m_length[DIAMONDS], (sRange{0, 0}));
             EXPECT_EQ(m.m_TP, (sRange{18, 20}));
             // 13 HCP is the lower edge of the stronger void answer, where the opener's node
             // switches from 4C to 4D.
             EXPECT_EQ(m.m_HCP.m_min, 13);
         }},
    });
}

// The shape steps mean a pattern only in answer to the relay; the
// opener's other calls say nothing the chart can add.
TEST(P2DExplanations, OpenersOtherCallsAreLeftUnexplained)
{
    // Three ways to stay unexplained: 3NT has no row in the shape table, 3C has a row but does not
    // follow the relay, and 4H is a raise of partner's answer.
    for (auto const& [calls, call] : {std::pair{Continue(kShapeRelay), THREE_NOTRUMPS},
                                      std::pair{Continue({TWO_HEARTS}), THREE_CLUBS},
                                      std::pair{Continue({THREE_HEARTS}), FOUR_HEARTS}}) {
        // Names the failing call in the output, since the three cases share the same expectations.
        SCOPED_TRACE(call);
        sPrecisionAuction auction(calls);
        const CCallInfo info = auction.mExplain(call);
        EXPECT_EQ(info.m_call, call);
        EXPECT_FALSE(info.m_alert);
        // An untouched diamond length of 0 to 13 shows that no pattern was applied. The loop also
        // accepts an empty list of alternatives.
        for (CMeaning const& m : info.m_alternatives) EXPECT_EQ(m.m_length[DIAMONDS], (sRange{0, 13}));
    }
}
