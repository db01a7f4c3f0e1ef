// The advancer's answer to partner's double of an opening bid, through the
// chart choice and the critics: the routing of the root, the answers after a
// pass, a bid, a redouble and over a doubled notrump, the Kestor answers, and
// the explanations of those calls.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/doubles/doubles_test_auctions.h"

namespace {

// West opens, North doubles, East calls: the direct double.
sDealtArgs Direct(sAgreements const& agreements, sRespCall opening, sRespCall rho, sAgreements theirs = {})
{
    // With West dealing, these three calls bring the turn to South, the doubler's partner.
    // `agreements` belong to South's side, while `theirs` are set for East-West alone.
    return {agreements, WEST, {opening, TakeoutDouble(), rho}, theirs};
}

// One hand and the answer it must get. `hand` lists spades, hearts, diamonds and clubs in that
// order, with T for the ten. `path` holds the leading letters of the recorded walk through the
// chart, y or n for each test passed on the way.
struct sAdvanceCase {
    const char* what;
    const char* hand;
    int call;
    std::string path;
};

// Each case deals the auction anew, so nothing carries over from one hand to the next. The checks
// are EXPECT and not ASSERT, so a failing hand does not hide the results of the hands after it.
void ExpectAdvances(sDealtArgs const& args, std::initializer_list<sAdvanceCase> cases)
{
    for (sAdvanceCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sDealtAuction auction(args);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "DblResp");
        // Only a prefix is compared, so nodes beyond the given letters may change without failing
        // the case. A recorded path shorter than the expected one still fails, because substr then
        // returns the whole short string.
        EXPECT_EQ(choice.path.substr(0, c.path.size()), c.path);
    }
}

// Each of these two sets switches on one agreement of the advancing side. Tests that pass {} in
// their place check the same auctions without it.
const sAgreements kResponsive{{{RESPONSIVE_DOUBLES, IS_ON}}};
const sAgreements kLebensohl{{{LEBENSOHL_RESPONSES_TO_WEAK_TWO_DOUBLED, IS_ON}}};

// 1C - (P) - 1H - X - (XX) as East's support redouble, East dealing.
sDealtArgs SupportRedouble(eBiddingConventionCardValue theirSystem, int redoubleType)
{
    // East opens and makes the fifth call, so South is next. The three hearts go into the
    // redouble's meaning whatever `redoubleType` is, which lets a caller change the type or the
    // system while the length shown stays the same.
    return {{},
            EAST,
            {Opening(ONE_CLUB, 3), Plain(PASS), {ONE_HEART}, TakeoutDouble(),
             {REDOUBLE, redoubleType, Length(HEARTS, 3)}},
            sAgreements{{{SUPPORT_DOUBLES, IS_ON}, {BIDDING_SYSTEM, theirSystem}}}};
}

// The leading letters separate the branches tested here: y for an ordinary redouble, ny for a
// doubled suit opening and nn for a doubled notrump opening. After ny, a third y means that the
// opponents showed one suit and n that they showed two.
TEST(DblRespChart, RootRouting)
{
    // The redouble lifts the need to answer: four cards in each major are not enough to bid here,
    // and the fifth spade turns the pass into 1S.
    ExpectAdvances(Direct({}, Opening(ONE_DIAMOND, 3), Plain(REDOUBLE)),
                   {{"redoubled: five spades", "KQ432.J432.32.32", ONE_SPADE, "yny"},
                    {"redoubled: nothing to bid", "K432.J432.32.432", PASS, "ynn"}});
    // K432.32.Q432.432 goes through this auction and the next two, so only the calls around it
    // decide. It must answer 1S when East passes, may pass when East raises, and runs to 3S from a
    // doubled 2NT.
    ExpectAdvances(Direct({}, Opening(ONE_HEART, 5), Plain(PASS)),
                   {{"one suit, direct, pass", "K432.32.Q432.432", ONE_SPADE, "nyyyn"}});
    ExpectAdvances(Direct({}, Opening(ONE_HEART, 5), Plain(TWO_HEARTS)),
                   {{"one suit, direct, raise", "K432.32.Q432.432", PASS, "nyyyy"}});
    ExpectAdvances(Direct({}, NotrumpOpening(TWO_NOTRUMPS, {20, 21}), Plain(PASS)),
                   {{"notrump opening, escape", "K432.32.Q432.432", THREE_SPADES, "nnnn"}});

    // The support redouble is answered as a pass; a plain redouble is not.
    for (auto const& [system, type, path] : {std::tuple{SAYC, 0, "nyn"}, std::tuple{PRECISION, 0, "y"},
                                             std::tuple{SAYC, static_cast<int>(TYPE_SUPPORT_DOUBLE), "nyn"}}) {
        // The cast to int in the list gives the three tuples one type, which a braced list in a
        // range-for needs. The first and third rows show that under SAYC a redouble without a type
        // takes the same route as one typed as support.
        SCOPED_TRACE(std::to_string(system) + " " + std::to_string(type));
        sDealtAuction auction(SupportRedouble(system, type));
        const sRespChoice choice = auction.mChoose("KQ432.32.J432.32");
        EXPECT_EQ(choice.chart, "DblResp");
        EXPECT_EQ(choice.path.substr(0, std::string(path).size()), path);
    }
}

