// The take-out doubler's later calls, through the chart choice and the
// critics: the routing after partner's answer, the rebids after a simple
// answer, interference or a redouble, and their explanations.
#include <gtest/gtest.h>

#include <string>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/doubles/dbl_rebid.h"
#include "engine/bidding/doubles/doubles_test_auctions.h"

namespace {

// East opens, South doubles, then West, North (partner) and East call.
sDealtArgs Doubled(sRespCall opening, sRespCall lho, sRespCall answer, sRespCall rho, sAgreements ours = {})
{
    return {ours, EAST, {opening, TakeoutDouble(), lho, answer, rho}};
}

// West opens, two passes, South doubles in the passing seat, then West,
// North and East call.
sDealtArgs Reopened(sRespCall opening, sRespCall lho, sRespCall answer, sRespCall rho)
{
    return {{}, WEST, {opening, Plain(PASS), Plain(PASS), TakeoutDouble(), lho, answer, rho}};
}

// Partner's simple answer: the suit with four cards, no values promised.
sRespCall Answer(int call) { return {call, TYPE_NONE, Length(call % 16, 4)}; }

struct sRebidCase {
    const char* what;
    const char* hand;
    int call;
    std::string path;
};

void ExpectRebids(sDealtArgs const& args, std::initializer_list<sRebidCase> cases)
{
    for (sRebidCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sDealtAuction auction(args);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "DblRebid");
        EXPECT_EQ(choice.path.substr(0, c.path.size()), c.path);
    }
}

TEST(DblRebidChart, SimpleAnswers)
{
    // RootNode y, then KestorRoot, KestorRoot1b, KestorRoot2, KestorRoot3 n:
    // "Kestor2", then no redouble, no big hand, no game answer, no
    // interference: "Kestor6".
    ExpectRebids(Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(PASS)),
                 {
                     {"16 points, no shortness", "AQ32.KJ32.32.AJ2", PASS, "ynnnnnnnn"},
                     {"17 points, four hearts", "AQ32.KJ32.32.AQ2", TWO_HEARTS, "ynnnnnnnn"},
                 });
    ExpectRebids(Doubled(Opening(ONE_HEART, 5), Plain(PASS), {FOUR_SPADES, TYPE_NONE, Length(SPADES, 5)}, Plain(PASS)),
                 {{"game answer", "KQ32.2.AJ32.KJ32", PASS, "ynnnnnny"}});
}

TEST(DblRebidChart, InterferenceAndRedoubles)
{
    // 1H - X - 2H - P - P: four-one-four-four doubles again, with 13 HCP by
    // the three-suit test and with 12 by the heart singleton.
    ExpectRebids(Doubled(Opening(ONE_HEART, 5), {TWO_HEARTS}, Plain(PASS), Plain(PASS)),
                 {
                     {"13 HCP", "AJ32.2.KQ32.K432", DBL, "ynnnnnnnyn"},
                     {"12 HCP", "AJ32.2.KJ32.K432", DBL, "ynnnnnnnyn"},
                 });
    // Redoubled and passed round: the longest unbid length from the
    // cheapest bid's strain upward.
    ExpectRebids(Doubled(Opening(ONE_DIAMOND, 3), Plain(REDOUBLE), Plain(PASS), Plain(PASS)),
                 {{"four hearts and four clubs", "432.KJ32.2.KJ432", TWO_CLUBS, "ynnnny"},
                  {"four-four, five clubs shorter", "432.KJ32.32.KJ32", ONE_HEART, "ynnnny"}});
}

TEST(DblRebidChart, DoubleInThePassingSeat)
{
    // The double was not direct: "oldRoot", not forcing, no values shown:
    // the major fit by valuation.
    ExpectRebids(Reopened(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(PASS)),
                 {
                     {"15 points", "A32.KJ32.32.AJ32", PASS, "nnnny"},
                     {"17 points", "A32.KJ32.2.AJ432", TWO_HEARTS, "nnnny"},
                     {"20 points", "A32.AKJ2.2.AQ432", THREE_HEARTS, "nnnny"},
                 });
}

TEST(DblRebidChart, NotrumpAfterADoubleInThePassingSeat)
{
    // Balanced with the diamonds stopped over partner's 1H; the opening was
    // on the left: 1NT with 16-18, 2NT with 19-21, 3NT with 22 or more.
    ExpectRebids(Reopened(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(PASS)),
                 {
                     {"16 HCP", "AQ32.K32.KJ2.K32", ONE_NOTRUMP, "nnnnnyy"},
                     {"19 HCP", "AQ32.KQ2.KQ2.K32", TWO_NOTRUMPS, "nnnnnyy"},
                     {"22 HCP", "AQ32.A32.KQ2.AK2", THREE_NOTRUMPS, "nnnnnyy"},
                 });
}

