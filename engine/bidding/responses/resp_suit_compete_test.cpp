// The response to partner's one-level suit opening after the right-hand
// opponent doubled or overcalled, through the chart framework and its
// critics: which call a hand makes and by which path, and that every
// auction of the kind gets a legal call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bidding/responses/resp_suit.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace {

constexpr int X = DBL;

const sRespCall k1C = Opening(ONE_CLUB, 3), k1D = Opening(ONE_DIAMOND, 3);
const sRespCall k1H = Opening(ONE_HEART, 5), k1S = Opening(ONE_SPADE, 5);

// RHO's overcall with the type its explanation carried and the suits it showed.
sRespCall Overcall(int call, int type, std::vector<std::pair<eSuit, int>> lengths, sRange hcp = {8, 16})
{
    return {call, type, [=](CMeaning& m) {
                for (auto const& [suit, length] : lengths) m.m_length[suit].m_min = length;
                m.m_HCP = hcp;
            }};
}
const sRespCall kUnusual2NT = Overcall(TWO_NOTRUMPS, TYPE_UNUSUAL_NOTRUMP, {{CLUBS, 5}, {DIAMONDS, 5}});
const sRespCall kStrong1NT = Overcall(ONE_NOTRUMP, TYPE_NOTRUMP, {}, {15, 18});

const sAgreements kTruscott{{{TRUSCOTT_2NT_CONVENTION, IS_ON}, {ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_OFF}}};
const sAgreements kArtificial{{{TRUSCOTT_2NT_CONVENTION, IS_ON}, {ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_ON}}};
const sAgreements kNatural{{{TRUSCOTT_2NT_CONVENTION, IS_OFF},
                            {ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_OFF},
                            {ONE_MAJOR_THREE_MAJOR, STANDARD_RAISES}}};
const sAgreements kNaturalLimit{{{TRUSCOTT_2NT_CONVENTION, IS_OFF},
                                 {ARTIFICIAL_MINORS_AFTER_DOUBLE, IS_OFF},
                                 {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES}}};
const sAgreements kInverted{{{ONE_MINOR_THREE_MINOR, INVERTED_RAISES}}};

// Negative doubles up to 3S; a card without cuebid conventions of its own.
const sAgreements kNegative{{{NEGATIVE_DOUBLES, IS_ON},
                             {NEGATIVE_DOUBLE_LIMIT, NEGATIVE_DOUBLE_LIMIT_3S},
                             {OPPONENTS_SUIT_CUEBIDDING, LIMIT_RAISE_PLUS},
                             {WEAK_JUMP_OVERCALLS, IS_ON},
                             {SPLINTERS, IS_OFF}}};
sAgreements With(sAgreements a, eBiddingConventionCardSlot slot, eBiddingConventionCardValue value)
{
    a.m_slots.push_back({slot, value});
    return a;
}

// Walk prefixes. RootNode y, no splinter or jump shift (four n), 5 points or
// more (1X1 y), then 1X2: RHO doubled (y) or not (n).
const std::string kDoubled = "ynnnnyy";
const std::string kOvercalled = "ynnnnyn";
// Over an overcall in notrump or at the three level: no negative double
// (1X3 y, NegDbl1 n) or a card without them (1X3 n), no cuebid (1X3b, 1X3c,
// KestorCuebid n), then 1X4 y.
const std::string kHigh = kOvercalled + "ynnnny";
const std::string kHighNoNegative = kOvercalled + "nnnny";
// A suit overcall within the limit whose negative double is not made
// (1X3 y, NegDbl1 y, NegDblCheckSpades n, NegDbl2 n), no cuebid, 1X4 y.
const std::string kSuitHigh = kOvercalled + "yynnnnny";