TEST(DblRespChart, AfterAPass)
{
    // Two suits shown (1C - P - 1H - X - P): the general answers.
    const sDealtArgs twoSuits{{}, EAST, {Opening(ONE_CLUB, 3), Plain(PASS), {ONE_HEART}, TakeoutDouble(), Plain(PASS)}};
    // The 3-point hand and the 5-point hand reach the same node and bid their suits as cheaply as
    // they can, 1S and 2D over 1H. With 10 points the spades are bid one level higher than needed.
    ExpectAdvances(twoSuits, {
                                 {"weak, four spades", "J432.432.Q432.32", ONE_SPADE, "nynnnnny"},
                                 {"invitational spades", "KQ32.432.KQ32.32", TWO_SPADES, "nynnnnnnny"},
                                 {"weak, five diamonds", "432.432.KQ432.32", TWO_DIAMONDS, "nynnnnny"},
                             });
    // Kestor penalty passes.
    ExpectAdvances(Direct({}, Opening(ONE_SPADE, 5), Plain(PASS)),
                   {{"six spades to the ace-queen", "AQ5432.32.432.32", PASS, "nyyyny"}});
    // A second heart instead of a fifth spade decides between defending 4H and going on to 4S. The
    // sixth letter tells them apart: y ends in the penalty pass, n goes on to the answers.
    ExpectAdvances(Direct({}, Opening(FOUR_HEARTS, 7), Plain(PASS)),
                   {{"4H doubled, no spades", "K432.32.Q432.432", PASS, "nyyyny"},
                    {"4H doubled, five spades", "KJ432.2.Q432.432", FOUR_SPADES, "nyyynn"}});
}

TEST(DblRespChart, ForumDAfterAPass)
{
    // 1C - P - 1D - X - P: the general answers under Forum D.
    const sDealtArgs twoSuits{sAgreements{{{BIDDING_SYSTEM, FORUM_D}}}, EAST,
                              {Opening(ONE_CLUB, 3), Plain(PASS), {ONE_DIAMOND}, TakeoutDouble(), Plain(PASS)}};
    // With both majors and few points the cheaper one, hearts, is bid. The stronger hand with two
    // four-card majors bids 2C, the opener's own suit, and so leaves the choice of major open,
    // while the hand with five hearts names them at once.
    ExpectAdvances(twoSuits, {
                                 {"four-four majors, 6 HCP", "K432.Q432.J32.32", ONE_HEART, "nynnnnyy"},
                                 {"four-four majors, 9 HCP", "K432.K432.Q32.32", TWO_CLUBS, "nynnnnynn"},
                                 {"five hearts, 9 HCP", "K32.KJ432.Q32.32", THREE_HEARTS, "nynnnnynn"},
                             });
}

