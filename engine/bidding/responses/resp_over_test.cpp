// The responses to partner's overcall and the overcaller's rebid: which
// auctions the module takes, the calls its nodes choose through the real
// chooser and critic, and the explanations its own rebids read.
#include "engine/bidding/responses/resp_over.h"
#include "engine/bidding/responses/resp_test_table.h"

namespace {

// North (the left-hand opponent) opens, East (partner) overcalls, South
// (the right-hand opponent) calls, West responds.
std::vector<sCall> Overcall(int opening, int overcall, int rho = PASS)
{
    // The opening alone carries a bid type. The three calls leave West, the overcaller's partner,
    // to act.
    return {{opening, TYPE_OPENING_BID}, {overcall}, {rho}};
}

// The overcaller's turn after West's special response of the given type.
std::vector<sCall> Rebid(int opening, int overcall, int response, int type)
{
    // Both opponents' later calls are passes, so after five calls the overcaller is to act again.
    // West's response needs its type, because the same bid, such as 2C over 1C, can be a cuebid
    // raise or something else.
    return {{opening, TYPE_OPENING_BID}, {overcall}, {PASS}, {response, type}, {PASS}};
}

// Shared by the responder's cases below. Their expected calls and paths depend on it, so changing
// the range can move many results at once.
const sRange kOvercallRange{8, 16};

// Binds the chart name once, so the cases list just the call and the path.
void ExpectCalls(std::vector<sComputeCase> const& cases) { ExpectCalls(cases, "RespOver"); }

}  // namespace

// Marks the edges of the accepted auctions. After 1H (1S), 2NT by the right-hand opponent is still
// taken and 3C is not; a simple two-level overcall is taken and a jump to the same level is not.
// The overcaller's rebid qualifies while the right-hand opponent passes, but not once he bids over
// the cuebid raise.
TEST(RespOverSuitability, TheResponderAndTheOvercallersRebid)
{
    struct sCase {
        const char* what;
        std::vector<sCall> calls;
        // The opponents' agreements, empty in most rows. The first two rows have the same calls
        // and differ here, so a strong 1C system alone turns the answer to false.
        tSlotValues theirs;
        bool suitable;
    } const cases[] = {
        {"1C (1D) pass", Overcall(ONE_CLUB, ONE_DIAMOND), {}, true},
        {"against Precision 1C", Overcall(ONE_CLUB, ONE_DIAMOND), {{BIDDING_SYSTEM, PRECISION}}, false},
        {"a 1NT overcall", Overcall(ONE_HEART, ONE_NOTRUMP), {}, false},
        {"a jump overcall", Overcall(ONE_HEART, TWO_SPADES), {}, false},
        {"a simple two-level overcall", Overcall(ONE_HEART, TWO_DIAMONDS), {}, true},
        {"RHO bids 3C", Overcall(ONE_HEART, ONE_SPADE, THREE_CLUBS), {}, false},
        {"RHO bids 2NT", Overcall(ONE_HEART, ONE_SPADE, TWO_NOTRUMPS), {}, true},
        {"the responder passed first",
         {{PASS}, {PASS}, {PASS}, {ONE_CLUB, TYPE_OPENING_BID}, {ONE_HEART}, {PASS}}, {}, true},
        {"the overcaller after the cuebid raise",
         Rebid(ONE_CLUB, ONE_HEART, TWO_CLUBS, TYPE_OVERCALL_CUEBID_RAISE), {}, true},
        {"the overcaller when RHO bid over the cuebid raise",
         {{ONE_CLUB, TYPE_OPENING_BID}, {ONE_HEART}, {PASS}, {TWO_CLUBS, TYPE_OVERCALL_CUEBID_RAISE}, {TWO_DIAMONDS}},
         {}, false},
    };
    for (auto const& c : cases) {
        // Names the row in a failure message, since the rows share one expectation.
        SCOPED_TRACE(c.what);
        sResponseTable table(c.calls, {}, c.theirs);
        // No hand is dealt: suitability is judged from the auction and the agreements.
        CBiddingSituation situation = table.mAnalysedSituation();
        CTestMarks marks;
        EXPECT_EQ(CRespOverInterpSituation(situation).mSuitable(marks), c.suitable);
    }
}

