// Puppet Stayman over 1NT (2C and 3C), the Wolff relay, specific-king asks
// and two-way Drury: the calls through the real choice and critics, and
// what they show.
#include <string>

#include "engine/bidding/conventional/convres2.h"
#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// Convresp's 41 letters "n", then Convres2's chain up to the node with this
// many nodes before it.
std::string ToConvres2(int nodesBefore) { return std::string(41 + nodesBefore, 'n') + "y"; }
// The same for the node "ConvRespN" (N from 72 on).
std::string ToConvResp(int n) { return ToConvres2(n - 43); }

// Partner has shown four hearts.
void FourHearts(CMeaning& partner, CMeaning&) { partner.m_length[HEARTS] = {4, 4}; }

}  // namespace

// The player to act changes with the history: after 2D, 2NT or 3H it is the Puppet bidder, after
// 3C or 3S the 1NT opener. Hands are written spades, hearts, diamonds, clubs.
TEST(Convres2Relays, PuppetStaymanOverOneNotrump)
{
    // This history and the next differ only in opener's answer, and both answers carry 183. They
    // reach the same node and part there: the 2D rows expect a last letter y, the 2NT rows n.
    const std::vector<sRespCall> twoDiamonds = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_DIAMONDS, 183}, {P}};
    const std::vector<sRespCall> twoNotrump = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_NOTRUMPS, 183}, {P}};
    const std::vector<sRespCall> threeClubs = {{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 195}, {P}};
    // Opposite five hearts, Q32 makes 5 + 3 = 8 trumps and 4H, while 32 makes only 7 and leads to
    // 3NT.
    const std::vector<sRespCall> fiveHearts = {{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 195}, {P}, {THREE_HEARTS, 200},
                                               {P}};
    // Here 3S stands for hearts, not spades. FourHearts sets partner's length to exactly four, so
    // AQ32 gives 4 + 4 = 8 trumps and game, AQ2 only 7 and 3NT.
    const std::vector<sRespCall> heartsNamed = {{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 195}, {P}, {THREE_DIAMONDS, 200},
                                                {P}, {THREE_SPADES, 201}, {P}};
    // ToConvResp(85) is ToConvres2(42): 41 + 42 = 83 letters n, then y. ToConvResp(100) has 98
    // letters n. A node inserted earlier in the chain shifts these counts; the letters added in
    // the rows stand for the decisions after the node.
    const std::string onePuppet = ToConvResp(85), answered = ToConvResp(100);
    // A row names the expected path as well as the call, so it tells apart two branches that end
    // in the same bid. In the 5NT row the hand has 21 HCP, so 36 together leaves 15 for partner.
    ExpectConvCalls({
        {"2D: four spades, three hearts: 2H names the spades", twoDiamonds, {}, "K432.Q32.K32.432", TWO_HEARTS,
         onePuppet + "y"},
        {"2D: five hearts and four spades: 3S", twoDiamonds, {}, "K432.KQ432.K2.32", THREE_SPADES, onePuppet + "y"},
        {"2NT: 36 together: 5NT", twoNotrump, {}, "AK2.AK2.KQ32.Q32", FIVE_NOTRUMPS, onePuppet + "n"},
        {"2NT: a five-card heart suit: 3H", twoNotrump, {}, "32.KQ432.K32.432", THREE_HEARTS, onePuppet + "n"},
        {"3C: five spades: 3S", threeClubs, {}, "AQ432.K32.K32.Q2", THREE_SPADES, ToConvResp(95)},
        {"3C: four hearts: 3D", threeClubs, {}, "K32.AQ32.K32.Q32", THREE_DIAMONDS, ToConvResp(95)},
        {"3C: no four-card major: 3NT", threeClubs, {}, "K32.AQ2.K432.Q32", THREE_NOTRUMPS, ToConvResp(95)},
        {"five hearts opposite, three hearts: game", fiveHearts, {}, "K32.Q32.K432.432", FOUR_HEARTS,
         answered + "ny"},
        {"five hearts opposite, two hearts: 3NT", fiveHearts, {}, "K432.32.K432.Q32", THREE_NOTRUMPS,
         answered + "ny"},
        {"four hearts named, four hearts held: game", heartsNamed, {}, "K32.AQ32.K32.Q32", FOUR_HEARTS,
         ToConvResp(101) + "n", FourHearts},
        {"four hearts named, three held: 3NT", heartsNamed, {}, "K432.AQ2.K32.Q32", THREE_NOTRUMPS,
         ToConvResp(101) + "n", FourHearts},
    });
}

