// The defence to Flannery, Hello and Meckwell over 1NT, relay transfers,
// the Forum D two-suiters and the lead-directing double: the calls through
// the real choice and critics, and what they show.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// The number counts the nodes passed inside Convres2 before the family is reached; any letters
// added by a row are decisions within the family.
std::string ToConvres2(int nodesBefore) { return std::string(41 + nodesBefore, 'n') + "y"; }

// A call that showed four cards in each of two suits.
sRespCall TwoSuiter(int call, int type, int first, int second)
{
    // Sets minimum lengths only, which is what the advancer adds its own cards to. The suits are
    // captured by value, since the meaning is applied after this function has returned.
    return {call, type, [=](CMeaning& m) {
                m.m_length[first].m_min = 4;
                m.m_length[second].m_min = 4;
            }};
}

}  // namespace

// Covers the advancer after each way of coming in over a 2D opening. The hands are chosen near the
// limits where a raise, a notrump bid and a pass meet.
TEST(Convres2Defences, FlanneryDefenceAdvanced)
{
    // Only the defender's call varies; the type stays 132, so the branch inside the node depends
    // on the call itself.
    auto over = [](int call) { return std::vector<sRespCall>{{P}, {TWO_DIAMONDS}, {call, 132}, {P}}; };
    const std::string path = ToConvres2(8);
    // The added letters follow the order in which the node tests partner's call: "y" for the
    // double, "ny" for 2H, "nnny" for 3C and "nnnn" for 3D. Changing that order breaks these paths
    // even if the calls stay the same.
    ExpectConvCalls({
        {"double, 5 HCP: pass", over(DBL), {}, "432.432.K432.Q32", P, path + "y"},
        {"double, both majors stopped, flat 10: 2NT", over(DBL), {}, "KJ2.KJ32.Q32.432", TWO_NOTRUMPS, path + "y"},
        {"2H, 4-4 minors and 15: 3H", over(TWO_HEARTS), {}, "KQ2.32.AQ32.KJ32", THREE_HEARTS, path + "ny"},
        {"3C, a singleton club king is discounted: pass", over(THREE_CLUBS), {}, "K432.Q432.AQ32.K", P,
         path + "nnny"},
        {"3D, four diamonds and 13: 4D", over(THREE_DIAMONDS), {}, "K32.Q32.KJ32.A32", FOUR_DIAMONDS, path + "nnnn"},
    });
}