// Checks the route as well as the call: the string holds one letter for a node's answer, y or n.
// The first three cases share the start nyynynn and separate after it, so a node inserted early in
// the chart changes many strings, even where the final calls stay the same.
TEST(RespOverCompute, RaisingPartnersOvercall)
{
    // With both agreements set, the raises split into cuebid, mixed and preemptive. The later
    // cases pass no agreements, and the chart falls through to the natural raises, which gives the
    // longer paths.
    const tSlotValues cuebids = {{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER},
                            {JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE}};
    const auto quiet = Overcall(ONE_CLUB, ONE_HEART);
    ExpectCalls({
        {"three hearts and a limit raise: the cuebid", quiet, cuebids, {}, "K42.Q84.A843.K42", TWO_CLUBS,
         "nyynynny", kOvercallRange},
        {"four hearts and a singleton, 9 points: the mixed raise", quiet, cuebids, {}, "K842.Q842.4.Q842",
         THREE_CLUBS, "nyynynnny", kOvercallRange},
        {"four hearts and a singleton, very weak: the preemptive raise", quiet, cuebids, {}, "8642.J842.4.J842",
         THREE_HEARTS, "nyynynnnnny", kOvercallRange},
        {"no cuebid agreements, 14 points: game", quiet, {}, {}, "K42.KQ84.A843.K2", FOUR_HEARTS,
         "nyynynnnnnny", kOvercallRange},
        {"no cuebid agreements, a single raise", quiet, {}, {}, "842.Q84.K843.842", TWO_HEARTS,
         "nyynynnnnnnnnyy", kOvercallRange},
        {"three-card support and one point: pass", quiet, {}, {}, "8642.J84.8643.82", PASS,
         "nyynynnnnnnnnn", kOvercallRange},
    });
}

// Holds the weakest raises against the explanation of 2H, so a tighter range in either the chart
// or the explanation shows up here.
TEST(RespOverExplain, TheSingleRaiseHoldsTheWeakRaises)
{
    // From four total points with three trumps, from two with four.
    const auto quiet = Overcall(ONE_CLUB, ONE_HEART);
    struct sCase {
        const char* what;
        const char* hand;
    } const cases[] = {
        {"three hearts, 5 HCP", "842.Q84.K843.842"},
        {"three hearts, 4 HCP", "842.K84.J843.842"},
        {"four hearts, 2 HCP", "842.Q842.8643.42"},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseTable table(quiet, {}, {}, kOvercallRange);
        // Returns the chosen call and a text naming what in the hand falls outside that call's
        // explanation; an empty text means the hand fits.
        const auto [call, outside] = table.mCallOutsideItsExplanation(c.hand);
        // The call is checked first. A hand that drifted to another bid could fit that bid's
        // explanation and hide the change.
        EXPECT_EQ(call, TWO_HEARTS);
        EXPECT_EQ(outside, "");
    }
}