TEST(DblRespChart, WeakTwoLebensohlHandOver)
{
    // The opponents' agreement on two-level openings, the opening and the points it shows, and
    // whether the walk must then leave for Lebensohl. `flannery` adds the second agreement, about
    // artificial openings.
    struct sCase {
        eBiddingConventionCardValue twos;
        int opening;
        bool flannery;
        sRange openerPoints;
        bool handedOver;
    };
    // "nyyynnny": Kestor3SuitedImmediate3 y, then Kestor2X3SuitedImmediate.
    const sCase cases[] = {
        {WEAK_TWOS, TWO_HEARTS, false, {6, 10}, true},
        {BENJAMIN, TWO_HEARTS, false, {6, 10}, true},
        {WEAK_TWOS, TWO_DIAMONDS, true, {6, 10}, true},     // weak with five diamonds all the same
        {WEAK_TWOS, TWO_DIAMONDS, true, {11, 15}, false},   // Flannery's values
    };
    for (sCase const& c : cases) {
        SCOPED_TRACE(std::to_string(c.twos) + " " + std::to_string(c.opening));
        sAgreements theirs{{{TWO_LEVEL_OPENINGS, c.twos}}};
        // The Flannery agreement is added beside the two-level one and does not replace it. The
        // last two rows differ in nothing but the opener's points, so they prove that the range
        // shown, and not the agreement alone, settles the hand-over.
        if (c.flannery) theirs.m_slots.push_back({ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION});
        sDealtAuction auction(Direct(kLebensohl, Opening(c.opening, 5, c.openerPoints), Plain(PASS), theirs));
        const sRespChoice choice = auction.mChoose("K432.32.Q432.432");
        // The first eight letters are the same for all rows; the ninth is the decision under test.
        // The std::string is needed because two character literals cannot be joined with +.
        EXPECT_EQ(choice.path.substr(0, 9), std::string("nyyynnny") + (c.handedOver ? "y" : "n"));
    }
}

TEST(DblRespChart, DoubledNotrump)
{
    // Partner's double shows 15 or more; their 1NT is 15-17.
    auto make = [](sRespCall rho) { return sDealtArgs{{}, WEST, {NotrumpOpening(), TakeoutDouble(15), rho}}; };
    // The pass rests on the points of both hands: 5 opposite the 15 of the double make 20. The
    // weaker hands leave for a suit at the two level, and four hearts to the queen are preferred
    // to five clubs to the jack.
    ExpectAdvances(make(Plain(PASS)),
                   {
                       {"joint 20: pass", "K432.Q32.432.432", PASS, "nnny"},
                       {"joint 19: escape to hearts", "32.Q432.32.J5432", TWO_HEARTS, "nnnn"},
                       {"escape to clubs", "432.432.32.QJ432", TWO_CLUBS, "nnnn"},
                   });
    ExpectAdvances(make(Plain(TWO_SPADES)), {{"6 points over 2S", "32.Q432.J432.Q32", PASS, "nnyn"}});
    // This hand and the one in the next check are the same and end on the same path. Over 2H it
    // can bid 2NT; over 3H that bid is no longer legal and the hand doubles, so the replacement is
    // made after the walk has reached this point.
    ExpectAdvances(make(Plain(TWO_HEARTS)),
                   {{"joint 24 over 2H", "Q32.K32.J432.Q32", TWO_NOTRUMPS, "nnyynnn"}});
    ExpectAdvances(make(Plain(THREE_HEARTS)),
                   {{"joint 24 over 3H", "Q32.K32.J432.Q32", DBL, "nnyynnn"}});
}

TEST(DblRespChart, AfterARedouble)
{
    // Clubs could be bid at the two level over 1D, so 3C is a jump made on the length of the suit
    // with only 4 points. In the next check the same call is the cheapest club bid and needs five
    // cards.
    ExpectAdvances(Direct({}, Opening(ONE_DIAMOND, 3), Plain(REDOUBLE)),
                   {{"seven clubs", "32.32.32.KJ65432", THREE_CLUBS, "yny"}});
    // After 2H the one-level answer is gone: the clubs are bid where they
    // still can be.
    ExpectAdvances(Direct({}, Opening(TWO_HEARTS, 6, {6, 10}), Plain(REDOUBLE)),
                   {{"five clubs over 2H", "432.32.432.KJ432", THREE_CLUBS, "yny"}});
}