TEST(RespSuitCompetition, AfterADouble)
{
    const auto dbl = [](sRespCall const& opening) { return std::vector<sRespCall>{opening, {X}}; };
    ExpectRespSuitChoices({
        // An eight-card major fit (Kestor1XDbl1 y).
        {"Truscott 2NT, four hearts, 10 HCP", "K32.Q432.K32.Q32", dbl(k1H), kTruscott, SAYC, TWO_NOTRUMPS,
         kDoubled + "y"},
        {"Truscott, four hearts, weak with a singleton: 3H", "5432.Q432.2.K432", dbl(k1H), kTruscott, SAYC,
         THREE_HEARTS,
         kDoubled + "y"},
        {"Truscott, five spades, weak: 4S", "K5432.2.Q432.432", dbl(k1S), kTruscott, SAYC, FOUR_SPADES, kDoubled + "y"},
        {"artificial minors, three hearts, 7 HCP: 2C", "Q32.K32.Q432.432", dbl(k1H), kArtificial, SAYC, TWO_CLUBS,
         kDoubled + "y"},
        {"artificial minors, three hearts, 7 HCP, plain: 2H", "Q32.K32.Q432.432", dbl(k1H), kTruscott, SAYC, TWO_HEARTS,
         kDoubled + "y"},
        {"no Truscott, 18 points: 4NT", "AK32.A32.K32.A32", dbl(k1S), kNatural, SAYC, FOUR_NOTRUMPS, kDoubled + "y"},
        {"no Truscott, three spades, 11 HCP, limit raises: 3S", "Q32.K32.A432.Q32", dbl(k1S), kNaturalLimit, SAYC,
         THREE_SPADES, kDoubled + "y"},
        {"no Truscott, three spades, 11 HCP, standard raises: Redouble", "Q32.K32.A432.Q32", dbl(k1S), kNatural, SAYC,
         REDOUBLE, kDoubled + "y"},
        // A minor fit (Kestor1XDbl2 y).
        {"inverted, five diamonds and four hearts: 1H", "32.KJ32.KQ432.32", dbl(k1D), kInverted, SAYC, ONE_HEART,
         kDoubled + "ny"},
        {"inverted, five diamonds, 10 HCP: 2D", "A32.J2.K5432.Q32", dbl(k1D), kInverted, SAYC, TWO_DIAMONDS,
         kDoubled + "ny"},
        // No fit: new suits, the redouble, 1NT, pass.
        {"1C - X, 11 HCP, 4-3-3-3: Redouble", "KQ32.K32.Q32.J32", dbl(k1C), kNatural, SAYC, REDOUBLE,
         kDoubled + "nnnyy"},
        {"1C - X, five spades, 6 HCP: 1S", "QJ432.K32.32.432", dbl(k1C), kNatural, SAYC, ONE_SPADE, kDoubled + "nnnyy"},
        {"1S - X, 8 HCP, no suit to show: 1NT", "32.K32.Q432.K432", dbl(k1S), kNatural, SAYC, ONE_NOTRUMP,
         kDoubled + "nnnynn"},
        {"1S - X, 11 HCP, no suit to show: Redouble", "32.K32.AQ32.K432", dbl(k1S), kNatural, SAYC, REDOUBLE,
         kDoubled + "nnnyny"},
        {"1H - X, 5 points, two hearts: Pass", "Q432.32.J432.Q32", dbl(k1H), kNatural, SAYC, PASS, kDoubled + "nnnn"},
    });
}

TEST(RespSuitCompetition, RaisesOverTheDoubleAreInsideTheirExplanations)
{
    const auto dbl = [](sRespCall const& opening) { return std::vector<sRespCall>{opening, {X}}; };
    ExpectCallsInsideTheirExplanations({
        {"five spades, 12 TP, limit raises: 4S", "KJ865.A5.QT97.82", dbl(k1S), kNaturalLimit, SAYC, FOUR_SPADES, ""},
        {"three hearts, 5 HCP: 2H", "Q32.K432.5432.32", dbl(k1H), kNatural, SAYC, TWO_HEARTS, ""},
        {"three spades, 9 points: 2S", "Q32.K32.K432.J32", dbl(k1S), kNatural, SAYC, TWO_SPADES, ""},
        {"five diamonds, 5 HCP: 2D", "32.432.Q5432.K32", dbl(k1D), kNatural, SAYC, TWO_DIAMONDS, ""},
    });
}

