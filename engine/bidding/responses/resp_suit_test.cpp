// The response to partner's one-level suit opening after a pass on the
// right, through the chart framework and its critics: which call a hand
// responds with and by which path.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/responses/resp_suit.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

struct sResponseCase {
    const char* what;
    const char* hand;
    int opening;
    sAgreements agreements;
    int call;
    std::string path;
    bool passedHand = false;
};

// North (or, for a passed hand, South after North's and East's passes)
// opens, East passes and the responder answers.
template <size_t N>
void ExpectResponses(sResponseCase const (&cases)[N], eBiddingConventionCardValue system = SAYC)
{
    for (sResponseCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseAuction auction(c.agreements, system);
        if (c.passedHand) auction.mCalls({{PASS}, {PASS}});
        const eSuit suit = static_cast<eSuit>(c.opening % 16);
        auction.mCalls({Opening(c.opening, (suit == HEARTS || suit == SPADES) ? 5 : 3), {PASS}});
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, "RespSuit");
        EXPECT_EQ(choice.path, c.path);
    }
}

// Walk prefixes: RootNode y; no splinter, Soloway, weak double or weak jump
// shift (CheckSplinter, CheckSolowayJS, CheckWDJS, CheckWJS); 5 points or
// more (1X1 y); no double (1X2 n); negative doubles played but no overcall
// (1X3 y, NegDbl1 n); no cuebid and no overcall (1X3b, 1X3c, KestorCuebid,
// 1X4). Then the uncontested chain: the inverted and invitational minor
// raises and the strong jump shift (1X5, CheckWeakMinorRaise, MinorInvJS,
// Old1X5), 1XPass3 (major opening) and, for a major, CheckDrury.
const std::string kUncontested = "ynnnnynynnnnn";
const std::string kMajor = kUncontested + "nnnnynn";       // ... CheckDrury n, TryBergen n, then Major1
const std::string kBergenPath = kUncontested + "nnnnyny";  // ... TryBergen y: the Bergen table
const std::string kMinor = kUncontested + "nnnnn";         // ... 1XPass3 n, then 1XPass4

std::string operator""_p(const char* tail, size_t) { return tail; }

const sAgreements kBergen{{{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}, {ONE_MAJOR_ONE_NOTRUMP, NATURAL_MEANING}}};
const sAgreements kBergenSplinters{{{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}, {SPLINTERS, IS_ON}}};
const sAgreements kInvertedBergen{{{ONE_MAJOR_THREE_MAJOR, INVERTED_BERGEN_RAISES}}};
const sAgreements kBergenForcing1NT{{{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}, {ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT}}};
const sAgreements kStandard{{{ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES},
                             {ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT},
                             {JACOBY_2NT_CONVENTION, IS_ON},
                             {JUMP_SHIFTS, STRONG_JUMP_SHIFTS}}};
const sAgreements kDrury{{{PASSED_HAND_RESPONSES, DRURY_CONVENTION}}};
const sAgreements kTwoWayDrury{{{PASSED_HAND_RESPONSES, TWO_WAY_REVERSE_DRURY}}};