TEST(DblRespChart, KestorAnswers)
{
    // A bid of the opener's suit carries the game-going hand without a stopper there: 13 points
    // opposite 12 make 25, and 2D keeps hearts and notrump open. The hands with diamonds stopped
    // bid notrump directly, at the level their points allow.
    ExpectAdvances(Direct({}, Opening(ONE_DIAMOND, 3), Plain(PASS)),
                   {
                       {"game values, four hearts", "A32.KQ32.432.A32", TWO_DIAMONDS, "nyyynnyyn"},
                       {"14 HCP, diamond stopper", "K32.K32.AQJ.QJ32", THREE_NOTRUMPS, "nyyynnyynny"},
                       {"weak notrump", "Q32.J32.KJ32.J32", ONE_NOTRUMP, "nyyynnyn"},
                   });
    // Ten points opposite twelve fall short of game, so the hand shows them by bidding 2S where 1S
    // was enough.
    ExpectAdvances(Direct({}, Opening(ONE_CLUB, 3), Plain(PASS)),
                   {{"invitational spades", "KJ32.K32.Q32.J32", TWO_SPADES, "nyyynnynyy"}});
    // Length can take the place of points: 4 points with six hearts and a singleton go straight to
    // game. The next check does the same in a minor, with seven diamonds and 5 points.
    ExpectAdvances(Direct({}, Opening(ONE_SPADE, 5), Plain(PASS)),
                   {{"six hearts, singleton", "2.KJ5432.5432.32", FOUR_HEARTS, "nyyynnyn"}});
    ExpectAdvances(Direct({}, Opening(ONE_HEART, 5), Plain(PASS)),
                   {{"seven diamonds", "32.32.KQ65432.32", FIVE_DIAMONDS, "nyyynnyn"}});
    // Over 3H there is little room below game. The 16 HCP hand with two four-card suits bids the
    // opener's hearts to hear partner's choice, and the hand with five spades jumps past 3S to the
    // game it wants to play.
    ExpectAdvances(Direct({}, Opening(THREE_HEARTS, 7, {6, 10}), Plain(PASS)),
                   {
                       {"17 points: cue bid", "AK32.32.AK32.Q32", FOUR_HEARTS, "nyyynnnnyyy"},
                       {"five spades", "KQ432.32.A32.K32", FOUR_SPADES, "nyyynnnnyyny"},
                   });
}

TEST(DblRespChart, KestorOverInterference)
{
    // The same 11-point hand is used here and over 4S. Its path does not change with the level of
    // the raise; only the call does, from 4H to the cheapest heart bid that is still legal.
    ExpectAdvances(Direct({}, Opening(ONE_SPADE, 5), Plain(TWO_SPADES)),
                   {{"five hearts, singleton, 11 HCP", "2.KQ432.A432.Q32", FOUR_HEARTS, "nyyyynnny"}});
    // Game in hearts over 4S: five hearts, where four are gone.
    ExpectAdvances(Direct({}, Opening(ONE_SPADE, 5), Plain(FOUR_SPADES)),
                   {{"five hearts over 4S", "2.KQ432.A432.Q32", FIVE_HEARTS, "nyyyynnny"}});
    // 3NT is gone over 4H: the game-forcing hand doubles instead.
    ExpectAdvances(Direct({}, Opening(ONE_HEART, 5), Plain(FOUR_HEARTS)),
                   {{"heart stoppers over 4H", "A32.AQJ2.K32.Q32", DBL, "nyyyynnny"}});
    // With four cards in each minor and no four-card major, the hand doubles to let partner pick
    // the suit. This depends on the agreement, hence kResponsive.
    ExpectAdvances(Direct(kResponsive, Opening(ONE_HEART, 5), Plain(TWO_HEARTS)),
                   {{"responsive", "32.432.KQ32.A432", DBL, "nyyyyny"}});
}

TEST(DblRespChart, AfterAnInterveningBid)
{
    // East deals, opens and raises the response, so the double is of two suits and South acts
    // after the raise. `response` and `raise` are passed without a type, so the chart sees them as
    // bare bids with no code.
    auto make = [](sAgreements const& agreements, int opening, int response, int raise) {
        return sDealtArgs{agreements, EAST, {Opening(opening, 3), Plain(PASS), {response}, TakeoutDouble(), {raise}}};
    };
    // The two hands differ only in the ace or the queen of clubs, which puts them on either side
    // of the strength the responsive double needs.
    ExpectAdvances(make(kResponsive, ONE_DIAMOND, ONE_HEART, TWO_HEARTS),
                   {{"minors, 10 points", "432.32.KQ32.A432", DBL, "nynyy"},
                    {"minors, 9 points", "432.32.KQ32.Q432", PASS, "nynyn"}});
    // Without the agreement the hand that doubled above passes, and it leaves the chart by the
    // same letters as the hand that was too weak.
    ExpectAdvances(make({}, ONE_DIAMOND, ONE_HEART, TWO_HEARTS),
                   {{"responsive doubles off", "432.32.KQ32.A432", PASS, "nynyn"}});
}

// ---- Explanations ----