TEST(RespSuitCompetition, NegativeDoublesAndCuebids)
{
    const sAgreements eastern = With(kNegative, OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS);
    const sAgreements western = With(kNegative, OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS);
    ExpectRespSuitChoices({
        {"1C - 1S, four hearts, 9 HCP: Double", "32.KJ32.Q432.K32", {k1C, {ONE_SPADE}}, kNegative, SAYC, X,
         kOvercalled + "yyyy"},
        {"1C - 1D, four-four majors, 8 HCP: Double", "K432.K432.32.Q32", {k1C, {ONE_DIAMOND}}, kNegative, SAYC, X,
         kOvercalled + "yynyy"},
        {"1C - 1H, four spades, 8 HCP: Double", "K432.32.K432.Q32", {k1C, {ONE_HEART}}, kNegative, SAYC, X,
         kOvercalled + "yynyy"},
        {"1S - 2H, both minors, 12 HCP: Double", "32.32.KQ43.AK432", {k1S, {TWO_HEARTS}}, kNegative, SAYC, X,
         kOvercalled + "yynyy"},
        {"1S - 2H, both minors, 9 HCP: too weak, Pass", "32.32.KQ43.A5432", {k1S, {TWO_HEARTS}}, kNegative, SAYC, PASS,
         kOvercalled + "yynyn"},
        // The negative double of a spade overcall is not made (NegDblSpades1 n);
        // the cuebid checks follow.
        {"Eastern 1H - 1S, spade stopper: 2S", "K32.Q32.AQ32.K32", {k1H, {ONE_SPADE}}, eastern, SAYC, TWO_SPADES,
         kOvercalled + "yyyn" + "yy"},
        {"Eastern 1H - 1S, three small spades, heart fit: 3NT", "432.Q32.AQ32.KQ2", {k1H, {ONE_SPADE}}, eastern, SAYC,
         THREE_NOTRUMPS, kOvercalled + "yyyn" + "yny"},
        {"Western 1D - 1S, no stopper, no fit: 2S", "432.KQ2.Q32.AQ32", {k1D, {ONE_SPADE}}, western, SAYC, TWO_SPADES,
         kOvercalled + "yyyn" + "nyy"},
        // Limit raise plus: KestorCuebid y, KestorCuebid2 n, then the strength.
        {"1H - 2C, three hearts, 8 HCP: 2H", "K32.Q32.J432.Q32", {k1H, {TWO_CLUBS}}, kNegative, SAYC, TWO_HEARTS,
         kOvercalled + "yynn" + "nny" + "ny"},
        {"1H - 2C, five hearts, weak: 4H", "32.Q5432.K432.32", {k1H, {TWO_CLUBS}}, kNegative, SAYC, FOUR_HEARTS,
         kOvercalled + "yynn" + "nny" + "ny"},
        {"1S - 2H, four spades, 10 HCP: the cuebid 3H", "K432.32.KQ2.Q432", {k1S, {TWO_HEARTS}}, kNegative, SAYC,
         THREE_HEARTS, kOvercalled + "yynn" + "nny" + "nn"},
    });
}