TEST(DblRebidChart, SystematicAnswers)
{
    // RootNode y, no hand-over, KestorRoot3 y: "KestorSystematic".
    // Partner passed 1C - X for penalty and the opener ran to 1H.
    ExpectRebids(Doubled(Opening(ONE_CLUB, 3), Plain(PASS), {PASS, TYPE_PENALTY_PASS}, {ONE_HEART}),
                 {
                     {"five hearts", "A32.KQ432.K32.32", DBL, "ynnnyy"},
                     {"four hearts, 15 HCP, stopped", "AQ2.KJ32.K432.Q2", ONE_NOTRUMP, "ynnnyy"},
                     {"four hearts, 18 HCP, stopped", "AQ2.KQ32.A432.K2", TWO_NOTRUMPS, "ynnnyy"},
                 });
    // Partner's jump to 2NT over 1H - X.
    const sRespCall jumpTo2NT{TWO_NOTRUMPS, TYPE_TAKEOUT_JUMP_ANSWER, [](CMeaning& m) {
                                  m.m_HCP = sRange{10, 12};
                                  m.m_TP = sRange{10, 12};
                              }};
    ExpectRebids(Doubled(Opening(ONE_HEART, 5), Plain(PASS), jumpTo2NT, Plain(PASS)),
                 {
                     {"six spades, joint 24", "AQJ432.2.KJ2.Q32", FOUR_SPADES, "ynnnynyy"},
                     {"no long suit, joint 23", "AQ32.2.KJ32.Q432", PASS, "ynnnynyy"},
                 });
    // A jump in spades without the type: the level test finds it.
    ExpectRebids(Doubled(Opening(ONE_HEART, 5), Plain(PASS), Answer(TWO_SPADES), Plain(PASS)),
                 {{"jump answer by level", "AQ32.2.KJ32.Q432", FOUR_SPADES, "ynnnynyn"}});
    // Partner's cue bid: hearts before spades.
    ExpectRebids(Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), {TWO_DIAMONDS, TYPE_OPPONENTS_SUIT, [](CMeaning&) {}},
                         Plain(PASS)),
                 {{"four-four majors", "AQ32.KJ32.2.Q432", TWO_HEARTS, "ynnnynny"}});
}

TEST(DblRebidChart, GameInTheMajorOverTheirBid)
{
    // 1D - X - P - 3H (the jump, nine to twelve) - 4D: three hearts and 14
    // points raise to game as they do without the 4D; short of either, the
    // Constr1 hand-over as before.
    const sRespCall jumpTo3H{THREE_HEARTS, TYPE_TAKEOUT_JUMP_ANSWER, [](CMeaning& m) {
                                 m.m_TP = sRange{9, 12};
                                 m.m_length[HEARTS].m_min = 4;
                             }};
    ExpectRebids(Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), jumpTo3H, {FOUR_DIAMONDS}),
                 {
                     {"19 HCP, three hearts", "AQ763.AK6.5.KQT3", FOUR_HEARTS, "ynnnynynyy"},
                     {"13 points, three hearts", "AQ763.K86.5.QT32", PASS, "ynnnynynyn"},
                     {"19 HCP, two hearts", "AQ763.A6.52.AKQ3", PASS, "ynnnynynyn"},
                 });
    // 1D - X - P - 3D (the cue-bid, ten or more) - 4D: the four-card major
    // the cue-bid asks for, at game with 25 points together; else Pass.
    const sRespCall cueBid{THREE_DIAMONDS, TYPE_OPPONENTS_SUIT, [](CMeaning& m) { m.m_TP.m_min = 10; }};
    ExpectRebids(Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), cueBid, {FOUR_DIAMONDS}),
                 {
                     {"18 HCP, five spades", "AQJ64.K65.5.AQ97", FOUR_SPADES, "ynnnynnnnnyy"},
                     {"11 HCP, five spades", "AQJ64.K65.5.J972", PASS, "ynnnynnnnnyn"},
                 });
}

TEST(DblRebidChart, NoDoubleOfNotrumpPartnerHasDoubled)
{
    // 1H - X - 1NT - X - P: the strong notrump hand would double 1NT, which
    // partner has doubled already: his double stands.
    sDealtAuction auction(Doubled(Opening(ONE_HEART, 5), {ONE_NOTRUMP}, {DBL, TYPE_PENALTY_DOUBLE}, Plain(PASS)));
    CBiddingSituation situation = auction.table.mAnalysed("AQ2.KQ2.AJ32.KJ2");
    ASSERT_FALSE(situation.m_doubleAllowed);
    CTestMarks marks;
    std::string path;
    EXPECT_EQ(CDblRebidComputeSituation(situation).mCompute(marks, true, path), PASS);
}