TEST(DblRespExplanations, DirectDoubleOfAOneLevelOpening)
{
    auto answer = [](int opening, int call) {
        return sDealtAuction(Direct({}, Opening(opening, 4), Plain(PASS))).mExplain(call);
    };
    // Passing the double turns it into a penalty double, so the pass promises five cards in the
    // opened suit. It also denies four spades, which could have been bid at the one level.
    CCallInfo pass = answer(ONE_HEART, PASS);
    EXPECT_EQ(pass.m_type, TYPE_PENALTY_PASS);
    EXPECT_EQ(pass.m_convention, CONVENTION_FOR_PENALTY);
    // ASSERT stops the test here, since the next lines read element 0 and that is undefined for an
    // empty vector.
    ASSERT_EQ(pass.m_alternatives.size(), 1u);
    EXPECT_EQ(pass.m_alternatives[0].m_length[HEARTS].m_min, 5);
    EXPECT_EQ(pass.m_alternatives[0].m_length[SPADES].m_max, 3);

    // The jump starts at 10 points and the simple answer below ends at 9, so the two explanations
    // meet without a gap or an overlap. Opposite a double of 12 the jump means 22 to 24 together.
    CCallInfo jump = answer(ONE_DIAMOND, TWO_HEARTS);
    EXPECT_EQ(jump.m_type, TYPE_TAKEOUT_JUMP_ANSWER);
    EXPECT_EQ(jump.m_alternatives[0].m_TP, (sRange{10, 12}));
    CCallInfo simple = answer(ONE_DIAMOND, ONE_HEART);
    EXPECT_EQ(simple.m_type, TYPE_NONE);
    EXPECT_EQ(simple.m_alternatives[0].m_TP.m_max, 9);
    // The bid of the opener's suit says nothing natural about diamonds. It has its own type and
    // forces to game.
    CCallInfo cue = answer(ONE_DIAMOND, TWO_DIAMONDS);
    EXPECT_EQ(cue.m_type, TYPE_OPPONENTS_SUIT);
    EXPECT_TRUE(cue.m_gameForcing);
    EXPECT_EQ(answer(ONE_DIAMOND, THREE_HEARTS).m_type, TYPE_TAKEOUT_DOUBLE_JUMP_ANSWER);
    // Game in a major keeps two separate readings, over a one-level and over a three-level opening
    // alike. One merged range would no longer tell them apart.
    EXPECT_EQ(answer(ONE_CLUB, FOUR_SPADES).m_alternatives.size(), 2u);
    EXPECT_EQ(answer(THREE_CLUBS, FOUR_HEARTS).m_alternatives.size(), 2u);
}

// The answer at the cheapest level is explained up to the points with which
// the chart makes it: twelve opposite a double that may hold eleven (a
// balancing double), nine opposite twelve or more.
TEST(DblRespExplanations, CheapestAnswerCoversTheWeakHands)
{
    // The bound follows from the least strength of the double and not from the seat: the second
    // row has a direct double of 11 and still expects 12. Both rows with a double of 11 allow 11 +
    // 12 = 23 points together, the first row 12 + 9 = 21.
    const struct {
        int doubleHCP;
        int opening;
        // East's first call. PASS selects the direct double; any other value is East's response,
        // and the double then comes a round later.
        int rho;
        int most;
    } cases[] = {{12, ONE_DIAMOND, PASS, 9}, {11, ONE_DIAMOND, PASS, 12}, {11, ONE_CLUB, ONE_DIAMOND, 12}};
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.doubleHCP) + " " + std::to_string(c.opening) + " " + std::to_string(c.rho));
        std::vector<sRespCall> calls = {Opening(c.opening, 4), TakeoutDouble(c.doubleHCP), Plain(PASS)};
        // West opens, East responds, and North doubles after West's pass, which makes seven calls
        // and brings the turn to South again. In each row the last bid is 1D, so 1H is the
        // cheapest heart bid throughout.
        if (c.rho != PASS)  // the double of a response, after the opener passed
            calls = {Opening(c.opening, 4), Plain(PASS),       {c.rho},    Plain(PASS),
                     Plain(PASS),           TakeoutDouble(c.doubleHCP), Plain(PASS)};
        const CCallInfo simple = sDealtAuction({{}, WEST, calls}).mExplain(ONE_HEART);
        ASSERT_FALSE(simple.m_alternatives.empty());
        EXPECT_EQ(simple.m_alternatives[0].m_TP.m_max, c.most);
    }
    // Eleven points with four hearts opposite a balancing double of eleven: 1H.
    const sRespChoice choice =
        sDealtAuction({{}, EAST, {Opening(ONE_DIAMOND, 4), Plain(PASS), Plain(PASS), TakeoutDouble(11), Plain(PASS)}})
            .mChoose("K32.Q432.KJ2.Q32");
    // The chart must agree with the explanation above: 11 points are within the bound of 12, so
    // the hand bids 1H and does not jump. The path is printed on failure to show where the walk
    // went wrong.
    EXPECT_EQ(choice.call, ONE_HEART) << choice.path;
}