TEST(Convres2Relays, WolffRelay)
{
    // The relay comes in opener's own minor, 3C after 1C and 3D after 1D, and the 2NT rebidder
    // acts next. All five hands have 18 HCP, so only their shape separates the rows.
    const std::vector<sRespCall> wolff = {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {TWO_NOTRUMPS}, {P}, {THREE_CLUBS, 182},
                                          {P}};
    // The relay itself has used up 3D here, so a hand with neither major feature has to go to 3NT;
    // over 3C the hand with two spades could still bid 3D.
    const std::vector<sRespCall> relayD = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {TWO_NOTRUMPS}, {P},
                                           {THREE_DIAMONDS, 182}, {P}};
    // These rows give only the final call, with no path, so they don't pin which node chose it.
    ExpectChosenCalls({
        {"Wolff 3C: three spades: 3S", wolff, "K32.AQ2.K32.AQ32", THREE_SPADES},
        {"Wolff 3C: two spades: 3D", wolff, "K2.AQ32.K32.AQ32", THREE_DIAMONDS},
        {"Wolff 3D: three hearts: 3H", relayD, "K32.AQ2.AQ32.K32", THREE_HEARTS},
        {"Wolff 3D: four spades, two hearts: 3S", relayD, "KQ32.A2.AQ32.K32", THREE_SPADES},
        {"Wolff 3D: neither: 3NT", relayD, "K32.A2.AQ32.KQ32", THREE_NOTRUMPS},
    });
}

TEST(Convres2Kings, AskerAndAnswererAfterTheKingAsk)
{
    // Both rows after 6NT go on to the seven level, so only the strain is in question: the
    // singleton club chooses spades, the 6-2-3-2 shape notrump.
    const std::vector<sRespCall> sixNotrump = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                               {SIX_NOTRUMPS, 150}, {P}};
    // The two 6S rows hold the same hand. Only the range at the end of the row differs: 6 to 8
    // gives the pass, 15 to 17 the grand slam.
    const std::vector<sRespCall> sixSpades = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                              {SIX_SPADES, 150}, {P}};
    // Now the answerer acts. Both hands hold the spade and diamond kings and differ only in K32 or
    // Q32 of clubs. 6D has already shown the diamond king and the trump king does not count as a
    // side king, so only the club king brings 7S.
    const std::vector<sRespCall> followUp = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                             {SIX_DIAMONDS, 150}, {P}, {SIX_HEARTS, 159}, {P}};
    const tMeanings spades = Agreed(SPADES);
    // That is 61 letters n, then y. The 6NT rows add y and the 6S rows ny, while the follow-up
    // rows use a later node, with 67 letters n.
    const std::string rebid = ToConvres2(20);
    ExpectConvCalls({
        {"6NT: a singleton: the grand slam in spades", sixNotrump, {}, "AKQ432.A2.AK32.2", SEVEN_SPADES, rebid + "y",
         spades},
        {"6NT: no shortness: 7NT", sixNotrump, {}, "AKQ432.A2.AK2.32", SEVEN_NOTRUMPS, rebid + "y", spades},
        {"6S: short of the values: pass", sixSpades, {}, "AKQ432.A2.AK2.32", P, rebid + "ny", spades, {6, 8}},
        {"6S: 36 together: the grand slam", sixSpades, {}, "AKQ432.A2.AK2.32", SEVEN_SPADES, rebid + "ny", spades,
         {15, 17}},
        {"follow-up: another side king: 7S", followUp, {}, "K432.432.K32.K32", SEVEN_SPADES, ToConvres2(26), spades},
        {"follow-up: only the king shown: 6S", followUp, {}, "K432.432.K32.Q32", SIX_SPADES, ToConvres2(26), spades},
    });
}

TEST(Convres2TwoWayDrury, OpenerRebids)
{
    // Partner has passed before responding, so opener is in third seat. 2C and 2D both carry 214
    // and lead to the same node, which is why one path serves all four rows.
    const std::vector<sRespCall> three = {{P}, {P}, {ONE_HEART, 1}, {P}, {TWO_CLUBS, 214}, {P}};
    const std::vector<sRespCall> four = {{P}, {P}, {ONE_SPADE, 1}, {P}, {TWO_DIAMONDS, 214}, {P}};
    const std::string path = ToConvResp(111);
    // The first three hands have 11, 16 and 13 HCP. Over 2C the 13 can bid 2D, still below 2H;
    // over a 2D response that step is gone, so the 14 HCP hand tries 3C, where 432 has no honour
    // beside AKQ and J2.
    ExpectConvCalls({
        {"a minimum signs off", three, {}, "32.AQ432.K32.Q32", TWO_HEARTS, path},
        {"16 HCP bids game", three, {}, "K2.AQ432.KQ2.Q32", FOUR_HEARTS, path},
        {"a full opening over 2C: 2D", three, {}, "32.AKJ32.KQ32.32", TWO_DIAMONDS, path},
        {"a full opening over 2D: a try in the clubs, the suit most in need", four, {}, "KJ432.AKQ.J2.432", THREE_CLUBS,
         path},
    });
}