// Follows the Hello sequence round by round, then the relay transfers, the Forum D overcalls and
// the Meckwell answers. Each auction extends an earlier one where it can, so the types must agree
// from round to round.
TEST(Convres2Defences, HelloRelayTransfersAndForumD)
{
    // The same type 138 goes with 2C and 2D; the answer is chosen by partner's call, not by the
    // type.
    const std::vector<sRespCall> hello2C = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}};
    const std::vector<sRespCall> hello2D = {{P}, {ONE_NOTRUMP}, {TWO_DIAMONDS, 138}, {P}};
    const std::vector<sRespCall> relayed = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}, {TWO_DIAMONDS, 139}, {P}};
    // The bidder has named spades over the relay, so the hand to act is the one that gave the
    // relay and now picks between the major and the unknown minor.
    const std::vector<sRespCall> majorMinor = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}, {TWO_DIAMONDS, 139}, {P},
                                               {TWO_SPADES, 140}, {P}};
    const std::vector<sRespCall> minorAsked = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}, {TWO_DIAMONDS, 139}, {P},
                                               {TWO_SPADES, 140}, {P}, {TWO_NOTRUMPS, 141}, {P}};
    const std::vector<sRespCall> relayTransfer = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P},
                                                  {TWO_CLUBS, 143}, {P}};
    // Identical to the auction above except for the added 2D of type 144, which passes the turn
    // back to the transfer bidder and so selects the other branch of the node.
    const std::vector<sRespCall> relayAnswered = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P},
                                                  {TWO_CLUBS, 143}, {P}, {TWO_DIAMONDS, 144}, {P}};
    // With four clubs and four hearts promised, 432.K432.32.Q432 counts eight in each. The fits
    // are equal, and the major is preferred to the minor, hence 2H.
    const std::vector<sRespCall> forumD = {{P}, {ONE_SPADE}, TwoSuiter(TWO_CLUBS, 146, CLUBS, HEARTS), {P}};
    // The overcall has shown clubs only, so the second suit is still open and 2NT asks for it. The
    // minimum set here makes the bidder's own search skip clubs.
    const std::vector<sRespCall> unknownAsked = {{P}, {ONE_SPADE}, {TWO_CLUBS, 146, [](CMeaning& m) {
                                                      m.m_length[CLUBS].m_min = 4;
                                                  }},
                                                 {P}, {TWO_NOTRUMPS, 147}, {P}};
    const std::vector<sRespCall> diamondTransfer = {{P}, {ONE_DIAMOND}, {ONE_NOTRUMP}, {P}, {TWO_CLUBS, 145}, {P}};
    // The double of type 234 starts the relay, and the 2C of type 237 hands the turn back to the
    // doubler.
    const std::vector<sRespCall> meckwellRelay = {{P}, {ONE_NOTRUMP}, {DBL, 234}, {P}, {TWO_CLUBS, 237}, {P}};
    const std::vector<sRespCall> meckwellMinors = {{P}, {ONE_NOTRUMP}, {TWO_NOTRUMPS, 236}, {P}};
    // Several rows sit on a limit. Seven hearts are bid over 2C while six spades still give the
    // relay, and four-four in the minors names the clubs. The last letters "n" and "y" after node
    // 16 tell the 2D answer from the rebid.
    ExpectConvCalls({
        {"Meckwell relay: five-five minors pass", meckwellRelay, {}, "2.32.AQ432.KQ432", P, ToConvres2(78)},
        {"Meckwell relay: both majors: 2H", meckwellRelay, {}, "AQ32.KJ32.32.432", TWO_HEARTS, ToConvres2(78)},
        {"Meckwell minors: longer diamonds: 3D", meckwellMinors, {}, "K32.432.Q5432.32", THREE_DIAMONDS,
         ToConvres2(77)},
        {"Meckwell minors: equal lengths and HCP: 3C", meckwellMinors, {}, "K432.432.Q32.Q32", THREE_CLUBS,
         ToConvres2(77)},
        {"Hello 2C: seven hearts: 2H", hello2C, {}, "32.KQJ5432.32.32", TWO_HEARTS, ToConvres2(12)},
        {"Hello 2C: seven clubs: pass", hello2C, {}, "32.32.32.KQJ5432", P, ToConvres2(12)},
        {"Hello 2C: six spades: the relay", hello2C, {}, "KQ5432.32.432.32", TWO_DIAMONDS, ToConvres2(12)},
        {"Hello 2D: three hearts and 11: 3H", hello2D, {}, "K32.Q32.A432.K32", THREE_HEARTS, ToConvres2(12)},
        {"Hello 2D: two hearts and 10: 2NT", hello2D, {}, "K432.32.A432.K32", TWO_NOTRUMPS, ToConvres2(12)},
        {"after the relay: six diamonds and 16: pass", relayed, {}, "2.K32.AKJ432.K32", P, ToConvres2(13)},
        {"after the relay: five spades: 2S", relayed, {}, "KQ432.2.32.AJ432", TWO_SPADES, ToConvres2(13)},
        {"major and minor: three spades and 12: 3S", majorMinor, {}, "K32.K32.K432.Q32", THREE_SPADES,
         ToConvres2(14)},
        {"major and minor: one spade, three hearts: pass", majorMinor, {}, "2.432.Q5432.5432", P, ToConvres2(14)},
        {"major and minor: one spade, two hearts, five-five: 2NT", majorMinor, {}, "2.32.Q5432.J5432", TWO_NOTRUMPS,
         ToConvres2(14)},
        {"minor asked with four-four: 3C", minorAsked, {}, "KQ43.2.Q432.K432", THREE_CLUBS, ToConvres2(15)},
        {"relay transfer answered with 2D", relayTransfer, {}, "K32.2.AQ432.K432", TWO_DIAMONDS,
         ToConvres2(16) + "n"},
        {"relay rebid: five hearts and four clubs: 3C", relayAnswered, {}, "32.KQ432.32.AQ32", THREE_CLUBS,
         ToConvres2(16) + "y"},
        {"Forum D: eight of each together: the hearts", forumD, {}, "432.K432.32.Q432", TWO_HEARTS, ToConvres2(18)},
        {"unknown suit: five diamonds: 3D", unknownAsked, {}, "2.K432.AQ432.K32", THREE_DIAMONDS, ToConvres2(19)},
        {"transfer to diamonds completed", diamondTransfer, {}, "K32.AQ2.K32.QJ32", TWO_DIAMONDS, ToConvres2(17)},
    });
}

