// Continuations of conventional calls in competition: the opener after a
// Truscott 2NT or a limit-raise cuebid, the advancer of a sandwich 1NT, the
// answer to Crowhurst, the McCabe rebid and the partner of a lead-directing
// double; the calls through the real choice and critics, and what they show.
#include <string>

#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// The expected path is a run of refusals closed by one y. ToConvres2(5) builds 41 + 5 = 46 n and
// then y, 47 characters, and a case appends the answers it expects after that, such as nn. A node
// added ahead of these ones shifts the counts passed here.
std::string ToConvres2(int nodesBefore) { return std::string(41 + nodesBefore, 'n') + "y"; }

// Partner's sandwich 1NT showed four clubs and four spades.
sRespCall SandwichClubsAndSpades()
{
    // The lambda sets the two minimum lengths by hand, so the cases state what partner has shown
    // instead of relying on the explanation of the 1NT.
    return {ONE_NOTRUMP, 129, [](CMeaning& m) {
                m.m_length[CLUBS].m_min = 4;
                m.m_length[SPADES].m_min = 4;
            }};
}

}  // namespace

TEST(Convres2Competitive, TruscottAndLimitRaiseCuebid)
{
    // Each auction stops where the opener is next to speak, so the hands in the table are the
    // opener's.
    const std::vector<sRespCall> truscott = {Opening(ONE_SPADE, 5), {TWO_HEARTS}, {TWO_NOTRUMPS, 128}, {P}};
    const std::vector<sRespCall> cuebid = {Opening(ONE_HEART, 5), {TWO_DIAMONDS}, {THREE_DIAMONDS, 121}, {P}};
    // Four diamonds takes away 3H, so the same minimum hand that signs off at 3H after the lower
    // cuebid has to go to 4H here.
    const std::vector<sRespCall> highCuebid = {Opening(ONE_HEART, 5), {TWO_DIAMONDS}, {FOUR_DIAMONDS, 121}, {P}};
    // RHO's 3H relieves the opener of bidding: a minimum with five spades may pass, and the sixth
    // spade makes the difference between Pass and 3S.
    const std::vector<sRespCall> cuebidOverBid = {Opening(ONE_SPADE, 5), {TWO_DIAMONDS}, {THREE_DIAMONDS, 121},
                                                  {THREE_HEARTS}};
    const std::string toTruscott = ToConvres2(5), toCuebid = ToConvres2(7);
    const sRange limitRaise{10, 12};
    ExpectConvCalls({
        // The judge does not judge at this level: the rules decide.
        {"16 HCP: game", truscott, {}, "AKJ32.KQ2.K32.32", FOUR_SPADES, toTruscott + "nn", nullptr, limitRaise},
        {"a bare king discounted: 12 - 3 + 2 + 1 + 5 = 17, three", truscott, {}, "AQ432.K.QJ432.32", THREE_SPADES,
         toTruscott + "nn", nullptr, limitRaise},
        {"11 HCP with shape: 11 + 2 + 1 + 5 = 19, game", truscott, {}, "AKJ32.2.QJ432.32", FOUR_SPADES,
         toTruscott + "nn", nullptr, limitRaise},
        {"a minimum signs off in three of the major", cuebid, {}, "K32.AQ432.K32.32", THREE_HEARTS, toCuebid + "y",
         nullptr, limitRaise},
        {"over the 4D cuebid, above 3H, the minimum bids 4H", highCuebid, {}, "K32.AQ432.K32.32", FOUR_HEARTS,
         toCuebid + "y", nullptr, limitRaise},
        {"RHO bid, no spade beyond the opening's five: pass", cuebidOverBid, {}, "AQ432.K32.K32.32", P, toCuebid + "y",
         nullptr, limitRaise},
        {"RHO bid, a sixth spade: 3S", cuebidOverBid, {}, "AQ5432.K32.K32.2", THREE_SPADES, toCuebid + "y", nullptr,
         limitRaise},
        {"a sound opening bids game", cuebid, {}, "K32.AQJ32.AQ2.32", FOUR_HEARTS, toCuebid + "nn", nullptr,
         limitRaise},
    });
    // RHO's 3NT over the Truscott raise: the opener's rebids decide.
    sConvAuction overThreeNotrump({Opening(ONE_SPADE, 5), {TWO_HEARTS}, {TWO_NOTRUMPS, 128}, {THREE_NOTRUMPS}});
    const sRespChoice handed = WalkConvresp(overThreeNotrump, "AKJ32.KQ2.K32.32");
    // Only the first answer after the Truscott node is pinned, by comparing 47 + 1 = 48
    // characters; what the rebid nodes append later may change freely. The same hand over RHO's
    // pass answers n at this spot.
    EXPECT_EQ(handed.path.substr(0, toTruscott.size() + 1), toTruscott + "y");
}