// Support by total points, each row the call of the Bergen table.
TEST(RespSuitChart, BergenRaises)
{
    const std::string p = kBergenPath;  // every row
    const sResponseCase cases[] = {
        // Three-card support.
        {"3 spades, 5 TP", "Q32.K432.432.432", ONE_SPADE, kBergen, PASS, p},
        {"3 spades, 8 TP", "Q32.K432.K32.432", ONE_SPADE, kBergen, TWO_SPADES, p},
        {"3 hearts, 4 spades, 8 TP", "K432.Q32.K32.432", ONE_HEART, kBergen, ONE_SPADE, p},
        {"3 hearts, 11 TP, equal minors", "K432.Q32.K32.A32", ONE_HEART, kBergen, TWO_CLUBS, p},
        {"3 hearts, 11 TP, longer diamonds", "K43.Q32.K432.A32", ONE_HEART, kBergen, TWO_DIAMONDS, p},
        {"3 hearts, 11 TP, forcing 1NT", "K432.Q32.K32.A32", ONE_HEART, kBergenForcing1NT, ONE_NOTRUMP, p},
        {"3 hearts, 14 TP, stoppers", "K32.Q32.K32.AQ32", ONE_HEART, kBergen, THREE_NOTRUMPS, p},
        {"3 hearts, 5 spades, 14 TP", "KQ432.Q32.K32.A3", ONE_HEART, kBergen, ONE_SPADE, p},
        {"3 hearts, 18 TP, 4-4 minors", "A2.K32.AQ32.KQ32", ONE_HEART, kBergen, TWO_CLUBS, p},
        // Four-card support.
        {"4 spades, 5 TP", "Q432.K32.432.432", ONE_SPADE, kBergen, TWO_SPADES, p},
        {"4 spades, 8 TP", "Q432.K32.K32.432", ONE_SPADE, kBergen, THREE_CLUBS, p},
        {"4 spades, 8 TP, inverted", "Q432.K32.K32.432", ONE_SPADE, kInvertedBergen, THREE_DIAMONDS, p},
        {"4 spades, 11 TP", "Q432.K32.K32.A32", ONE_SPADE, kBergen, THREE_DIAMONDS, p},
        {"4 spades, 11 TP, inverted", "Q432.K32.K32.A32", ONE_SPADE, kInvertedBergen, THREE_CLUBS, p},
        {"4 spades, 14 TP, flat", "KQ32.A32.K32.Q32", ONE_SPADE, kBergen, TWO_NOTRUMPS, p},
        {"4 spades, club singleton, no splinters", "KQ32.A432.K432.2", ONE_SPADE, kBergen, THREE_HEARTS, p},
        // The splinter check before the uncontested chain takes it.
        {"4 spades, club singleton, splinters", "KQ32.A432.K432.2", ONE_SPADE, kBergenSplinters, FOUR_CLUBS,
         "yy"},
        {"4 spades, 18 TP", "AQ32.AK2.K32.Q32", ONE_SPADE, kBergen, TWO_NOTRUMPS, p},
        // Five-card support.
        {"5 hearts, 7 TP", "32.Q5432.K32.432", ONE_HEART, kBergen, FOUR_HEARTS, p},
        {"5 hearts, 11 TP", "32.Q5432.K32.A32", ONE_HEART, kBergen, THREE_DIAMONDS, p},
        {"5 hearts, 15 TP", "32.KQ432.K32.A32", ONE_HEART, kBergen, TWO_NOTRUMPS, p},
    };
    ExpectResponses(cases);
}

TEST(RespSuitChart, UncontestedResponses)
{
    const sResponseCase cases[] = {
        {"Jacoby 2NT", "KQ32.A32.K32.Q32", ONE_SPADE, kStandard, TWO_NOTRUMPS, (kMajor + "y"_p)},
        {"single raise", "432.K32.Q432.J32", ONE_HEART, kStandard, TWO_HEARTS, (kMajor + "nnny"_p)},
        {"forcing 1NT", "32.K432.Q432.J32", ONE_SPADE, kStandard, ONE_NOTRUMP, (kMajor + "nnnnny"_p)},
        {"two over one", "32.K32.Q32.AKT32", ONE_SPADE, kStandard, TWO_CLUBS, (kMajor + "nnnnnnnny"_p)},
        {"new suit at one, longer spades", "AJ32.K2.Q32.J432", ONE_DIAMOND, kStandard, ONE_SPADE,
         (kMinor + "y"_p)},
        {"new suit at one, 4-4 majors", "KJ32.Q432.32.K32", ONE_DIAMOND, kStandard, ONE_HEART,
         (kMinor + "y"_p)},
        {"3NT, 17 HCP, no doubleton", "AQ2.KJ2.K32.KJ32", ONE_CLUB, kStandard, THREE_NOTRUMPS,
         (kMinor + "nnnny"_p)},
        {"natural 1NT, 6 HCP", "Q32.K32.432.J432", ONE_DIAMOND, kStandard, ONE_NOTRUMP,
         (kMinor + "nnnnnny"_p)},
        {"too weak, 5 HCP", "Q32.K32.432.5432", ONE_DIAMOND, kStandard, PASS, (kMinor + "nnnnnnnyn"_p)},
        {"strong jump shift", "AKQ32.KQ32.A2.32", ONE_HEART, kStandard, TWO_SPADES, kUncontested + "nnny"},
    };
    ExpectResponses(cases);
}