TEST(RespSuitCompetition, HighAndTwoSuitedOvercalls)
{
    const sAgreements noNegative = With(kNegative, NEGATIVE_DOUBLES, IS_OFF);
    const sAgreements unusual = With(kNegative, TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION);
    const sAgreements invisible = With(kNegative, TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS);
    const sRespCall jump3H = Overcall(THREE_HEARTS, TYPE_WEAK_JUMP_OVERCALL, {{HEARTS, 6}}, {5, 10});
    const sRespCall jump3C = Overcall(THREE_CLUBS, TYPE_WEAK_JUMP_OVERCALL, {{CLUBS, 6}}, {5, 10});
    const sRespCall michaels = Overcall(TWO_HEARTS, TYPE_MICHAELS, {{SPADES, 5}});
    // Check1NTOvercall, CheckUnusualOverUnusual, CheckInvisibleCuebids: n.
    const std::string none = "nnn";
    ExpectRespSuitChoices({
        // The weak jump overcall (KestorCheckWJO y).
        {"1S - 3H, five hearts, no negative doubles: Double", "32.KJ432.K32.Q32", {k1S, jump3H}, noNegative, SAYC, X,
         kHighNoNegative + none + "yy"},
        {"1H - 3C, four hearts, 6 HCP: 3H", "Q32.Q432.Q432.32", {k1H, jump3C}, kNegative, SAYC, THREE_HEARTS,
         kSuitHigh + none + "ynyy"},
        {"1H - 3C, four hearts, 12 HCP: 4H", "A32.K432.KQ32.32", {k1H, jump3C}, kNegative, SAYC, FOUR_HEARTS,
         kSuitHigh + none + "ynyy"},
        {"1H - 3C, four hearts, 18 HCP: 4NT", "AK2.KQ32.AQ32.32", {k1H, jump3C}, kNegative, SAYC, FOUR_NOTRUMPS,
         kSuitHigh + none + "ynyy"},
        {"1S - 3C, 12 HCP, a club stopper, no fit: 3NT", "432.K432.K32.AQ2", {Opening(ONE_SPADE, 4), jump3C},
         kNegative, SAYC, THREE_NOTRUMPS, kSuitHigh + none + "ynnny"},
        // Any other high overcall (HighOvercall): the penalty double or Constr1.
        {"1H - 2S, five spades, three quick tricks: Double", "AK432.32.A32.432", {k1H, {TWO_SPADES}}, noNegative,
         SAYC, X,
         kHighNoNegative + none + "ny"},
        // Strong notrump and two-suited overcalls.
        {"1D - 1NT strong, 8 HCP: Double", "K32.Q32.J432.Q32", {k1D, kStrong1NT}, kNegative, SAYC, X, kHigh + "y"},
        {"unusual over unusual, three hearts, 10 HCP: 3C", "K32.Q32.K432.Q32", {k1H, kUnusual2NT}, unusual, SAYC,
         THREE_CLUBS, kHigh + "nyn"},
        {"unusual over unusual, five spades, no fit: 3D", "KQ432.32.K32.Q32", {k1H, kUnusual2NT}, unusual, SAYC,
         THREE_DIAMONDS, kHigh + "nyn"},
        {"unusual over unusual, a fit, 6 HCP with the heart jack: 3H", "432.J32.Q432.K32", {k1H, kUnusual2NT},
         unusual, SAYC, THREE_HEARTS, kHigh + "nyn"},
        {"invisible cuebids, five spades, no fit: 3D", "KQ432.32.A32.Q32", {k1H, kUnusual2NT}, invisible, SAYC,
         THREE_DIAMONDS, kHigh + "nnyn"},
        // The rule's 2NT is no longer there over their 2NT: the game it means.
        {"invisible cuebids, both minors stopped, 10 HCP: 3NT", "K432.32.A32.K432", {k1H, kUnusual2NT}, invisible, SAYC,
         THREE_NOTRUMPS, kHigh + "nnyn"},
        {"invisible cuebids, clubs unstopped: Double", "KQ32.32.AJ2.5432", {k1H, kUnusual2NT}, invisible, SAYC, X,
         kHigh + "nnyn"},
        {"invisible cuebids, Michaels, a spade singleton: 3S", "2.KQ32.AQ32.Q432", {k1H, michaels}, invisible, SAYC,
         THREE_SPADES, kOvercalled + "yynnnnny" + "nnyn"},
    });
}