// Answers the chart makes and the explanation that must hold the hand making
// them: the free bid of a suit the two hands hold eight of, on four points;
// the jump and game over interference on invitational values; the jump in a
// major and 2NT on thirteen points after a pass; a five-card suit over the
// redouble; notrump of any shape; game in a major between the weak and the
// strong ranges.
TEST(DblRespExplanations, AnswersHoldTheHandsThatMakeThem)
{
    // A double of a response that shows four cards in each minor.
    const sRespCall minors{DBL, TYPE_TAKEOUT_DOUBLE, [](CMeaning& m) {
                               m.m_TP.m_min = m.m_HCP.m_min = 12;
                               m.m_length[CLUBS] = m.m_length[DIAMONDS] = sRange{4, 13};
                           }};
    // A row passes when the chart makes the expected call and the returned string is empty, that
    // is, when nothing in the hand falls outside that call's explanation. In each row partner's
    // double is the call before last. The first row shows the idea: four clubs opposite the four
    // promised make eight, enough for 2C on 5 points.
    ExpectCallsHeldByTheirExplanations({
        {"2C on five points over 1NT",
         {{}, EAST, {Opening(ONE_HEART, 5), Plain(PASS), {ONE_SPADE}, minors, {ONE_NOTRUMP}}},
         "Q96.QT7.872.J752",
         TWO_CLUBS},
        {"jump over the raise on nine points", Direct({}, Opening(ONE_CLUB, 3), Plain(TWO_CLUBS)), "Q8543.832.Q2.KJ5",
         THREE_SPADES},
        {"game over the raise on ten points", Direct({}, Opening(ONE_SPADE, 5), Plain(TWO_SPADES)),
         "T532.KQJ75.Q7.75", FOUR_HEARTS},
        {"game in five spades beside six diamonds on two HCP", Direct({}, Opening(ONE_HEART, 5), Plain(THREE_HEARTS)),
         "JT764..987632.J3", FOUR_SPADES},
        // The opener bid the spades the double showed: 1NT with four of them.
        {"1NT with four of the spades the opener rebid",
         {{},
          EAST,
          {Opening(ONE_CLUB, 3), Plain(PASS), {ONE_HEART},
           {DBL, TYPE_TAKEOUT_DOUBLE,
            [](CMeaning& m) {
                // The double promises only 8 points here, so the 9 points in the hand make 17
                // together, and 1NT must be explained from that lower minimum.
                m.m_TP.m_min = m.m_HCP.m_min = 8;
                m.m_length[SPADES] = m.m_length[DIAMONDS] = sRange{4, 13};
            }},
           {ONE_SPADE}}},
         "KT64.85.J32.AJT7", ONE_NOTRUMP},
        {"jump to game after a pass on thirteen points",
         {{}, EAST, {Opening(ONE_SPADE, 5), Plain(PASS), {TWO_SPADES, TYPE_RAISE}, TakeoutDouble(), Plain(PASS)}},
         "KQ9.QJT64.4.A854",
         FOUR_HEARTS},
        {"2NT on thirteen points after a pass",
         {{}, EAST, {Opening(ONE_SPADE, 5), Plain(PASS), Plain(PASS), TakeoutDouble(9), Plain(PASS)}},
         "AQ2.K32.KJ32.432",
         TWO_NOTRUMPS},
        {"five diamonds over the redouble on four points", Direct({}, Opening(ONE_CLUB, 3), Plain(REDOUBLE)),
         "T6.932.KJ432.963", ONE_DIAMOND},
        {"2NT with six diamonds and a singleton", Direct({}, Opening(ONE_SPADE, 5), Plain(PASS)), "AQJ.T98.QJ8654.8",
         TWO_NOTRUMPS},
        {"3NT on twelve with a singleton", Direct({}, Opening(ONE_CLUB, 3), Plain(PASS)), "5.J65.AK963.A852",
         THREE_NOTRUMPS},
        {"4H over 3C on ten points", Direct({}, Opening(THREE_CLUBS, 7, {6, 10}), Plain(PASS)), "K.K98654.Q872.T3",
         FOUR_HEARTS},
        {"4H on eleven where the jump passes 4S",
         {{},
          NORTH,
          {Opening(ONE_CLUB, 3), {TWO_SPADES}, Plain(PASS), {THREE_SPADES, TYPE_RAISE}, TakeoutDouble(), Plain(PASS)}},
         "85.KJT9632.K2.J2",
         FOUR_HEARTS},
        {"three diamonds after the balancing double, the longest unbid suit",
         {{}, EAST, {Opening(ONE_CLUB, 3), Plain(PASS), Plain(PASS), TakeoutDouble(9), Plain(PASS)}},
         "T4.642.AQ6.A9875",
         ONE_DIAMOND},
        {"two clubs beside two diamonds, the only unbid suits",
         {{},
          WEST,
          {Opening(ONE_HEART, 5), Plain(PASS), {ONE_SPADE}, Plain(PASS), {ONE_NOTRUMP}, TakeoutDouble(9), Plain(PASS)}},
         "QJT76.AT76.T7.T7",
         TWO_CLUBS},
        {"jump over interference with six hearts on eight points", Direct({}, Opening(ONE_DIAMOND, 3), Plain(TWO_DIAMONDS)),
         "52.J97542.4.A974", THREE_HEARTS},
        {"game in spades over the raised weak two on nine points",
         Direct({}, Opening(TWO_DIAMONDS, 6), Plain(THREE_DIAMONDS)), "AJ752.T2.T65.KT9", FOUR_SPADES},
        {"1H on three hearts, the longest unbid suit", Direct({}, Opening(ONE_DIAMOND, 3), Plain(PASS)),
         "642.Q96.K6543.85", ONE_HEART},
        {"2C on three clubs beside five spades", Direct({}, Opening(ONE_SPADE, 5), Plain(PASS)), "98643.J5.865.K54",
         TWO_CLUBS},
        {"3D on three diamonds over 3C", Direct({}, Opening(THREE_CLUBS, 7, {6, 10}), Plain(PASS)), "KJ4.K92.T53.9432",
         THREE_DIAMONDS},
        {"4D over 3S on nine TP", Direct({}, Opening(THREE_SPADES, 7, {6, 10}), Plain(PASS)), "A753.T62.Q9842.J",
         FOUR_DIAMONDS},
        {"2NT over the raise with five clubs", Direct({}, Opening(ONE_DIAMOND, 3), Plain(TWO_DIAMONDS, TYPE_RAISE)),
         "AJ9.J86.AQ.T9865", TWO_NOTRUMPS},
        {"five spades over 1NT on one point",
         {{}, NORTH, {Plain(PASS), Opening(ONE_DIAMOND, 3), TakeoutDouble(), {ONE_NOTRUMP}}},
         "87542.T52.5.J932",
         TWO_SPADES},
        {"five clubs over 1NT on two points",
         {{}, NORTH, {Plain(PASS), Opening(ONE_DIAMOND, 3), TakeoutDouble(), {ONE_NOTRUMP}}},
         "T7.63.T987.Q9876",
         TWO_CLUBS},
        {"1NT over a new suit on five points",
         {{}, WEST, {Plain(PASS), Plain(PASS), Opening(ONE_CLUB, 3), TakeoutDouble(), {ONE_SPADE}}},
         "T.T32.J875.AT953",
         ONE_NOTRUMP},
        {"a minor after the double of a raise on eleven TP",
         {{}, EAST, {Opening(ONE_HEART, 5), Plain(PASS), {TWO_HEARTS, TYPE_RAISE}, TakeoutDouble(), Plain(PASS)}},
         "QT.853.K843.AJ54",
         THREE_CLUBS},
        {"jump over the raise on twelve HCP and 13 TP", Direct({}, Opening(ONE_DIAMOND, 3), Plain(TWO_DIAMONDS, TYPE_RAISE)),
         "JT95.T8.AT54.AK3", THREE_SPADES},
        {"4H over the raise on six hearts and 8 TP", Direct({}, Opening(ONE_SPADE, 5), Plain(TWO_SPADES, TYPE_RAISE)),
         "72.QJT963.65.K52", FOUR_HEARTS},
        {"3NT, the cheapest notrump, on ten points",
         {{}, EAST, {Opening(THREE_HEARTS, 7, {6, 10}), Plain(PASS), Plain(PASS), TakeoutDouble(), Plain(PASS)}},
         "K53.A5.T9762.K98",
         THREE_NOTRUMPS},
    });
}