// The last resorts of the uncontested responses hold the hands that reach
// them: with standard raises the 11- and 12-point raises of a major have no
// raise of their own and bid the longer minor first; a long suit too weak
// for the two level stays in 1NT.
TEST(RespSuitChart, TheLastResortsHoldTheirHands)
{
    const std::vector<sRespCall> oneSpade = {Opening(ONE_SPADE, 5), {PASS}};
    const sAgreements natural1NT{{{ONE_MAJOR_ONE_NOTRUMP, NATURAL_MEANING}}};
    ExpectCallsInsideTheirExplanations({
        {"four spades, three clubs, 12 HCP", "KT98.A53.J64.A98", oneSpade, kStandard, SAYC, TWO_CLUBS, ""},
        {"seven clubs, 6 HCP", "J2.J6.Q5.Q876532", oneSpade, natural1NT, SAYC, ONE_NOTRUMP, ""},
    });
}

// The uncontested responses whose rules reach past the explanation's first
// reading: the single raise from five total points, the forcing raise up to
// sixteen, 2NT with five cards in partner's minor or four in the overcalled
// major, the two-level new suit of a strong hand with five clubs, and the
// stronger hands' last resort: four cards in the other minor rather than the
// single raise of partner's minor, which he would pass; with fewer, the raise;
// the longer suit first (six diamonds before five spades); the strong hand's
// four spades beside four hearts; the minor raises from five total points,
// the weakest from five trumps; the game raise and the passed hand's double
// jump on their own floors; spades first with five or more in each major;
// 1NT with six of partner's minor.
TEST(RespSuitChart, ResponsesAreInsideTheirExplanations)
{
    const std::vector<sRespCall> oneHeart = {Opening(ONE_HEART, 5), {PASS}};
    const std::vector<sRespCall> oneClub = {Opening(ONE_CLUB, 3), {PASS}};
    const std::vector<sRespCall> oneDiamond = {Opening(ONE_DIAMOND, 3), {PASS}};
    const std::vector<sRespCall> overcalled = {Opening(ONE_DIAMOND, 3), {ONE_SPADE}};
    const std::vector<sRespCall> overHeart = {Opening(ONE_DIAMOND, 3), {ONE_HEART}};
    const std::vector<sRespCall> passedOneClub = {{PASS}, {PASS}, Opening(ONE_CLUB, 3), {PASS}};
    const std::vector<sRespCall> oneSpade = {Opening(ONE_SPADE, 5), {PASS}};
    const std::vector<sRespCall> passedOneSpade = {{PASS}, {PASS}, Opening(ONE_SPADE, 5), {PASS}};
    const std::vector<sRespCall> clubThenDiamond = {Opening(ONE_CLUB, 3), {ONE_DIAMOND}};
    const sAgreements natural{{{ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES},
                               {ONE_MAJOR_ONE_NOTRUMP, NATURAL_MEANING},
                               {JACOBY_2NT_CONVENTION, IS_OFF}}};
    ExpectCallsInsideTheirExplanations({
        {"three hearts, 5 TP, no doubleton", "J32.Q32.Q432.432", oneHeart, natural, SAYC, TWO_HEARTS, ""},
        {"forcing raise, 16 TP", "A3.KQ2.KJ432.Q32", oneHeart, natural, SAYC, THREE_HEARTS, ""},
        {"passed hand 2NT, five clubs", "AQ.Q96.863.K8754", passedOneClub, natural, SAYC, TWO_NOTRUMPS, ""},
        {"2NT over the overcall, four spades", "A762.K92.Q954.K2", overcalled, natural, SAYC, TWO_NOTRUMPS, ""},
        {"2C with five clubs, 14 HCP", "AK3.Q5.Q52.KT874", oneDiamond, natural, SAYC, TWO_CLUBS, ""},
        {"2C as the last resort, 17 HCP, four clubs", "AK4.QJ.AT97.KT84", oneDiamond, natural, SAYC, TWO_CLUBS, ""},
        {"2D as the last resort, 11 HCP, two clubs", "KJ7.A92.K9764.75", oneDiamond, natural, SAYC, TWO_DIAMONDS, ""},
        {"2C as the last resort, 12 HCP", "A87.K42.T62.KQ42", oneClub, natural, SAYC, TWO_CLUBS, ""},
        {"1S on four spades and 5 TP", "J852.9.QT8.T9763", oneDiamond, natural, SAYC, ONE_SPADE, ""},
        {"1H on four hearts and 5 TP", "K.JT98.T753.9874", oneClub, natural, SAYC, ONE_HEART, ""},
        {"1D on five diamonds and 5 TP", "T973.Q52.K9863.2", oneClub, natural, SAYC, ONE_DIAMOND, ""},
        {"1S over the 1H overcall on 5 TP", "T9852.9.QT5.J642", overHeart, natural, SAYC, ONE_SPADE, ""},
        {"1D with one diamond, the strong hand's waiting bid", "AT.AK8.A.QT98643", oneClub, natural, SAYC,
         ONE_DIAMOND, ""},
        {"1D on six diamonds and five spades", "QJ842.T4.KT8762.", oneClub, natural, SAYC, ONE_DIAMOND, ""},
        {"1S on four spades and four hearts, 19 HCP", "AQ97.K432.KJ8.AQ", oneClub, natural, SAYC, ONE_SPADE, ""},
        {"2D on four diamonds and 5 TP", "Q64.T5.T732.Q652", oneDiamond, natural, SAYC, TWO_DIAMONDS, ""},
        {"2C over 1D on five clubs and 4 TP", "973.732.53.K8764", clubThenDiamond, natural, SAYC, TWO_CLUBS, ""},
        {"4S on five spades and 5 TP", "JT952.K84.92.854", oneSpade, natural, SAYC, FOUR_SPADES, ""},
        {"passed hand's 4C on eight clubs, 10 TP", "5.T986..AJ986432", passedOneSpade, natural, SAYC, FOUR_CLUBS, ""},
        {"1S on five spades and six hearts", "KJ732.Q98763.5.Q", oneClub, natural, SAYC, ONE_SPADE, ""},
        {"1NT on six clubs", "53.K85.84.QJ9874", oneClub, natural, SAYC, ONE_NOTRUMP, ""},
        // The last resorts' 2C over 1D beside five diamonds.
        {"2C on four clubs beside five diamonds, 10 HCP", "642.J.AQ942.K652", oneDiamond, natural, SAYC, TWO_CLUBS,
         ""},
        {"2C on five clubs beside five diamonds, 16 HCP", "Q.A5.QJ752.AKT53", oneDiamond, natural, SAYC, TWO_CLUBS,
         ""},
        {"1S on four spades beside four hearts, 5 TP: short of the raise", "J972.QT73.J4.543", oneHeart, natural,
         SAYC, ONE_SPADE, ""},
        // The strong jump-shift hand's four hearts at the two level.
        {"2H on four hearts beside five spades, 20 TP", "AQ652.AK92.J3.A4", oneSpade, natural, SAYC, TWO_HEARTS, ""},
    });
}