// Over a two-level overcall the constructive chart chooses the response on
// the combined values; its notrump bids, raises and jumps are inside their
// explanations, as are the triple raise over a one-level overcall, 2NT with
// four hearts that 1S took away, the raise over the three-level overcall, and
// the penalty double on length in their suit.
TEST(RespSuitCompetition, CallsOverAnOvercallAreInsideTheirExplanations)
{
    const std::vector<sRespCall> spadeThenDiamonds = {{PASS}, k1S, {TWO_DIAMONDS}};
    const std::vector<sRespCall> heartThenClubs = {{PASS}, k1H, {TWO_CLUBS}};
    const std::vector<sRespCall> soundHeartThenDiamonds = {Opening(ONE_HEART, 5, {13, 21}), {TWO_DIAMONDS}};
    const std::vector<sRespCall> spadeThenThreeDiamonds = {{PASS}, Opening(ONE_SPADE, 5, {12, 21}), {THREE_DIAMONDS}};
    const std::vector<sRespCall> heartThenSpade = {k1H, {ONE_SPADE}};
    const std::vector<sRespCall> passedDiamondThenSpade = {{PASS}, {PASS}, k1D, {ONE_SPADE}};
    const sRespCall michaels2S = Overcall(TWO_SPADES, TYPE_MICHAELS, {{HEARTS, 5}});
    const sRespCall michaels2H = Overcall(TWO_HEARTS, TYPE_MICHAELS, {{SPADES, 5}});
    const sRespCall jump2D = Overcall(TWO_DIAMONDS, TYPE_WEAK_JUMP_OVERCALL, {{DIAMONDS, 6}}, {5, 10});
    const sRespCall jump2H = Overcall(TWO_HEARTS, TYPE_WEAK_JUMP_OVERCALL, {{HEARTS, 6}}, {5, 10});
    const sRespCall jump2S = Overcall(TWO_SPADES, TYPE_WEAK_JUMP_OVERCALL, {{SPADES, 6}}, {5, 10});
    ExpectCallsInsideTheirExplanations({
        {"2NT over 2D with five clubs", "64.Q96.QT8.AK863", spadeThenDiamonds, kNatural, SAYC, TWO_NOTRUMPS, ""},
        {"3H over 2D, a combined 22", "973.765.KJ632.A6", soundHeartThenDiamonds, kNatural, SAYC, THREE_HEARTS, ""},
        {"3S over 2C with eight spades and game values", "AKJT9632.Q32.J.3", heartThenClubs, kNatural, SAYC,
         THREE_SPADES, ""},
        {"3S over 3D with three spades, 11 TP", "T97.T65.AQ.KJ543", spadeThenThreeDiamonds, kNegative, SAYC, THREE_SPADES,
         ""},
        {"4H over 1S with three hearts, 12 TP", "K86.987.AK9874.6", heartThenSpade, kNatural, SAYC, FOUR_HEARTS, ""},
        {"penalty double of 2C on six clubs, 4 HCP", "9.9874.T4.A98632", {{PASS}, k1S, {TWO_CLUBS}},
         With(kNatural, NEGATIVE_DOUBLES, IS_OFF), SAYC, X, ""},
        {"passed hand's 2NT over 1S with four hearts", "KJ6.Q986.975.AQ3", passedDiamondThenSpade,
         With(kNatural, NEGATIVE_DOUBLES, IS_OFF), SAYC,
         TWO_NOTRUMPS, ""},
        // Over Michaels in partner's major: the constructive chart's raise to
        // three up to a combined 25, and its game from 26.
        {"1S - 2S Michaels, four spades, 12 HCP: 3S", "KT98.A53.J64.A98", {k1S, michaels2S}, kNaturalLimit, SAYC,
         THREE_SPADES, ""},
        {"1H - 2H Michaels, four hearts, 16 HCP: 4H", "KQ5.QT54.A5.KQT8", {k1H, michaels2H}, kNaturalLimit, SAYC,
         FOUR_HEARTS, ""},
        // Over a weak jump overcall: 2NT from ten HCP with their suit
        // stopped, the longest suit at the three level from ten TP.
        {"1C - 2D weak, 10 HCP, K-x-x of diamonds: 2NT", "K6.8653.K84.A985", {k1C, jump2D}, kNegative, SAYC,
         TWO_NOTRUMPS, ""},
        {"1D - 2H weak, five clubs, 10 TP: 3C", "A74.A873.Q.T9652", {k1D, jump2H}, kNegative, SAYC, THREE_CLUBS, ""},
        // Over their unusual 2NT the constructive chart's notrump game on
        // the combined HCP.
        {"1D - 2NT unusual, 18 HCP: 3NT", "AJ84.K8.AQJ4.K65", {k1D, kUnusual2NT}, kNegative, SAYC, THREE_NOTRUMPS, ""},
        // Over an overcall above three of partner's major the fit bids game;
        // over one above 1NT the own seven-card suit goes to game from a
        // combined 26.
        {"1H - 3S, three hearts, 12 TP: 4H", "2.KQ3.KQ8543.974", {k1H, {THREE_SPADES}}, kNegative, SAYC, FOUR_HEARTS,
         ""},
        {"1D - 3H, seven spades, 18 TP: 4S", "AKJT985.AQ52.3.2", {{PASS}, k1D, {THREE_HEARTS}}, kNegative, SAYC,
         FOUR_SPADES, ""},
        // Their natural 1NT doubled on eleven TP; their weak jump cuebid in
        // the minor fit on ten HCP.
        {"passed hand, 1S - 1NT, 6 HCP and 11 TP: Double", "9865.KQT873..J53", {{PASS}, {PASS}, k1S, kStrong1NT},
         kNegative, SAYC, X, ""},
        {"1D - 2S weak, five diamonds, 10 HCP: 3S", "J86.J6.AQ653.Q53", {k1D, jump2S}, kNegative, SAYC, THREE_SPADES,
         ""},
    });
}