// Collects hands at the edges of the rules, where the bidding rule and the explanation most easily
// drift apart. The rows cover competition at several levels and two rebids by the overcaller.
TEST(RespOverExplain, TheRulesThatChooseACallAreInsideItsExplanation)
{
    // Each hand is one the chart's own rules bid with; its explanation must
    // hold it (points, total points and suit lengths).
    const tSlotValues none;
    struct sCase {
        const char* what;
        std::vector<sCall> calls;
        const char* hand;
        int call;
        // A length of 0 leaves partner's shown length as the analysis set it. Rows with 5 raise
        // the minimum, because the rule they exercise counts the combined trumps.
        int partnersSuit = CLUBS, partnersLength = 0;  // shown by the overcall, where the rule reads it
    } const cases[] = {
        {"1NT with five spades too poor to bid", Overcall(ONE_CLUB, ONE_HEART), "JT842.4.QT7.KQJ3", ONE_NOTRUMP},
        {"over RHO's 1NT: seven clubs on 5 HCP", Overcall(ONE_HEART, ONE_SPADE, ONE_NOTRUMP), ".J543.J7.KT98642",
         TWO_CLUBS},
        {"over RHO's 1NT: six hearts, J-T at the top", Overcall(ONE_DIAMOND, ONE_SPADE, ONE_NOTRUMP),
         ".JT9532.T2.K8752", TWO_HEARTS},
        {"over RHO's 1NT: the raise on 12 total points", Overcall(ONE_CLUB, ONE_SPADE, ONE_NOTRUMP),
         "J764.K82.AQ876.4", TWO_SPADES},
        {"over RHO's 1S: four strong diamonds on 11 HCP", Overcall(ONE_CLUB, ONE_HEART, ONE_SPADE),
         "J9752.K.AQJ9.T54", TWO_DIAMONDS},
        {"over RHO's 2H: six diamonds at the three level on 10 total points", Overcall(ONE_HEART, ONE_SPADE, TWO_HEARTS),
         "32.QJ9.KQJT93.86", THREE_DIAMONDS},
        {"over RHO's 2S: the limit raise bids game", Overcall(ONE_CLUB, ONE_HEART, TWO_SPADES), "972.AT9.964.AK72",
         FOUR_HEARTS},
        {"over RHO's 2S: the minor sign-off on 5 total points", Overcall(ONE_HEART, TWO_CLUBS, TWO_SPADES),
         "KT43.JT7.74.9632", THREE_CLUBS, CLUBS, 5},
        {"the overcaller's minimum 2NT on 10 HCP",
         Rebid(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS, TYPE_OVERCALL_NEW_SUIT_FORCING), "KQJ52.43.65.A543", TWO_NOTRUMPS},
        {"1NT with six clubs too poor for the two level", Overcall(ONE_DIAMOND, ONE_SPADE), "5.J53.AQ9.Q76432",
         ONE_NOTRUMP},
        {"1NT with six hearts too poor to bid", Overcall(ONE_DIAMOND, ONE_SPADE), "63.KJT975.K43.J3", ONE_NOTRUMP},
        {"2NT on 14 HCP and 16 TP", Overcall(ONE_DIAMOND, ONE_SPADE), "A7.J.KQJ763.K987", TWO_NOTRUMPS},
        {"over RHO's 1S: 1NT with six diamonds", Overcall(ONE_CLUB, ONE_HEART, ONE_SPADE), "AJ.85.J96432.KQ6",
         ONE_NOTRUMP},
        {"over RHO's 1NT: game on five trumps and a void on 10 total points",
         Overcall(ONE_DIAMOND, ONE_SPADE, ONE_NOTRUMP), "87432.AJ972.762.-", FOUR_SPADES, SPADES, 5},
        {"over RHO's 1S: game in diamonds on three trumps and 15 total points",
         Overcall(ONE_CLUB, ONE_DIAMOND, ONE_SPADE), "J4.AJ6.AJ6.KT765", FIVE_DIAMONDS},
        {"the overcaller's 3NT on 13 total points",
         Rebid(ONE_DIAMOND, ONE_SPADE, TWO_CLUBS, TYPE_OVERCALL_NEW_SUIT_FORCING), "KQ832.92.KQT7.Q2", THREE_NOTRUMPS},
        {"over their raise of a two-level overcall: eight hearts on 8 total points",
         Overcall(ONE_SPADE, TWO_DIAMONDS, TWO_SPADES), "J8.JT986543.K.T2", THREE_HEARTS},
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseTable table(c.calls, none, {}, kOvercallRange);
        // Partner sits two seats on from the player to act: seat 3 gives (3 + 2) % 4 = 1. The
        // minimum has to be written before the call is computed below, or the rule would still see
        // the old length.
        if (c.partnersLength)
            table.table.m_meanings[(table.table.mToAct() + 2) % 4].m_length[c.partnersSuit].m_min =
                c.partnersLength;
        const auto [call, outside] = table.mCallOutsideItsExplanation(c.hand);
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(outside, "");
    }
}

