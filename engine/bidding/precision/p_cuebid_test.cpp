// The cue bids once a trump suit is known: which auctions the module takes,
// the controls its nodes cue-bid through the real chooser and critic, the
// sign-off, and the explanations.
#include <vector>

#include "engine/bidding/precision/p_cuebid.h"
#include "engine/bidding/precision/precision_test_fixture.h"

namespace {

// A call that shows one suit's length and the points of its caller.
sRespCall Shows(int call, int type, eSuit suit, int length, sRange tp = {0, 37}, sRange hcp = {0, 37})
{
    return ShowsLengths(call, type, {{suit, length}}, tp, hcp);
}

const sRespCall kStrongClub{ONE_CLUB, TYPE_OPENING_BID};

// North opens; the calls are the whole auction, and the player to act
// (South after an even number of pairs of calls) answers. Both sides play
// the system; the strong club's response forced to game.
struct sCueAuction : sPrecisionAuction {
    explicit sCueAuction(std::vector<sRespCall> const& calls, tSlotValues const& ours = {},
                         eBiddingConventionCardValue system = PRECISION)
        : sPrecisionAuction(calls, ours, system, system)
    {
        mForcedToGame(2);
    }
};

// 1C - 1S; 3S agrees spades (South to act).
std::vector<sRespCall> SpadesAgreed(int rho = PASS)
{
    return {kStrongClub, {PASS}, Shows(ONE_SPADE, 0, SPADES, 5, {8, 15}, {8, 15}), {PASS},
            Shows(THREE_SPADES, TYPE_SUIT_SETTING_JUMP, SPADES, 4, {20, 37}), {rho}};
}

// 1C - 1H - 2H, then South's 3D and North's 3S cue bids (South to act).
std::vector<sRespCall> AfterTwoCueBids()
{
    return {kStrongClub,
            {PASS},
            Shows(ONE_HEART, 0, HEARTS, 5, {8, 15}, {8, 15}),
            {PASS},
            Shows(TWO_HEARTS, 0, HEARTS, 3, {16, 37}),
            {PASS},
            {THREE_DIAMONDS, TYPE_STRENGTH_CUEBID},
            {PASS},
            {THREE_SPADES, TYPE_STRENGTH_CUEBID},
            {PASS}};
}

void ExpectCalls(std::vector<sPrecisionCase> const& cases) { ExpectPrecisionCalls<sCueAuction>(cases, "PCuebid"); }

}  // namespace

TEST(PCuebidSuitability, AgreedTrumpsOrTheSidesCueBids)
{
    const std::vector<sRespCall> afterTwoDiamonds{kStrongClub, {PASS}, {TWO_DIAMONDS, TYPE_STRENGTH_CUEBID}, {PASS},
                                                  {TWO_HEARTS}, {PASS}};
    auto then = [&](std::vector<sRespCall> calls) {
        std::vector<sRespCall> all = afterTwoDiamonds;
        all.insert(all.end(), calls.begin(), calls.end());
        return all;
    };
    ExpectSuitability<sCueAuction>(
        {
            {"partner agreed a trump suit", SpadesAgreed(), true},
            {"partner agreed a trump suit at game", {kStrongClub, {PASS}, {ONE_HEART}, {PASS},
                                                      {FOUR_HEARTS, TYPE_SUIT_SETTING_JUMP}, {PASS}}, true},
            {"the side's cue bids", AfterTwoCueBids(), true},
            {"the player's own cue bid, partner below game", then({{THREE_SPADES}, {PASS}}), true},
            {"the player's own cue bid, partner bid game", then({{FOUR_HEARTS}, {PASS}}), false},
            {"no cue bid", {kStrongClub, {PASS}, {ONE_HEART}, {PASS}, {TWO_HEARTS}, {PASS}}, false},
            {"only an opponent cue-bid", {kStrongClub, {TWO_CLUBS, TYPE_STRENGTH_CUEBID}, {TWO_HEARTS}, {PASS}}, false},
        },
        "KQ873.K2.KQ4.Q84", ViewSuitable<CPCuebidInterpSituation>);
}

// A strength cue bid of the opponents' suit in a standard auction is no
// control cue bid: the cue-bidding chart leaves the overcaller's rebid alone.
TEST(PCuebidSuitability, AStrengthCueBidWithoutAGameForceIsNoControl)
{
    sPrecisionAuction auction(
        {{ONE_CLUB, TYPE_OPENING_BID}, {ONE_HEART}, {PASS}, {TWO_CLUBS, TYPE_STRENGTH_CUEBID}, {PASS}}, {}, SAYC, SAYC);
    EXPECT_FALSE(ViewSuitable<CPCuebidInterpSituation>(auction.table.mAnalysed("K2.AQJ84.K84.842")));
}