// These rows start from a call instead of a hand and test the meaning read from it. The first
// number after the call matches the one the histories carry for it, such as 200 for 3D and 159 for
// 6H.
TEST(ConvrespExplain, PuppetKingsAndTwoWayDrury)
{
    const std::vector<sRespCall> twoDiamonds = {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_DIAMONDS, 183}, {P}};
    const std::vector<sRespCall> threeClubs = {{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 195}, {P}};
    const std::vector<sRespCall> threeDiamonds = {{ONE_NOTRUMP, 1}, {P}, {THREE_CLUBS, 195}, {P}, {THREE_DIAMONDS, 200},
                                                  {P}};
    // The asker is to act with spades agreed. That agreement separates the two rows: 6H is a side
    // suit and asks again, 6S is the trump suit and does not.
    const std::vector<sRespCall> kingShown = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                              {SIX_DIAMONDS, 150}, {P}};
    const std::vector<sRespCall> followUp = {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FIVE_NOTRUMPS}, {P},
                                             {SIX_DIAMONDS, 150}, {P}, {SIX_HEARTS, 159}, {P}};
    const std::vector<sRespCall> drury = {{P}, {P}, {ONE_HEART, 1}, {P}, {TWO_CLUBS, 214}, {P}};
    const std::vector<sRespCall> druryOverBid = {{P}, {P}, {ONE_HEART, 1}, {P}, {TWO_CLUBS, 214}, {TWO_SPADES}};
    // The capture is by value because the returned check runs after low and high have gone out of
    // scope. The parentheses around sRange{low, high} keep the macro from splitting its argument
    // at the comma.
    auto kings = [](int low, int high) {
        return [=](CCallInfo const& info) { EXPECT_EQ(First(info).m_kings, (sRange{low, high})); };
    };
    // The answerer has already shown exactly one king. One more makes the pass 2 to 4, four being
    // all the kings in the deck, while 6S stays at 0 to 1.
    auto ownKing = [](CMeaning&, CMeaning& own) { own.m_kings = {1, 1}; };
    ExpectConvExplanations({
        {"2C Puppet, 2D: 2H shows four spades", twoDiamonds, {}, TWO_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[SPADES], (sRange{4, 4}));
             EXPECT_TRUE(First(info).m_strainShown[SPADES]);
         }},
        {"2C Puppet, 2D: 3H shows both majors, game forcing", twoDiamonds, {}, THREE_HEARTS, 0, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_gameForcing); }},
        {"2C Puppet: 3NT shows three of each major", twoDiamonds, {}, THREE_NOTRUMPS, 0, 0,
         [](CCallInfo const& info) {
             EXPECT_EQ(First(info).m_length[HEARTS], (sRange{3, 3}));
             EXPECT_EQ(First(info).m_HCP, (sRange{9, 14}));
         }},
        {"3C Puppet answered 3D: two alternatives", threeClubs, {}, THREE_DIAMONDS, 200, 154,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 2u); }},
        {"after 3D, 4D shows both majors", threeDiamonds, {}, FOUR_DIAMONDS, 201, 153,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[SPADES], (sRange{4, 4})); }},
        {"after 3D, 3NT has three alternatives", threeDiamonds, {}, THREE_NOTRUMPS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(info.m_alternatives.size(), 3u); }},
        {"after a king shown, a side suit asks again", kingShown, {}, SIX_HEARTS, 159, 194, nullptr, Agreed(SPADES)},
        {"after a king shown, the agreed suit is no ask", kingShown, {}, SIX_SPADES, 0, 0, nullptr, Agreed(SPADES)},
        {"follow-up: a pass shows one more king", followUp, {}, P, 0, 0, kings(2, 4), ownKing},
        {"follow-up: 6S shows no more", followUp, {}, SIX_SPADES, 0, 0, kings(0, 1), ownKing},
        {"two-way Drury: 3H shows slam interest", drury, {}, THREE_HEARTS, 225, 252},
        {"two-way Drury: 4H shows 15 to 18", drury, {}, FOUR_HEARTS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP, (sRange{15, 18})); }},
        {"two-way Drury: a new suit is a game try", drury, {}, THREE_CLUBS, 215, 184,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_forcing); }},
        // Pass is no step of the sequence but a legal call: it shows nothing.
        {"two-way Drury: a pass over RHO's bid shows nothing", druryOverBid, {}, P, 0, 0},
    });
}