// Covers the responses that do not raise: a new suit, a natural 1NT and the Snapdragon double. The
// first and last depend on an agreement set in the row, the middle one on none.
TEST(RespOverCompute, HandsWithoutSupport)
{
    const auto spades = Overcall(ONE_CLUB, ONE_SPADE);
    ExpectCalls({
        {"1C (1S) pass: a good five-card heart suit at the two level", spades,
         {{NEW_SUIT_RESPONSE_TO_OVERCALL, NEW_SUIT_NON_FORCING_CONSTRUCTIVE}}, {}, "42.AQJ84.K84.842",
         TWO_HEARTS, "nyynnnnny", kOvercallRange},
        {"1NT with a club stopper", spades, {}, {}, "42.K84.QJ84.K842", ONE_NOTRUMP, "nyynnnnnnny", kOvercallRange},
        {"Snapdragon over 2D with five hearts", Overcall(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS),
         {{SNAPDRAGON_DOUBLES, IS_ON}}, {}, "42.AQ842.84.K842", DBL, "nyynny", kOvercallRange},
    });
}

// Follows a hand that leaves this chart's own nodes for another chart. The reported chart name
// stays RespOver, because the hand-over happens inside a node and not through the chooser.
TEST(RespOverCompute, TwoLevelOvercallWithoutSnapdragonGoesToConstr1)
{
    sResponseTable table(Overcall(ONE_HEART, TWO_DIAMONDS), {});
    // The hand holds three diamonds opposite the 2D overcall and a five-card club suit, with no
    // agreements set.
    CBiddingSituation situation = table.mAnalysed("842.42.K84.AQ842");
    CTestMarks marks;
    std::string chart, path;
    // The guard against exceptions matters because the hand-over builds a second compute situation
    // from the same analysis.
    EXPECT_NO_THROW(CComputeChart::mChooseAndCompute(situation, marks, true, chart, path));
    EXPECT_EQ(chart, "RespOver");
    // Only the first three answers are pinned. What follows belongs to the other chart and may
    // change without breaking this test.
    EXPECT_EQ(path.substr(0, 3), "nnn");
}

// The hand counts 3 + 4 + 0 + 6 = 13 HCP, the middle of the range named in the row.
TEST(RespOverCompute, TwoNotrumpIsNeverBidOverRightHandOpponentsTwoNotrump)
{
    // 1C (1D) 2NT: the hand too good to pass with a club stopper would bid
    // an invitational 2NT; that is insufficient, so it bids 3NT.
    ExpectCalls({
        {"12 to 14 HCP and a club stopper", Overcall(ONE_CLUB, ONE_DIAMOND, TWO_NOTRUMPS), {}, {},
         "K84.KJ42.42.AQ42", THREE_NOTRUMPS, "nynnnnnnnnnnny", kOvercallRange},
    });
}

// The hands belong to the overcaller, so no range is given for partner's overcall. Both
// mixed-raise rows take the path yny, though one bids 3H and the other 4NT: the last node chooses
// between them on strength. The strong hand counts 4 + 10 + 7 = 21 HCP.
TEST(RespOverCompute, OvercallersRebid)
{
    const auto mixed = Rebid(ONE_CLUB, ONE_HEART, THREE_CLUBS, TYPE_OVERCALL_MIXED_RAISE);
    const auto cuebid = Rebid(ONE_CLUB, ONE_HEART, TWO_CLUBS, TYPE_OVERCALL_CUEBID_RAISE);
    // Here the overcall was already at the two level, so the cuebid of 2H is the cheapest one over
    // 1H.
    const auto twoLevelCuebid = Rebid(ONE_HEART, TWO_CLUBS, TWO_HEARTS, TYPE_OVERCALL_CUEBID_RAISE);
    const auto splinter = Rebid(ONE_CLUB, ONE_HEART, THREE_SPADES, TYPE_OVERCALL_SPLINTER);
    ExpectCalls({
        {"mixed raise, no judgement, a minimum: 3H", mixed, {}, {}, "842.KQ842.K84.42", THREE_HEARTS, "yny"},
        {"mixed raise, no judgement, 21 points: 4NT", mixed, {}, {}, "A4.AKQJ84.AK4.42", FOUR_NOTRUMPS, "yny"},
        {"cuebid raise, a minimum: 2H", cuebid, {}, {}, "842.KQ842.K84.42", TWO_HEARTS, "ynny"},
        {"cuebid raise after a two-level overcall: pass", twoLevelCuebid, {}, {}, "84.42.K84.AQJ842", PASS, "ynny"},
        {"splinter, too little outside spades: 4H", splinter, {}, {}, "AK2.KQ842.842.42", FOUR_HEARTS, "yy"},
        {"splinter, values outside: the diamond control", splinter, {}, {}, "42.AQJ842.AK4.K2", FOUR_DIAMONDS,
         "yy"},
    });
}

