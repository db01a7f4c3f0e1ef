// Slam after a splinter: the answer to partner's splinter and the splinter
// bidder's rebid through the real choice and critics (the judge does not
// judge at bidding level 0, so the rules decide), and their explanations.
#include <string>

#include "engine/bidding/conventional/convresp_test_table.h"

namespace {

// The path holds one letter per question. The 41 n's are the no answers of RootNode and Convresp1
// to Convresp40, then come position - 1 more from Convres2 and its yes, so Chain(74) is 114 n's
// and a y. A node added to or taken from the first chain changes the 41.
std::string Chain(int position) { return std::string(41 + position - 1, 'n') + "y"; }

const std::string kAnswer = Chain(74), kRebid = Chain(75);

// The bidder's own shown total points.
tMeanings OwnTP(int low, int high)
{
    // The bounds are captured by value because the returned function is called after low and high
    // are gone.
    return [=](CMeaning&, CMeaning& own) { own.m_TP = {low, high}; };
}

sRespCall Shows(int call, int type, std::function<void(CMeaning&)> shows) { return {call, type, shows}; }

}  // namespace

TEST(ConvresSplinter, AnswerToTheSplinter)
{
    // 1C - 1H - 3S: a spade splinter agreeing hearts.
    const std::vector<sRespCall> spades = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {THREE_SPADES, 223}, {P}};
    // The agreed suit is read from the own 1S and the short suit from partner's jump, so this
    // auction and the next both agree spades.
    const std::vector<sRespCall> hearts = {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {THREE_HEARTS, 223}, {P}};
    const std::vector<sRespCall> diamonds = {{ONE_CLUB, 1}, {P}, {ONE_SPADE}, {P}, {FOUR_DIAMONDS, 223}, {P}};
    const char* path = kAnswer.c_str();
    // 14 HCP, the king and jack facing the shortness and the trump queen:
    // 9 working points.
    const char* nine = "KJ2.Q432.A432.A2";
    // The first hand has 9 HCP and loses 3 + 1 in spades and 1 for the trump queen: 4 is within 6
    // + 2, so game. Nine working points stop at 7 + 2 but pass 6 + 2. Short hearts lead to 4NT
    // before the cuebid search is reached. With diamonds short that search starts at hearts, so
    // the ace gives 4H and the open clubs are not looked at.
    ExpectConvCalls({
        {"wasted values: game", spades, {}, "KJ2.Q432.Q32.J32", FOUR_HEARTS, path, OwnTP(6, 18)},
        {"9 working points, 7 shown: game", spades, {}, nine, FOUR_HEARTS, path, OwnTP(7, 18)},
        {"9 working points, 6 shown, both side suits controlled: Blackwood", spades, {}, nine, FOUR_NOTRUMPS, path,
         OwnTP(6, 18)},
        {"a heart splinter: Blackwood without a cuebid", hearts, {}, "KQ32.32.AK32.Q32", FOUR_NOTRUMPS, path},
        {"spades agreed, diamonds short: the heart ace is cuebid", diamonds, {}, "KQ32.A32.2.Q5432", FOUR_HEARTS,
         path},
    });
}

TEST(ConvresSplinter, SplinterBiddersRebid)
{
    // 1C - 1H - 3S (four hearts, a spade at most) - partner's answer.
    auto fourHearts = [](CMeaning& m) { m.m_length[HEARTS].m_min = 4; };
    // The maximum of one spade is what counts as shortness for the rebid; without it the rebid is
    // game before partner's answer is looked at.
    auto splinter = [](CMeaning& m) {
        m.m_length[HEARTS].m_min = 4;
        m.m_length[SPADES].m_max = 1;
    };
    auto auction = [&](sRespCall answer, bool shortness = true) {
        return std::vector<sRespCall>{{ONE_CLUB, 1}, {P}, Shows(ONE_HEART, 0, fourHearts), {P},
                                      Shows(THREE_SPADES, 223, shortness ? splinter : fourHearts), {P}, answer, {P}};
    };
    const char* path = kRebid.c_str();
    // Hearts are trumps by 4 + 4 shown cards. After 4C the rebid skips clubs as partner's suit, so
    // diamonds are the first suit left and settle the call: KQ2 has the king and gives 4NT, Q32
    // has neither top honour nor shortness and gives 4H.
    ExpectConvCalls({
        {"partner signs off: pass", auction(Shows(FOUR_HEARTS, 224, fourHearts)), {}, "2.AK32.KQ2.AQ432", P, path},
        {"partner's cuebid, diamonds controlled: Blackwood", auction(Shows(FOUR_CLUBS, 224, fourHearts)), {},
         "2.AK32.KQ2.AQ432", FOUR_NOTRUMPS, path},
        {"partner's cuebid, diamonds open: game", auction(Shows(FOUR_CLUBS, 224, fourHearts)), {},
         "2.AK32.Q32.AKJ32", FOUR_HEARTS, path},
        {"no shortness shown: game", auction(Shows(FOUR_CLUBS, 224, fourHearts), false), {}, "2.AK32.KQ2.AQ432",
         FOUR_HEARTS, path},
    });

    // Partner passed RHO's 4D: his pass names no suit, so clubs decide.
    auto passed = [&](const char* hand) {
        // The pass carries type 224, and RHO's final pass keeps that type suitable, so the same
        // rebid node is reached as after a bid.
        sConvAuction a({{ONE_CLUB, 1}, {P}, Shows(ONE_HEART, 0, fourHearts), {P}, Shows(THREE_SPADES, 223, splinter),
                        {FOUR_DIAMONDS}, {P, 224}, {P}});
        return a.mChoose(hand);
    };
    const sRespChoice controlled = passed("2.AK32.Q32.AKJ32");
    EXPECT_EQ(controlled.call, FOUR_NOTRUMPS);
    EXPECT_EQ(controlled.path, kRebid);
    // Clubs headed by the queen are open, so the rebid is game although the diamonds are AK2: the
    // first suit not skipped decides alone.
    EXPECT_EQ(passed("2.AK32.AK2.Q5432").call, FOUR_HEARTS);
}