// 1NT as the weak hands' last resort takes any shape; a passed hand's jump
// shift may be the strong one; the weak jump shift over a double reaches
// nine TP; support that no raise takes shows a new suit first; over a
// two-level overcall the raise signs off short of a combined 22; the strong
// jump shift may hold four of partner's major; a passed hand does not jump
// shift in the overcaller's suit.
TEST(RespSuitChart, ShapesAndStrengthsPastTheFirstReadingAreInsideTheirExplanations)
{
    const std::vector<sRespCall> oneHeart = {Opening(ONE_HEART, 5), {PASS}};
    const std::vector<sRespCall> oneSpade = {Opening(ONE_SPADE, 5), {PASS}};
    const std::vector<sRespCall> doubled = {Opening(ONE_CLUB, 3), {DBL}};
    const std::vector<sRespCall> passedOneDiamond = {{PASS}, {PASS}, {PASS}, Opening(ONE_DIAMOND, 3), {PASS}};
    const std::vector<sRespCall> passedOneHeartOvercalled = {{PASS}, {PASS}, Opening(ONE_HEART, 5), {ONE_SPADE}};
    const std::vector<sRespCall> lightOneSpadeOvercalled = {{PASS}, {PASS}, Opening(ONE_SPADE, 5, {10, 21}), {TWO_CLUBS}};
    const std::vector<sRespCall> passedOneDiamondOvercalled = {{PASS}, {PASS}, Opening(ONE_DIAMOND, 3), {ONE_SPADE}};
    const std::vector<sRespCall> passedOneDiamondSilent = {{PASS}, {PASS}, Opening(ONE_DIAMOND, 3), {PASS}};
    const std::vector<sRespCall> passedOneClubOvercalled = {{PASS}, {PASS}, Opening(ONE_CLUB, 3), {ONE_SPADE}};
    const std::vector<sRespCall> spadeDoubled = {Opening(ONE_SPADE, 5), {DBL}};
    const std::vector<sRespCall> passedOneHeart = {{PASS}, {PASS}, Opening(ONE_HEART, 5), {PASS}};
    const sAgreements natural{{{ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES},
                               {ONE_MAJOR_ONE_NOTRUMP, NATURAL_MEANING},
                               {JACOBY_2NT_CONVENTION, IS_OFF},
                               {JUMP_SHIFTS, STRONG_JUMP_SHIFTS},
                               {PASSED_HAND_WEAK_JUMP_SHIFTS, IS_ON}}};
    ExpectCallsInsideTheirExplanations({
        {"1NT with a singleton spade", "Q.Q2.T9753.KT874", oneHeart, natural, SAYC, ONE_NOTRUMP, ""},
        {"1NT with a void in partner's suit", ".KJ876.KT73.T874", oneSpade, natural, SAYC, ONE_NOTRUMP, ""},
        {"passed hand's strong jump shift", "QT9862.2..AQT964", passedOneDiamond, natural, SAYC, TWO_SPADES, ""},
        {"weak jump shift over a double, 9 TP", "KQT732.4.JT96.T9", doubled, natural, SAYC, TWO_SPADES, ""},
        {"four hearts, 12 TP: spades first", "AK85.KT64.72.J92", oneHeart, natural, SAYC, ONE_SPADE, ""},
        {"four spades, 17 TP: hearts first", "KQ92.AKJ85.K6.32", oneSpade, natural, SAYC, TWO_HEARTS, ""},
        {"passed hand, 11 TP, signs off over a two-level overcall of a light opening", "AJ75.T43.KQ5.JT5",
         lightOneSpadeOvercalled, natural, SAYC, TWO_SPADES, ""},
        {"strong jump shift with four spades, 19 TP", "AT63.KQ.4.AQT875", oneSpade, natural, SAYC, THREE_CLUBS, ""},
        // No jump shift in the overcaller's suit: the passed hand raises.
        {"passed hand, five spades over the 1S overcall", "KJT73.AJ86.5.J92", passedOneHeartOvercalled, natural, SAYC,
         FOUR_HEARTS, ""},
        // With four of partner's hearts the passed hand does not jump in its spades.
        {"passed hand, six spades, four hearts, 13 TP", "QT9842.KQJ3.T93.", passedOneHeart, natural, SAYC, ONE_SPADE,
         ""},
        // Over the overcall too a passed hand's jump shows its five-card suit and thirteen TP.
        {"passed hand, six hearts and 13 TP over the 1S overcall", "6.AQJT94.Q7642.6", passedOneDiamondOvercalled,
         natural, SAYC, THREE_HEARTS, ""},
        {"passed hand's weak jump shift, 9 TP", "J83.7.432.AQT752", passedOneDiamondSilent, natural, SAYC,
         THREE_CLUBS, ""},
        // The weak double jump: seven cards and two to seven HCP, at the
        // four level with six playing tricks.
        {"passed hand, eight diamonds and 4 HCP over the 1S overcall", "6.9.KJT76532.T62", passedOneClubOvercalled,
         natural, SAYC, FOUR_DIAMONDS, ""},
        // Over the double: 1NT with six diamonds too weak for the two level,
        // the two-level weak jump shift on its HCP alone.
        {"1NT over the double of 1S, six diamonds, 8 HCP", "65.K7.KQT872.873", spadeDoubled, natural, SAYC,
         ONE_NOTRUMP, ""},
        {"weak jump shift over the double of 1C, seven diamonds, 10 TP", "83.5.AQ98432.J98", doubled, natural, SAYC,
         TWO_DIAMONDS, ""},
    });
}