// Checks how calls are read in the same families, including calls that the choice would seldom or
// never make, such as doubles and passes of artificial bids.
TEST(ConvrespExplain, DefencesAndRelays)
{
    auto over = [](int call) { return std::vector<sRespCall>{{P}, {TWO_DIAMONDS}, {call, 132}, {P}}; };
    const std::vector<sRespCall> hello2C = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}};
    const std::vector<sRespCall> hello2D = {{P}, {ONE_NOTRUMP}, {TWO_DIAMONDS, 138}, {P}};
    // Uses 2H as the named major, where the call table uses 2S, so the raise explained below is
    // 3H.
    const std::vector<sRespCall> majorMinor = {{P}, {ONE_NOTRUMP}, {TWO_CLUBS, 138}, {P}, {TWO_DIAMONDS, 139}, {P},
                                               {TWO_HEARTS, 140}, {P}};
    const std::vector<sRespCall> relayTransfer = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P},
                                                  {TWO_CLUBS, 143}, {P}};
    const std::vector<sRespCall> relayAnswered = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART}, {P}, {ONE_NOTRUMP}, {P},
                                                  {TWO_CLUBS, 143}, {P}, {TWO_DIAMONDS, 144}, {P}};
    const std::vector<sRespCall> forumD = {{P}, {ONE_SPADE}, TwoSuiter(TWO_CLUBS, 146, CLUBS, HEARTS), {P}};
    // The double marks hearts, so partner's heart bids are read as raises although the opponents
    // were the ones to bid 2H.
    const std::vector<sRespCall> leadDirecting = {{ONE_NOTRUMP}, {P}, {P}, {TWO_HEARTS}, {DBL, 181}, {P}};
    const std::vector<sRespCall> meckwellRelay = {{P}, {ONE_NOTRUMP}, {DBL, 234}, {P}, {TWO_CLUBS, 237}, {P}};
    const std::vector<sRespCall> meckwellMinors = {{P}, {ONE_NOTRUMP}, {TWO_NOTRUMPS, 236}, {P}};
    // Makes a checker for a minimum length. The suit number is added to the message because
    // several rows share this one expectation, and its line alone would not tell them apart.
    auto length = [](int suit, int low) {
        return [=](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[suit].m_min, low) << "suit " << suit; };
    };
    // Some rows leave out the last checker and then test only the type and the number after it.
    // The named constants and the plain numbers in the type column are compared in the same way.
    ExpectConvExplanations({
        {"Flannery: a heart cue-bid forces to game", over(TWO_SPADES), {}, THREE_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             // Forcing to game has to go with a lower limit on the points; the 13 TP is what makes
             // the cue bid in hearts more than a competitive move.
             EXPECT_TRUE(info.m_gameForcing);
             EXPECT_EQ(First(info).m_TP.m_min, 13);
         }},
        {"Flannery, after 3C: 3NT keeps the notrump reading", over(THREE_CLUBS), {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP.m_min, 13); }},
        {"Flannery, after 2H: 2NT is the notrump reading", over(TWO_HEARTS), {}, TWO_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_HCP, (sRange{10, 12})); }},
        {"Flannery, after the double: 3S is a splinter", over(DBL), {{SPLINTERS, IS_ON}}, THREE_SPADES, 50, 52,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_length[SPADES].m_max, 1); }},
        {"Hello 2C: 2D is the relay", hello2C, {}, TWO_DIAMONDS, 139, 168},
        {"Hello 2C: a double shows seven diamonds", hello2C, {}, DBL, 0, 0, length(DIAMONDS, 7)},
        {"Hello 2D: a double shows six diamonds", hello2D, {}, DBL, TYPE_NEW_SUIT, 0, length(DIAMONDS, 6)},
        {"major and minor: 3H invites", majorMinor, {}, THREE_HEARTS, TYPE_RAISE, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP, (sRange{11, 14})); }},
        {"major and minor: 2NT asks", majorMinor, {}, TWO_NOTRUMPS, 141, 170},
        {"relay transfer: a pass shows clubs", relayTransfer, {}, P, 0, 0,
         [](CCallInfo const& info) { EXPECT_TRUE(First(info).m_strainShown[CLUBS]); }},
        {"relay rebid: 3NT shows five hearts, 12-17", relayAnswered, {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [](CCallInfo const& info) {
             // Five hearts exactly, not five or more: with six the bidder repeats the major at the
             // two level instead of bidding notrump.
             EXPECT_EQ(First(info).m_length[HEARTS], (sRange{5, 5}));
             EXPECT_EQ(First(info).m_HCP, (sRange{12, 17}));
         }},
        {"relay rebid: a pass shows four clubs, forcing", relayAnswered, {}, P, TYPE_NEW_SUIT, 0, length(CLUBS, 4)},
        {"Forum D: notrump asks for the unknown suit", forumD, {}, TWO_NOTRUMPS, 147, 180,
         [](CCallInfo const& info) { EXPECT_TRUE(info.m_forcing); }},
        {"Forum D: a pass is preference for clubs", forumD, {}, P, TYPE_PREFERENCE, 17, length(CLUBS, 2)},
        {"lead-directing: 3H raises with three", leadDirecting, {}, THREE_HEARTS, 0, 0,
         [](CCallInfo const& info) {
             // The 3H raise needs both three cards and values, while the later 5H row puts the
             // lower limit of TP at 0 and relies on length.
             EXPECT_EQ(First(info).m_length[HEARTS].m_min, 3);
             EXPECT_EQ(First(info).m_TP.m_min, 10);
         }},
        {"lead-directing: 5H needs five, no values", leadDirecting, {}, FIVE_HEARTS, 0, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_min, 0); }},
        // Calls the rows do not read a strain of: explained, not failed.
        {"lead-directing: 3NT is natural", leadDirecting, {}, THREE_NOTRUMPS, TYPE_NOTRUMP, 0},
        {"Meckwell relay: a pass shows six clubs", meckwellRelay, {}, P, 0, 276,
         [](CCallInfo const& info) {
             // The pass has to be alerted, because it is a statement about clubs and not a sign of
             // weakness: it promises six.
             EXPECT_TRUE(info.m_alert);
             EXPECT_EQ(First(info).m_length[CLUBS].m_min, 6);
         }},
        {"Meckwell relay: 2H shows both majors", meckwellRelay, {}, TWO_HEARTS, 239, 76},
        {"Meckwell minors: 3C is preference", meckwellMinors, {}, THREE_CLUBS, 0, 17, length(CLUBS, 3)},
    });
    // The 2D answer to the relay transfer carries no alternative at all;
    // a double of the Forum D two-suiter's RHO shows nothing.
    sConvAuction relay(relayTransfer);
    // Analysed outside the table because the rows look at the first alternative, and here the
    // point is that there is none.
    CBiddingSituation situation = relay.mAnalysedSituation();
    CTestMarks marks;
    EXPECT_TRUE(CConvrespInterpSituation(situation).mInterpret(TWO_DIAMONDS, marks).m_alternatives.empty());
    // RHO's 2S replaces the pass, so the advancer's double has to be read over interference.
    sConvAuction doubled({{P}, {ONE_SPADE}, TwoSuiter(TWO_CLUBS, 146, CLUBS, HEARTS), {TWO_SPADES}});
    CBiddingSituation overBid = doubled.mAnalysedSituation();
    const CCallInfo info = CConvrespInterpSituation(overBid).mInterpret(DBL, marks);
    EXPECT_EQ(info.m_type, 0);
    // Unlike the 2D answer above, this double does carry one meaning. The count is asserted first,
    // as the next line reads that meaning.
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    // The limit must stay at 0, which shows that the four clubs promised by partner are not
    // carried over to the doubler.
    EXPECT_EQ(First(info).m_length[CLUBS].m_min, 0);
}