// ---- Explanations ----

TEST(DblRebidExplanations, DirectDoubleOfOneSuit)
{
    sDealtAuction raise(Doubled(Opening(ONE_HEART, 5), Plain(PASS), Answer(ONE_SPADE), Plain(PASS)));
    CCallInfo twoSpades = raise.mExplain(TWO_SPADES);
    EXPECT_EQ(twoSpades.m_type, TYPE_RAISE);
    ASSERT_EQ(twoSpades.m_alternatives.size(), 1u);
    EXPECT_EQ(twoSpades.m_alternatives[0].m_TP.m_min, 16);
    EXPECT_EQ(twoSpades.m_alternatives[0].m_length[SPADES].m_min, 4);
    EXPECT_EQ(raise.mExplain(FOUR_NOTRUMPS).m_type, TYPE_ACE_ASK);

    sDealtAuction again(Doubled(Opening(ONE_HEART, 5), {TWO_HEARTS}, Plain(PASS), Plain(PASS)));
    CCallInfo takeout = again.mExplain(DBL);
    EXPECT_EQ(takeout.m_type, TYPE_TAKEOUT_DOUBLE);
    EXPECT_EQ(takeout.m_convention, CONVENTION_FOR_TAKEOUT);
    ASSERT_EQ(takeout.m_alternatives.size(), 1u);
    EXPECT_EQ(takeout.m_alternatives[0].m_TP.m_max, 17);
    EXPECT_EQ(takeout.m_alternatives[0].m_length[HEARTS].m_max, 2);
    EXPECT_EQ(takeout.m_alternatives[0].m_length[SPADES].m_min, 4);
    EXPECT_EQ(takeout.m_alternatives[0].m_HCP.m_min, 11);
    ExpectEveryCallExplained(again);

    // After partner's pass for penalty and a runout to 1S: a penalty double.
    sDealtAuction runout(Doubled(Opening(ONE_CLUB, 3), Plain(PASS), {PASS, TYPE_PENALTY_PASS}, {ONE_SPADE}));
    CCallInfo penalty = runout.mExplain(DBL);
    EXPECT_EQ(penalty.m_type, TYPE_PENALTY_DOUBLE);
    EXPECT_EQ(penalty.m_alternatives[0].m_length[SPADES].m_min, 4);
    ExpectEveryCallExplained(runout);
}