// The weakest hands raise a major with seven total points and trumps together
// and a doubleton; the single raise's explanation holds them.
TEST(RespSuitChart, TheWeakestMajorRaisesFitTheSingleRaise)
{
    const std::vector<sRespCall> oneSpade = {Opening(ONE_SPADE, 5), {PASS}};
    const std::vector<sRespCall> overcalled = {Opening(ONE_HEART, 5), {ONE_SPADE}};
    const std::vector<sRespCall> doubled = {Opening(ONE_SPADE, 5), {DBL}};
    const sAgreements plain{{{ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES}}};
    ExpectCallsInsideTheirExplanations({
        {"three spades and a doubleton, 3 HCP", "J32.Q432.5432.32", oneSpade, plain, SAYC, TWO_SPADES, ""},
        {"four hearts and a doubleton over an overcall, 2 HCP", "432.Q432.6543.32", overcalled, plain, SAYC, TWO_HEARTS, ""},
        {"three spades and a doubleton over a double, 3 HCP", "QT8.4.JT862.8743", doubled, plain, SAYC, TWO_SPADES, ""},
    });
}

// The hands the one-level branch answers before it looks at the opponents:
// splinters, jump shifts and the very weak hands.
TEST(RespSuitChart, SplintersJumpShiftsAndVeryWeakHands)
{
    const sAgreements splinters{{{SPLINTERS, IS_ON}}};
    const sAgreements soloway{{{JUMP_SHIFTS, SOLOWAY_JUMP_SHIFTS}}};
    const sAgreements weak{{{JUMP_SHIFTS, WEAK_JUMP_SHIFTS}}};
    const sAgreements inverted{{{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}};
    const sAgreements plain{{{ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES}, {SPLINTERS, IS_OFF}}};
    const sResponseCase cases[] = {
        {"splinter, singleton heart", "KJ32.2.AQ32.Q432", ONE_SPADE, splinters, FOUR_HEARTS, "yy"},
        {"splinter, spades searched first", "2.AQ32.KQ432.Q32", ONE_HEART, splinters, THREE_SPADES, "yy"},
        // Jacoby 2NT in its place.
        {"no splinter with a wasted singleton king and doubleton queen", "K.J432.Q2.AJ5432", ONE_HEART, splinters,
         TWO_NOTRUMPS, kMajor + "y"},
        {"Soloway, balanced strong type", "AKJ32.K2.Q432.A2", ONE_DIAMOND, soloway, TWO_SPADES, "yny"},
        {"weak jump shift", "2.KQJ432.432.432", ONE_DIAMOND, weak, TWO_HEARTS, "ynnny"},
        {"weak jump shift, jack and ten", "Q2.JT9432.432.32", ONE_DIAMOND, weak, TWO_HEARTS, "ynnny"},
        {"weak double jump shift", "32.32.KJT5432.32", ONE_CLUB, kStandard, THREE_DIAMONDS, "ynny"},
        {"weak double jump shift, six tricks", "2.2.KQJT9432.432", ONE_CLUB, kStandard, FOUR_DIAMONDS, "ynny"},
        {"4 TP, three spades and a doubleton", "Q32.32.5432.J432", ONE_SPADE, plain, TWO_SPADES, "ynnnnn"},
        {"4 TP, four spades, Bergen", "Q432.32.J432.432", ONE_SPADE, kBergen, THREE_SPADES, "ynnnnn"},
        {"4 TP, five diamonds, inverted", "432.32.Q6543.J32", ONE_DIAMOND, inverted, THREE_DIAMONDS, "ynnnnn"},
        {"4 TP, five diamonds, natural raises", "432.32.Q6543.J32", ONE_DIAMOND, kStandard, TWO_DIAMONDS, "ynnnnn"},
        {"2 TP: pass", "432.432.J432.Q32", ONE_HEART, kStandard, PASS, "ynnnnn"},
    };
    ExpectResponses(cases);
}

// The splinter the chart bids is the splinter its explanation reads.
TEST(RespSuitChart, SplintersAreExplainedAsSplinters)
{
    const sAgreements splinters{{{SPLINTERS, IS_ON}}};
    for (auto const& [hand, opening] : {std::pair{"KJ32.2.AQ32.Q432", ONE_SPADE},
                                        std::pair{"2.AQ32.KQ432.Q32", ONE_HEART},
                                        std::pair{"KQ32.A432.K432.2", ONE_SPADE}}) {
        SCOPED_TRACE(hand);
        sResponseAuction auction(splinters);
        auction.mCalls({Opening(opening, 5), {PASS}});
        const sRespChoice choice = auction.mChoose(hand);
        ASSERT_EQ(choice.path, "yy");
        const CCallInfo info = auction.mExplain(choice.call);
        EXPECT_EQ(info.m_type, TYPE_SPLINTER);
        EXPECT_TRUE(info.m_gameForcing);
    }
}

TEST(RespSuitChart, PassedHandDrury)
{
    const sResponseCase cases[] = {
        {"Drury, 3 spades, 10 TP", "Q32.K32.A32.J432", ONE_SPADE, kDrury, TWO_CLUBS, kUncontested + "nnnnyy", true},
        {"two-way Drury, 4 spades", "Q432.K32.A32.J32", ONE_SPADE, kTwoWayDrury, TWO_DIAMONDS,
         kUncontested + "nnnnyy", true},
        {"no Drury unpassed, limit raise", "Q32.K32.A32.J432", ONE_SPADE, kDrury, THREE_SPADES, (kMajor + "nny"_p)},
    };
    ExpectResponses(cases);
}

// The walk over an opening above the one level hands over to Constr1: the
// root's letter, then Constr1's own letters and call.
TEST(RespSuitChart, OpeningsOfFourAndMoreHandOverToConstr1)
{
    sResponseAuction auction(kStandard);
    auction.mCalls({Opening(FOUR_SPADES, 7, {6, 12}), {PASS}});
    CBiddingSituation situation = auction.table.mAnalysed("KQ32.A32.K32.Q32");
    CTestMarks marks;
    std::string path, constr1Path;
    const int call = CRespSuitComputeSituation(situation).mCompute(marks, true, path);
    EXPECT_EQ(call, CConstr1ComputeSituation(situation).mCompute(marks, true, constr1Path));
    // RootNode, CheckMulti, CheckBenjamin, Response1 to Response4: all "n".
    EXPECT_EQ(path, "nnnnnnn" + constr1Path);
}

}  // namespace