TEST(DblRespExplanations, DoublesAndPassesElsewhere)
{
    // With the agreement on, the double of the raise asks partner to choose. It promises four
    // clubs and at most three cards in the other major, and it is forcing.
    CCallInfo responsive = sDealtAuction(Direct(kResponsive, Opening(ONE_SPADE, 5), Plain(TWO_SPADES))).mExplain(DBL);
    EXPECT_EQ(responsive.m_type, TYPE_RESPONSIVE_DOUBLE);
    EXPECT_TRUE(responsive.m_forcing);
    EXPECT_EQ(responsive.m_alternatives[0].m_length[CLUBS].m_min, 4);
    EXPECT_EQ(responsive.m_alternatives[0].m_length[HEARTS].m_max, 3);
    // The same auction without the agreement gives the same call another type and other promises:
    // at least three spades and 7 points, in order to defend.
    CCallInfo penalty = sDealtAuction(Direct({}, Opening(ONE_SPADE, 5), Plain(TWO_SPADES))).mExplain(DBL);
    EXPECT_EQ(penalty.m_type, TYPE_PENALTY_DOUBLE);
    EXPECT_EQ(penalty.m_alternatives[0].m_length[SPADES].m_min, 3);
    EXPECT_EQ(penalty.m_alternatives[0].m_HCP.m_min, 7);

    // The least strength of the pass is what is missing to 20 opposite the double: 20 - 15 = 5,
    // the same limit at which the chart passes.
    CCallInfo pass = sDealtAuction({{}, WEST, {NotrumpOpening(), TakeoutDouble(15), Plain(PASS)}}).mExplain(PASS);
    EXPECT_EQ(pass.m_convention, CONVENTION_FOR_PENALTY);
    EXPECT_EQ(pass.m_alternatives[0].m_HCP.m_min, 5);
}