// Every one-level opening, every kind of call on the right, every card and
// hand: the chart answers with a legal call and never throws.
TEST(RespSuitCompetition, EveryInterferenceGivesALegalCall)
{
    const std::vector<sAgreements> cards{
        kTruscott, kArtificial, kNatural, kInverted, kNegative,
        With(kNegative, OPPONENTS_SUIT_CUEBIDDING, EASTERN_CUEBIDS),
        With(kNegative, OPPONENTS_SUIT_CUEBIDDING, WESTERN_CUEBIDS),
        With(kNegative, TWO_SUITER_DEFENSE, UNUSUAL_OVER_UNUSUAL_CONVENTION),
        With(kNegative, TWO_SUITER_DEFENSE, INVISIBLE_CUEBIDS)};
    const std::vector<const char*> hands{"AKJ2.2.AKQ32.K32", "32.32.AK2.KQ5432", "J32.J32.J432.432",
                                         "2.KQ432.A432.Q32", ".A32.KQJ98765.32", "AK32.KQ2.AQ2.K32",
                                         "KQ32.Q432.2.Q432", "32.AQ2.KQ432.K32"};
    for (int opening : {ONE_CLUB, ONE_DIAMOND, ONE_HEART, ONE_SPADE}) {
        const std::vector<sRespCall> rhos{
            {X},
            {opening + 1},
            {TWO_SPADES},
            kStrong1NT,
            kUnusual2NT,
            Overcall(opening + 16, TYPE_MICHAELS, {{SPADES, 5}, {HEARTS, 5}}),
            Overcall(THREE_DIAMONDS, TYPE_WEAK_JUMP_OVERCALL, {{DIAMONDS, 6}}),
            Overcall(TWO_NOTRUMPS, TYPE_GHESTEM, {{CLUBS, 5}, {SPADES, 5}}),
            {FOUR_SPADES}};
        for (sRespCall const& rho : rhos)
            for (sAgreements const& card : cards)
                for (const char* hand : hands) {
                    SCOPED_TRACE(std::to_string(opening) + " " + std::to_string(rho.call) + " " + hand);
                    sResponseAuction auction(card);
                    auction.mCalls({Opening(opening, opening >= ONE_HEART ? 5 : 3), rho});
                    sRespChoice choice;
                    EXPECT_NO_THROW(choice = auction.mChoose(hand));
                    EXPECT_EQ(choice.chart, "RespSuit");
                    EXPECT_TRUE(auction.mLegal(choice.call)) << choice.call;
                }
    }
}

}  // namespace