TEST(Convres2Competitive, SandwichAdvances)
{
    // 1D - 1H - Pass - Pass - 1NT: partner's clubs and spades.
    const std::vector<sRespCall> sandwich = {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {P},
                                             SandwichClubsAndSpades(), {P}};
    // Differs from the auction above only in RHO's last call. The hand 32.AJ32.K5432.32 is run
    // through both: it passes 1NT when RHO passes, but after the double the same 8 HCP run to 2C.
    const std::vector<sRespCall> doubled = {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {P},
                                            SandwichClubsAndSpades(), {DBL}};
    // All four cases end on the same path, 47 n and a y with nothing appended, so the choice among
    // their calls is made without a further branch.
    const std::string path = ToConvres2(6);
    ExpectConvCalls({
        {"three of each: the lower suit", sandwich, {}, "432.K32.5432.432", TWO_CLUBS, path},
        {"values and four spades: the jump", sandwich, {}, "AK32.K32.K32.A32", THREE_SPADES, path},
        {"two of each and 8 HCP: pass", sandwich, {}, "32.AJ32.K5432.32", P, path},
        {"two of each and 8 HCP after RHO's double: the lower suit", doubled, {}, "32.AJ32.K5432.32", TWO_CLUBS, path},
    });
}

TEST(Convres2Competitive, CrowhurstMcCabeAndLeadDirectingDouble)
{
    // These cases name no path: only the call that comes out is compared. The auctions are written
    // out from the dealer, and the hand belongs to whoever speaks next, the opener for Crowhurst
    // and the 2NT bidder for McCabe.
    ExpectChosenCalls({
        {"Crowhurst with 15: 2NT even with three spades",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 167}, {P}}, "K32.AQ2.KQ32.Q32",
         TWO_NOTRUMPS},
        {"Crowhurst with 13 and three spades: 2S",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 167}, {P}}, "K32.AQ2.KJ32.432",
         TWO_SPADES},
        {"Crowhurst, two spades and four unbid hearts: 2H",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE}, {P}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 167}, {P}}, "32.AQ32.KJ32.K32",
         TWO_HEARTS},
        // The weak 2H doubled, the McCabe 2NT, the opener's 3C.
        {"McCabe: TP 16 and two hearts: 3H", {{TWO_HEARTS, 1}, {DBL}, {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 206}, {P}},
         "K2.A2.AKJ432.432", THREE_HEARTS},
        {"McCabe: TP 15 and two hearts: the own diamonds",
         {{TWO_HEARTS, 1}, {DBL}, {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 206}, {P}}, "32.A2.KQJ432.K32", THREE_DIAMONDS},
        {"McCabe: clubs longest: pass", {{TWO_HEARTS, 1}, {DBL}, {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 206}, {P}},
         "32.32.K32.KQJ432", P},
        // West's artificial 2D doubled by North: South to act.
        {"lead-directing double: values bid the suit", {{ONE_NOTRUMP}, {P}, {P}, {TWO_DIAMONDS}, {DBL, 181}, {P}},
         "432.K32.KJ32.K32", THREE_DIAMONDS},
        {"lead-directing double: five diamonds, ten together, weak: 5D",
         {{ONE_NOTRUMP}, {P}, {P}, {TWO_DIAMONDS}, {DBL, 181, [](CMeaning& m) { m.m_length[DIAMONDS].m_min = 5; }},
          {P}},
         "432.32.Q5432.432", FIVE_DIAMONDS},
    });
}