TEST(ConvresSplinterExplain, AnswersAndRebids)
{
    const std::vector<sRespCall> splinter = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {THREE_SPADES, 223}, {P}};
    // Checks the lower bound alone; the upper one is left open.
    auto tpMin = [](CMeaning const& m, int low) { EXPECT_EQ(m.m_TP.m_min, low); };
    // With 6 points shown, 4H is limited to 8, the 6 + 2 at which mDelayedSplinterCall stops in
    // game. The minimum of 11 used for extra values is one more than its second limit, 6 + 4.
    ExpectConvExplanations({
        {"game: no more than shown", splinter, {}, FOUR_HEARTS, 224, 0,
         [](CCallInfo const& info) { EXPECT_EQ(First(info).m_TP.m_max, 8); }, OwnTP(6, 18)},
        {"Blackwood: no waste in spades, or extra values", splinter, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27,
         [&](CCallInfo const& info) {
             // ASSERT_EQ leaves the lambda on a wrong size, so the indexing below cannot run past
             // the end of the vector.
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             tpMin(info.m_alternatives[0], 9);
             EXPECT_EQ(info.m_alternatives[0].m_suitHCP[SPADES].m_max, 3);
             EXPECT_EQ(info.m_alternatives[0].m_ace[SPADES], KNOWLEDGE_NO);
             tpMin(info.m_alternatives[1], 11);
         },
         OwnTP(6, 18)},
        {"Blackwood with a narrow range: extra values are the spade ace", splinter, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK,
         27,
         [&](CCallInfo const& info) {
             ASSERT_EQ(info.m_alternatives.size(), 2u);
             tpMin(info.m_alternatives[1], 14);
             // Five points with the ace leave room for the jack beside it, but not for the queen,
             // which would make six.
             EXPECT_EQ(info.m_alternatives[1].m_suitHCP[SPADES].m_max, 5);
             EXPECT_EQ(info.m_alternatives[1].m_ace[SPADES], KNOWLEDGE_YES);
         },
         OwnTP(12, 15)},
        {"a cuebid: first- or second-round control", splinter, {}, FOUR_DIAMONDS, 224, 66,
         [&](CCallInfo const& info) {
             // Two kinds of control times two kinds of hand: the first pair is split by
             // first-round control, so the two cannot overlap, and the second pair repeats the
             // controls with at least 11 points.
             ASSERT_EQ(info.m_alternatives.size(), 4u);
             EXPECT_EQ(info.m_alternatives[0].m_firstRoundControl[DIAMONDS], KNOWLEDGE_YES);
             EXPECT_EQ(info.m_alternatives[1].m_firstRoundControl[DIAMONDS], KNOWLEDGE_NO);
             EXPECT_EQ(info.m_alternatives[1].m_secondRoundControl[DIAMONDS], KNOWLEDGE_YES);
             EXPECT_EQ(info.m_alternatives[2].m_firstRoundControl[DIAMONDS], KNOWLEDGE_YES);
             tpMin(info.m_alternatives[2], 11);
             EXPECT_EQ(info.m_alternatives[3].m_secondRoundControl[DIAMONDS], KNOWLEDGE_YES);
             tpMin(info.m_alternatives[3], 11);
         },
         OwnTP(6, 18)},
        {"a pass", splinter, {}, P, 224, 0, nullptr, OwnTP(6, 18)},
    });

    // After the rebid: four of the higher major of eight known cards each.
    auto both = [](CMeaning& partner, CMeaning& own) {
        for (int major : {HEARTS, SPADES}) {
            partner.m_length[major].m_min = 4;
            own.m_length[major].m_min = 4;
        }
    };
    const std::vector<sRespCall> rebid = {{ONE_CLUB, 1}, {P}, {ONE_HEART}, {P}, {THREE_SPADES, 223}, {P},
                                          {FOUR_CLUBS, 224}, {P}, {FOUR_DIAMONDS, 224}, {P}};
    // When both majors reach eight cards, mSplinterRebidCall lets spades replace hearts. The
    // explanations must agree with it: 4S gets type 224 and 4H gets type 0.
    ExpectConvExplanations({
        {"4S after eight cards in both majors", rebid, {}, FOUR_SPADES, 224, 0, nullptr, both},
        {"4H is not the fit", rebid, {}, FOUR_HEARTS, 0, 0, nullptr, both},
        {"4NT is Blackwood", rebid, {}, FOUR_NOTRUMPS, TYPE_ACE_ASK, 27, nullptr, both},
    });
}