TEST(DblRespExplanations, WeakTwoLebensohlFollowsTheDecision)
{
    // Over a Benjamin 2H the decision goes to Lebensohl, and so does the
    // explanation: the same as over a weak two, not the natural 2NT.
    auto explain = [](sAgreements const& agreements, eBiddingConventionCardValue twos) {
        // The advancer's agreements and the opponents' are varied separately, while the opening
        // keeps the same length and points. Any difference between two results therefore comes
        // from the agreements.
        return sDealtAuction(Direct(agreements, Opening(TWO_HEARTS, 6, {6, 10}), Plain(PASS),
                                      sAgreements{{{TWO_LEVEL_OPENINGS, twos}}}))
            .mExplain(TWO_NOTRUMPS);
    };
    const CCallInfo weakTwos = explain(kLebensohl, WEAK_TWOS), benjamin = explain(kLebensohl, BENJAMIN);
    const CCallInfo natural = explain({}, BENJAMIN);
    EXPECT_EQ(benjamin, weakTwos);
    // Equality alone would also hold if both readings were the natural 2NT. Comparing with the
    // explanation without Lebensohl rules that out.
    EXPECT_NE(benjamin, natural);
}

TEST(DblRespExplanations, EveryCallExplained)
{
    // The fifteen pairs cover suit openings at three levels and 1NT, each with a pass, a redouble
    // and a bid by East.
    for (int opening : {ONE_CLUB, ONE_SPADE, TWO_HEARTS, THREE_DIAMONDS, ONE_NOTRUMP})
        for (int rho : {PASS, REDOUBLE, THREE_CLUBS}) {
            SCOPED_TRACE(std::to_string(opening) + " " + std::to_string(rho));
            // 3C is not legal over 3D, so that pair falls back to a pass. PASS and REDOUBLE rank
            // below ONE_CLUB and are kept as they are by the second half of the condition.
            sDealtAuction auction(Direct(kResponsive, opening == ONE_NOTRUMP ? NotrumpOpening() : Opening(opening, 5),
                                           Plain(rho > opening || rho < ONE_CLUB ? rho : PASS)));
            ExpectEveryCallExplained(auction);
        }
}

}  // namespace