// Starts from a call and checks the meaning it conveys, where the tests above start from a hand.
// The two have to agree: Pass on the sandwich after the double shows 10 HCP here, and the 8 HCP
// hand above duly runs to 2C.
TEST(ConvrespExplain, CompetitiveContinuations)
{
    const std::vector<sRespCall> cuebid = {Opening(ONE_HEART, 5), {TWO_DIAMONDS}, {THREE_DIAMONDS, 121}, {P}};
    // RHO's 3D still leaves 3H as the cheapest heart bid, yet it now means something else: free to
    // pass, the opener shows six hearts, whereas after RHO's pass 3H promises no length.
    const std::vector<sRespCall> cuebidOverBid = {Opening(ONE_HEART, 5), {TWO_CLUBS}, {THREE_CLUBS, 121},
                                                  {THREE_DIAMONDS}};
    const std::vector<sRespCall> truscott = {Opening(ONE_HEART, 5), {ONE_SPADE}, {TWO_NOTRUMPS, 128}, {P}};
    const std::vector<sRespCall> sandwich = {{P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {P},
                                             SandwichClubsAndSpades(), {DBL}};
    auto tp = [](int low, int high) {
        // low and high are captured by value because they are parameters of the outer lambda and
        // are gone by the time the check runs.
        return [=](CCallInfo const& info) {
            for (CMeaning const& m : info.m_alternatives) {
                EXPECT_EQ(m.m_TP.m_min, low);
                EXPECT_EQ(m.m_TP.m_max, high);
            }
        };
    };
    ExpectConvExplanations({
        {"limit raise: Pass is a minimum without a sixth heart", cuebid, {}, P, 0, 0,
         [](CCallInfo const& info) {
             // Pass stops at 14 and 4H below starts at 15, so the two meanings meet without gap or
             // overlap.
             EXPECT_EQ(First(info).m_TP.m_max, 14);
             EXPECT_EQ(First(info).m_length[HEARTS].m_max, 5);
         }},
        {"limit raise: 3H over RHO's bid shows six", cuebidOverBid, {}, THREE_HEARTS, TYPE_REBID, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[HEARTS].m_min, 6); }},
        {"limit raise: 4H shows 15 but not the suit again", cuebid, {}, FOUR_HEARTS, TYPE_REBID, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_TP.m_min, 15);
             EXPECT_FALSE(First(info).m_strainShown[HEARTS]);
         }},
        {"limit raise: 3H signs off", cuebid, {}, THREE_HEARTS, TYPE_REBID, 0,
         [](CCallInfo const& info) {
             EXPECT_TRUE(First(info).m_strainShown[HEARTS]);
             // A strain can be shown with a minimum length of 0: the sign-off names hearts as
             // trumps without promising more of them.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 0);
         }},
        {"Truscott: 3C is a game try", truscott, {}, THREE_CLUBS, TYPE_NEW_SUIT, 0, tp(14, 15)},
        {"Truscott: 4H is game", truscott, {}, FOUR_HEARTS, 0, 0, tp(14, 20)},
        {"Truscott: 4NT asks for aces", truscott, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27, tp(21, 37)},
        {"Truscott: 3S shows only its strain", truscott, {}, THREE_SPADES, 0, 0,
         [](CCallInfo const& info) {
             // Spades are the overcaller's suit in this auction, so 3S marks the strain while the
             // minimum length stays 0.
             EXPECT_TRUE(First(info).m_strainShown[SPADES]);
             EXPECT_EQ(First(info).m_length[SPADES].m_min, 0);
         }},
        {"sandwich: 2C is preference", sandwich, {}, TWO_CLUBS, TYPE_PREFERENCE, 17, tp(0, 14)},
        {"sandwich: 3S shows four and 15", sandwich, {}, THREE_SPADES, 0, 0, tp(15, 37)},
        {"sandwich: Pass after RHO's double shows 10", sandwich, {}, P, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_HCP.m_min, 10);
             EXPECT_EQ(First(info).m_length[SPADES].m_max, 2);
         }},
    });
    // A new suit over the limit-raise cuebid: the slam module's meaning with
    // 20 or more in every alternative.
    sConvAuction slamTry(cuebid);
    const CCallInfo info = slamTry.mExplain(FOUR_CLUBS);
    for (CMeaning const& m : info.m_alternatives) EXPECT_GE(m.m_TP.m_min, 20);
}