// Rebids the chart makes and the explanation that must hold the hand making
// them: the cheapest raise on seventeen points, the rescue of a redouble in a
// four-card suit, the big hand's jump and game raises over interference, its
// notrump with a singleton in partner's suit, 3NT on 22 after a double in
// the passing seat, a five-card suit on eleven points in the pass-out seat,
// a four-card suit on fifteen when the contract is ours, the big hand's
// double with a void in their suit, its ace ask opposite partner's game.
TEST(DblRebidExplanations, RebidsHoldTheHandsThatMakeThem)
{
    const sDealtArgs passOut{{},
                             WEST,
                             {Opening(ONE_SPADE, 5), Plain(PASS), {ONE_NOTRUMP}, TakeoutDouble(), {TWO_HEARTS},
                              Plain(PASS), Plain(PASS)}};
    const sDealtArgs overThreeSpades =
        Doubled(Opening(ONE_CLUB, 3), {TWO_SPADES}, Answer(THREE_HEARTS), {THREE_SPADES});
    ExpectCallsHeldByTheirExplanations({
        {"2H on seventeen", Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(PASS)),
         "AQ32.KJ32.32.AQ2", TWO_HEARTS},
        {"rescue in four hearts", Doubled(Opening(ONE_DIAMOND, 3), Plain(REDOUBLE), Plain(PASS), Plain(PASS)),
         "432.KJ32.32.KJ32", ONE_HEART},
        {"jump raise on 21", Doubled(Opening(ONE_DIAMOND, 3), {ONE_HEART}, Answer(ONE_SPADE), {ONE_NOTRUMP}),
         "KJT8.AKT9..AJ542", THREE_SPADES},
        {"game raise on 16 HCP", Doubled(Opening(ONE_CLUB, 3), Plain(PASS), Answer(ONE_HEART), {THREE_CLUBS}),
         "K82.QJ85.AKQT4.J", FOUR_HEARTS},
        {"3NT with a singleton heart", Doubled(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), {TWO_DIAMONDS}),
         "AK87.9.KQ6.AKQT7", THREE_NOTRUMPS},
        {"3NT on 22 in the passing seat", Reopened(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(PASS)),
         "AQ32.A32.KQ2.AK2", THREE_NOTRUMPS},
        {"the big hand's 2NT on five of their hearts",
         Doubled(Opening(ONE_HEART, 5), Plain(PASS), Answer(TWO_CLUBS), Plain(PASS)), "KQ4.AQ984.AJ82.A", TWO_NOTRUMPS},
        {"3D on eleven in the pass-out seat", passOut, "75.QJ3.KJ965.AT2", THREE_DIAMONDS},
        // 1C - X - 2S - 3H - 3S: nine trumps and fourteen points bid the game
        // that is the cheapest heart bid; fewer points or eight trumps pass.
        {"4H on nine trumps and fourteen points", overThreeSpades, "AKQ.87642.AJ96.6", FOUR_HEARTS},
        {"nine trumps and twelve points pass", overThreeSpades, "KQ2.87642.AJ96.6", PASS},
        // 1D - X - 3C - P - P: twenty HCP short of 3NT opposite a silent
        // partner double their new suit; their raise of the doubled suit is
        // passed.
        {"the big hand doubles their new suit",
         Doubled(Opening(ONE_DIAMOND, 3), {THREE_CLUBS}, Plain(PASS), Plain(PASS)), "AQJ.KJ82.A73.KQ4", DBL},
        {"the big hand passes their raise", Doubled(Opening(ONE_DIAMOND, 3), {THREE_DIAMONDS}, Plain(PASS), Plain(PASS)),
         "AQJ.KJ82.A73.KQ4", PASS},
        {"eight trumps and fourteen points pass", overThreeSpades, "AKQ2.8764.AJ96.6", PASS},
        {"2S on five spades and nine HCP, the double left in and taken out",
         {{},
          WEST,
          {Opening(ONE_CLUB, 3), Plain(PASS), {ONE_NOTRUMP}, TakeoutDouble(), Plain(PASS), Plain(PASS), {TWO_CLUBS}}},
         "T7642.J86.AKJ5.4", TWO_SPADES},
        {"4C over their 3D on nineteen with four clubs",
         Reopened(Opening(TWO_DIAMONDS, 6), Plain(PASS), Answer(THREE_CLUBS), {THREE_DIAMONDS}), "AK75.AK82.J.Q987",
         FOUR_CLUBS},
        {"3C on fifteen with four clubs, the contract ours",
         Reopened(Opening(TWO_DIAMONDS, 6), Plain(PASS), Answer(TWO_HEARTS), Plain(PASS)), "A932.9.AT73.AK74",
         THREE_CLUBS},
        {"the big hand's double of their spades with a void",
         {{},
          SOUTH,
          {Opening(ONE_HEART, 5), Plain(PASS), Plain(PASS), {TWO_SPADES}, TakeoutDouble(), {THREE_SPADES}, Plain(PASS),
           Plain(PASS)}},
         ".AK943.KJT7.AQ65", DBL},
        {"the big hand's 4NT over partner's game on twenty",
         {{},
          WEST,
          {Plain(PASS), Plain(PASS), Opening(TWO_DIAMONDS, 6), TakeoutDouble(), {THREE_DIAMONDS},
           {FOUR_HEARTS, TYPE_NONE, [](CMeaning& m) {
                m.m_TP.m_min = 8;
                m.m_length[HEARTS].m_min = 4;
            }},
           Plain(PASS)}},
         "A85.AKJ7.6.KQ754", FOUR_NOTRUMPS},
    });
}

TEST(DblRebidExplanations, RedoubleIsNoRaise)
{
    // 1D - P - P - X - P - 1H - X: the redouble after partner's heart bid is
    // not a heart raise.
    sDealtAuction auction(Reopened(Opening(ONE_DIAMOND, 3), Plain(PASS), Answer(ONE_HEART), Plain(DBL)));
    CCallInfo redouble = auction.mExplain(REDOUBLE);
    EXPECT_NE(redouble.m_type, TYPE_RAISE);
    ASSERT_EQ(redouble.m_alternatives.size(), 1u);
    EXPECT_EQ(redouble.m_alternatives[0].m_length[HEARTS].m_min, 0);
    // A bid in partner's strain is the raise.
    EXPECT_EQ(auction.mExplain(TWO_HEARTS).m_type, TYPE_RAISE);
    ExpectEveryCallExplained(auction);
}

}  // namespace