// Reads meanings back from calls, without a hand. The same 2C appears twice: with the limit raise
// agreement it promises 11 total points and three hearts, without it 14 total points.
TEST(RespOverExplain, ResponsesAndRebids)
{
    const auto quiet = Overcall(ONE_CLUB, ONE_HEART);
    const tSlotValues limit = {{CUE_BID_RESPONSE_TO_OVERCALL, LIMIT_RAISE_OR_BETTER}};
    const tSlotValues mixed = {{JUMP_CUE_RESPONSE_TO_OVERCALL, MIXED_RAISE}};
    ExpectExplanations({
        {"the cuebid limit raise", quiet, limit, {}, TWO_CLUBS, 186, 151,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_forcing);
             EXPECT_EQ(Only(i).m_TP.m_min, 11);
             EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 3);
         }},
        {"the strength-showing cuebid", quiet, {}, {}, TWO_CLUBS, 10, 18,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_forcing);
             EXPECT_EQ(Only(i).m_TP.m_min, 14);
         }},
        {"the mixed raise", quiet, mixed, {}, THREE_CLUBS, 187, 228,
         [](CCallInfo const& i) {
             EXPECT_TRUE(i.m_alert);
             // An ASSERT stops the lambda here, since the next line indexes the list and would
             // read past its end if it were empty.
             ASSERT_EQ(i.m_alternatives.size(), 2u);
             // Relies on the order of the alternatives: the one with exactly four hearts comes
             // first.
             EXPECT_EQ(i.m_alternatives[0].m_length[HEARTS], (sRange{4, 4}));
         }},
        {"the weak jump shift", Overcall(ONE_CLUB, ONE_SPADE), {{JUMP_SHIFT_RESPONSE_TO_OVERCALL, WEAK_JUMP_SHIFTS}},
         {}, THREE_HEARTS, 0, 53, [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 6); }},
        {"a raise over RHO's 2S", Overcall(ONE_CLUB, ONE_HEART, TWO_SPADES), {}, {}, THREE_HEARTS, 3, 0,
         [](CCallInfo const& i) {
             EXPECT_EQ(Only(i).m_length[HEARTS].m_min, 3);
             EXPECT_EQ(Only(i).m_TP.m_min, 6);
         }},
        {"the Rosenkranz redouble", {{ONE_CLUB, TYPE_OPENING_BID}, {ONE_HEART}, {DBL}}, {{ROSENKRANZ, IS_ON}}, {},
         REDOUBLE, 208, 242, [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_length[HEARTS], (sRange{2, 2})); }},
        {"a notrump bid after partner's splinter is natural",
         Rebid(ONE_DIAMOND, ONE_HEART, THREE_SPADES, TYPE_OVERCALL_SPLINTER), {}, {}, THREE_NOTRUMPS, 8, 0,
         [](CCallInfo const& i) { EXPECT_EQ(Only(i).m_TP.m_min, 14); }},
        {"a control bid after partner's splinter", Rebid(ONE_CLUB, ONE_HEART, THREE_SPADES, TYPE_OVERCALL_SPLINTER),
         {}, {}, FOUR_DIAMONDS, 52, 66,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_alternatives.size(), 2u); }},
    });
}

// The cuebid raise is artificial, so a pass over it must not be read as a natural description of
// the overcaller's hand.
TEST(RespOverExplain, TheOvercallersPassAfterAnArtificialRaiseShowsNothing)
{
    sResponseTable table(Rebid(ONE_CLUB, ONE_HEART, TWO_CLUBS, TYPE_OVERCALL_CUEBID_RAISE), {});
    CBiddingSituation situation = table.mAnalysedSituation();
    CTestMarks marks;
    CRespOverInterpSituation view(situation);
    // An empty list means no alternative was recorded at all, which differs from one alternative
    // with wide ranges.
    EXPECT_TRUE(view.mInterpret(PASS, marks).m_alternatives.empty());
}