TEST(PCuebidCompute, FirstRoundControls)
{
    ExpectCalls({
        {"spades agreed over 3S, club and diamond aces: clubs come first", SpadesAgreed(), "KQ873.2.A84.A842",
         FOUR_CLUBS, "y"},
        {"spades agreed, the heart ace: 4H is still below game", SpadesAgreed(), "KQ873.A2.K84.Q84", FOUR_HEARTS,
         "y"},
        {"a void is a first-round control", SpadesAgreed(), "KQ8732.QJ84.K84.", FOUR_CLUBS, "y"},
        {"hearts agreed, the spade ace over RHO's 3S: 4S is too high, 4H would be game",
         {kStrongClub, {PASS}, Shows(ONE_HEART, 0, HEARTS, 5, {8, 15}, {8, 15}), {PASS},
          Shows(THREE_HEARTS, TYPE_SUIT_SETTING_JUMP, HEARTS, 4, {16, 37}), {THREE_SPADES}},
         "A2.KQ873.K84.Q84", FOUR_NOTRUMPS, "nn"},
        {"diamonds agreed at four: 5C shows the club ace",
         {kStrongClub, {PASS}, Shows(TWO_DIAMONDS, 0, DIAMONDS, 5, {8, 15}, {8, 15}), {PASS},
          Shows(FOUR_DIAMONDS, TYPE_SUIT_SETTING_JUMP, DIAMONDS, 4, {16, 37}), {PASS}},
         "Q2.Q84.KQ873.A84", FIVE_CLUBS, "y"},
    });
}

TEST(PCuebidCompute, SecondRoundControlsAndSignOff)
{
    ExpectCalls({
        {"a club ace not yet cue-bid", AfterTwoCueBids(), "Q2.KQ873.K84.A84", FOUR_CLUBS, "y"},
        {"the diamond ace already cue-bid, the club king", AfterTwoCueBids(), "Q2.KQ873.A84.K84", FOUR_CLUBS, "ny"},
        {"the diamond king: a suit cue-bid before may be named again", AfterTwoCueBids(), "Q2.KQ873.K84.Q84",
         FOUR_DIAMONDS, "ny"},
        {"no control, a minimum: the trump suit", AfterTwoCueBids(), "Q2.KQ873.Q84.Q84", FOUR_HEARTS, "nn"},
        {"no ace, a minimum: the trump suit", SpadesAgreed(), "KQ873.Q2.J84.J84", FOUR_SPADES, "nn"},
        {"no ace, extra values when four spades is game: 4NT", SpadesAgreed(), "KQ873.K2.KQ4.Q84", FOUR_NOTRUMPS,
         "nn"},
    });
}

TEST(PCuebidExplain, CueBidsShowControls)
{
    {
        SCOPED_TRACE("the first cue bid: first-round control");
        const CCallInfo info = sCueAuction(SpadesAgreed()).mExplain(FOUR_CLUBS);
        EXPECT_EQ(info.m_type, TYPE_STRENGTH_CUEBID);
        EXPECT_EQ(Only(info).m_firstRoundControl[CLUBS], KNOWLEDGE_YES);
    }
    {
        SCOPED_TRACE("after cue bids: second-round control");
        const CCallInfo info = sCueAuction(AfterTwoCueBids()).mExplain(FOUR_CLUBS);
        EXPECT_EQ(info.m_type, TYPE_STRENGTH_CUEBID);
        EXPECT_EQ(Only(info).m_secondRoundControl[CLUBS], KNOWLEDGE_YES);
        EXPECT_EQ(Only(info).m_firstRoundControl[CLUBS], KNOWLEDGE_UNKNOWN);
    }
    EXPECT_EQ(sCueAuction(AfterTwoCueBids()).mExplain(FOUR_NOTRUMPS).m_type, TYPE_ACE_ASK);
    EXPECT_EQ(sCueAuction(AfterTwoCueBids()).mExplain(FOUR_HEARTS).m_type, TYPE_NONE);
    // A pass, double or redouble names no suit to control: the chart leaves
    // them unexplained.
    sCueAuction doubled(SpadesAgreed(FOUR_CLUBS));
    CBiddingSituation situation = doubled.table.mAnalysed("KQ873.K2.KQ4.Q84");
    CTestMarks marks;
    for (int call : {PASS, DBL}) {
        const CCallInfo info = CPCuebidInterpSituation(situation).mInterpret(call, marks);
        EXPECT_EQ(info.m_type, TYPE_NONE);
        EXPECT_TRUE(info.m_alternatives.empty());
    }
    ExpectEveryCallExplained(doubled);
}
