// The reverse charts: which turns they take and the suits of the auction,
// the responder over the reverse, the weak relay and the calls after it
// through the real chooser and critic, and the explanations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/rebids/reverse.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;
// Types attached to a call in the tables below. A call written without one, such as {P} or
// {ONE_SPADE}, is listed by its bid alone, while the relay, the puppet and the reverse must carry
// theirs because the same bid can also be natural.
constexpr int kOpening = TYPE_OPENING_BID;
constexpr int kRelay = TYPE_REVERSE_RELAY;
constexpr int kPuppet = TYPE_RELAY_PUPPET;

// One option, three agreements. The same bid changes meaning with the card: 2NT after 1D 1S 2H is
// the relay under the Lebensohl and fourth-suit cards, but not under the natural one.
const std::vector<tTestSetting> kNatural = {{REVERSES, NATURAL_MEANING}};
const std::vector<tTestSetting> kLebensohl = {{REVERSES, LEBENSOHL_AFTER_REVERSE}};
const std::vector<tTestSetting> kFourthSuit = {{REVERSES, FOURTH_SUIT_AFTER_REVERSE}};

// A test table for this chart. The hand may be nullptr where just the auction matters, and shown
// sets what partner has promised; left out, nothing is set for partner.
struct sReverseTable : sChartTestTable {
    sReverseTable(const char* hand, std::vector<sTestCall> const& calls, std::vector<tTestSetting> const& card,
                  tTestShown const& shown = nullptr)
        : sChartTestTable(hand, calls, {}, card, shown)
    {
    }

    // Runs the intro on a new view before returning it, so that the suits are read after the
    // auction has been worked through. The marks are needed for the call and then dropped.
    CReverseInterpSituation mView()
    {
        CReverseInterpSituation view(*situation);
        CTestMarks marks;
        view.mInterpIntro(marks);
        return view;
    }
};

// 1x - 1y - 2z (the reverse), responder to call.
std::vector<sTestCall> Reverse(int opening, int answer, int reverse)
{
    // Six calls, so the seventh belongs to the responder. Adding one bid and one pass, as the
    // relay does, moves the turn to the opener, and another such pair brings it back to the
    // responder.
    return {{opening, kOpening}, {P}, {answer}, {P}, {reverse, TYPE_REVERSE}, {P}};
}

// The chart must refuse as well as accept: after five calls the opponent behind the reverse is to
// speak, a double spoils the undisturbed auction, and a reverse over a forcing 1NT is not its
// business. The two later turns are accepted with the relay and puppet types in place.
TEST(ReverseChart, TakesTheTurnsAfterTheReverse)
{
    struct {
        const char* what;
        std::vector<sTestCall> calls;
        bool suitable;
    } const cases[] = {
        {"the responder over 1D 1S 2H", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), true},
        {"five calls", {{ONE_DIAMOND, kOpening}, {P}, {ONE_SPADE}, {P}, {TWO_HEARTS, TYPE_REVERSE}}, false},
        {"their double of the reverse",
         {{ONE_DIAMOND, kOpening}, {P}, {ONE_SPADE}, {P}, {TWO_HEARTS, TYPE_REVERSE}, {X}}, false},
        {"over a forcing 1NT",
         {{ONE_HEART, kOpening}, {P}, {ONE_NOTRUMP, TYPE_FORCING_1NT}, {P}, {TWO_SPADES, TYPE_REVERSE}, {P}}, false},
        {"the opener after the relay", Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), {{TWO_NOTRUMPS, kRelay}, {P}}),
         true},
        {"the responder after the answer",
         Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), {{TWO_NOTRUMPS, kRelay}, {P}, {THREE_CLUBS, kPuppet}, {P}}),
         true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is dealt, so the verdict has to come from the auction and the card.
        sReverseTable t(nullptr, c.calls, kLebensohl);
        CTestMarks marks;
        EXPECT_EQ(CChartRegistry::mInstance().m_reverse.m_compute.mSuitable(*t.situation, marks), c.suitable);
    }
}

// The relay is the cheaper of the fourth suit and 2NT. After 1D 1S 2H the fourth suit is clubs,
// whose lowest bid is 3C, so 2NT serves; after 1C 1D 2H it is spades, and 2S lies below 2NT. A 1NT
// response names no suit, so there is no fourth suit and the relay is 2S. The suits stay the same
// once the relay has been bid and the opener is to answer.
TEST(ReverseChart, SuitsOfTheAuctionAndTheFourthSuitRelay)
{
    struct {
        const char* what;
        std::vector<sTestCall> calls;
        eSuit opening, reverse, answer, fourth;
        int relay;
    } const cases[] = {
        {"1D 1S 2H", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), DIAMONDS, HEARTS, SPADES, CLUBS, TWO_NOTRUMPS},
        {"1C 1D 2H", Reverse(ONE_CLUB, ONE_DIAMOND, TWO_HEARTS), CLUBS, HEARTS, DIAMONDS, SPADES, TWO_SPADES},
        {"1D 1NT 2H", Reverse(ONE_DIAMOND, ONE_NOTRUMP, TWO_HEARTS), DIAMONDS, HEARTS, NOTRUMP, NO_SUIT, TWO_SPADES},
        {"the opener answering the relay",
         Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), {{TWO_NOTRUMPS, kRelay}, {P}}), DIAMONDS, HEARTS, SPADES,
         CLUBS, TWO_NOTRUMPS},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sReverseTable t(nullptr, c.calls, kFourthSuit);
        const CReverseInterpSituation view = t.mView();
        EXPECT_EQ(view.m_openingSuit, c.opening);
        EXPECT_EQ(view.m_reverseSuit, c.reverse);
        EXPECT_EQ(view.m_respondersSuit, c.answer);
        EXPECT_EQ(view.m_fourthSuit, c.fourth);
        EXPECT_EQ(view.mCalculate4thOr2NT(), c.relay);
    }
}

using sWalkCase = sTestWalk;

void ExpectWalks(std::vector<sWalkCase> const& cases)
{
    // Each case brings its own card, so the list of settings given for the whole group is empty.
    ExpectChartWalks("Reverse", std::vector<tTestSetting>{}, cases);
}

// The same heart raise reverses its meaning with the card. Opposite a shown minimum of 17,
// Lebensohl sends 6 points (23 together) through the relay, jumps to 4H on 8 (25) and keeps the
// slow 3H for 11 (28). The natural card has no relay for the weak hand, so 3H is the weak raise
// and 4H the stronger one.
TEST(ReverseChart, ResponderOverTheReverse)
{
    const auto hearts = Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS);
    // Lengths run from clubs to spades, so this is five diamonds and four hearts; the second pair
    // is the range of high cards. The hand strings run the other way, from spades to clubs.
    const tTestShown fourHearts = PartnerShown({0, 5, 4, 0}, {17, 21});
    const char* six = "J432.Q432.32.Q32";     // four hearts, 6 points
    const char* eight = "K432.Q432.32.Q32";   // 8 points
    const char* eleven = "K432.A432.32.Q32";  // 11 points
    // The last string of a row is the expected path in y and n. It tells apart rows that reach the
    // same call by different branches. In the diamond-fit rows five cards face four shown, and the
    // heart void changes the 4NT ask into the jump to 4D.
    ExpectWalks({
        {"heart fit, Lebensohl, 6 points: the relay", six, hearts, kLebensohl, fourHearts, TWO_NOTRUMPS, "nny"},
        {"8 points: 4H", eight, hearts, kLebensohl, fourHearts, FOUR_HEARTS, "nny"},
        {"11 points: 3H", eleven, hearts, kLebensohl, fourHearts, THREE_HEARTS, "nny"},
        {"natural, 6 points: 3H", six, hearts, kNatural, fourHearts, THREE_HEARTS, "nny"},
        {"natural, 11 points: 4H", eleven, hearts, kNatural, fourHearts, FOUR_HEARTS, "nny"},
        {"a diamond fit in the reverse suit, 14 points, relay: 4NT", "AK2.32.AK432.Q32",
         Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS), kLebensohl, PartnerShown({5, 4, 0, 0}, {17, 21}),
         FOUR_NOTRUMPS, "nnny"},
        {"the same with a void: the jump", "AK32.-.AK432.Q432", Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS),
         kLebensohl, PartnerShown({5, 4, 0, 0}, {17, 21}), FOUR_DIAMONDS, "nnny"},
        // "ReverseResponse5b" passes over the spades (2S is the relay); the
        // five-card major is then rebid by "ReverseResponse6".
        {"fourth-suit relay 2S, five small spades", "65432.A2.AK32.32", Reverse(ONE_CLUB, ONE_DIAMOND, TWO_HEARTS),
         kFourthSuit, PartnerShown({5, 0, 4, 0}), TWO_SPADES, "nnnnnnnny"},
    });
}

// The responder's notrump rebids count high cards only: a long suit's TP
// and thirteen HCP stay inside 2NT and 3NT.
TEST(ReverseChart, RebidsAreInsideTheirExplanations)
{
    struct sCase {
        const char* what;
        const char* hand;
        std::vector<sTestCall> calls;
        int call;
        // Partner's shown lengths, clubs to spades, and high cards.
        std::vector<int> partner = {0, 5, 4, 0};
        // Rows that omit this take 17 to 21. The 3C row lowers the floor to 12, so 9 and 12 make
        // 21, short of the 24 named there; with the default floor the same hand would count 26.
        sRange partnerHCP = {17, 21};
    } const cases[] = {
        {"2NT on 8 HCP and seven clubs", "84.95.Q7.AQT8653", Reverse(ONE_DIAMOND, ONE_NOTRUMP, TWO_SPADES),
         TWO_NOTRUMPS},
        {"3NT on 13 HCP", "KJ95.KQ6.-.KJT872", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), THREE_NOTRUMPS},
        {"3NT on 12 HCP with four cards of the opened minor", "KQ95.J4.Q932.KJ5",
         Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), THREE_NOTRUMPS},
        // The reverse shown with three diamonds: seven together, no fit.
        {"2NT on 6 HCP with four cards of the opened minor", "985.AT2.J964.J75",
         Reverse(ONE_DIAMOND, ONE_NOTRUMP, TWO_SPADES), TWO_NOTRUMPS, {0, 3, 0, 4}},
        {"2NT on 5 HCP", "Q84.K95.972.T653", Reverse(ONE_DIAMOND, ONE_NOTRUMP, TWO_SPADES), TWO_NOTRUMPS,
         {0, 3, 0, 4}},
        // The six-card major in the fourth suit, at three on 11 TP.
        {"3H on 8 HCP and six hearts", "KJ732.Q98763.5.Q", Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS), THREE_HEARTS,
         {5, 4, 0, 0}},
        // Short of 24 HCP together the minor fit is bid at its cheapest.
        {"3C on 9 HCP in the club fit", "AQ987.962.T2.K94", Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS), THREE_CLUBS,
         {5, 4, 0, 0}, {12, 21}},
        // The reverse shown with four diamonds: the fourth suit unstopped.
        {"3H on three hearts and 6 HCP", "QT72.A52.863.532", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), THREE_HEARTS,
         {0, 4, 4, 0}},
        {"3C, the fourth suit, in the diamond fit on 11 HCP", "K987.KJ7.AT93.85",
         Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), THREE_CLUBS, {0, 4, 4, 0}, {16, 21}},
    };
    // Both ends belong to the range.
    auto in = [](sRange const& r, int v) { return v >= r.m_min && v <= r.m_max; };
    for (sCase const& c : cases) {
        SCOPED_TRACE(c.what);
        const tTestShown partner = [&c](sSituationTable& table, ePlayer player, ePlayer p) {
            // The lengths go in first and the high cards are then overwritten with the row's own
            // range. In the opposite order the fixed 17 to 21 could replace it.
            PartnerShown(c.partner, {17, 21})(table, player, p);
            table.m_meanings[p].m_HCP = c.partnerHCP;
        };
        sReverseTable t(c.hand, c.calls, kNatural, partner);
        EXPECT_EQ(std::get<0>(t.mChoose()), c.call);
        CBiddingSituation const& hand = *t.situation;
        bool inside = false;
        // The loop reads a member of the returned object directly, which keeps that whole object
        // alive until the loop ends, even if it is returned by value.
        for (CMeaning const& m : t.mExplain(c.call).m_alternatives) {
            // High cards, total points and all four lengths must fit within the same alternative.
            // A hand whose points match one alternative and whose lengths match another does not
            // count as explained.
            bool fits = in(m.m_HCP, hand.m_HCP) && in(m.m_TP, hand.m_TP);
            for (int suit = CLUBS; suit <= SPADES; ++suit) fits = fits && in(m.m_length[suit], hand.m_length[suit]);
            inside = inside || fits;
        }
        EXPECT_TRUE(inside) << "HCP " << hand.m_HCP << " TP " << hand.m_TP;
    }
}

// Covers both seats after the 2NT relay. The opener's paths begin with y and the responder's with
// n.
TEST(ReverseChart, TheWeakRelay)
{
    const auto relayed = Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), {{TWO_NOTRUMPS, kRelay}, {P}});
    // The auction up to the responder's second turn, with 2NT as the relay and 3C as the puppet,
    // which suits the Lebensohl rows.
    const auto puppet = [](int opening, int answer, int reverse) {
        return Then(Reverse(opening, answer, reverse), {{TWO_NOTRUMPS, kRelay}, {P}, {THREE_CLUBS, kPuppet}, {P}});
    };
    // The opener with 14 high cards obeys with 3C, while 17 and five hearts break away to 3H. Over
    // 3C the responder passes when clubs were opened; after a 1D opening, with two cards in each
    // of partner's suits, he goes back to diamonds, the opened suit.
    ExpectWalks({
        {"no extras: the puppet 3C", "2.AQ32.KQ432.K32", relayed, kLebensohl, nullptr, THREE_CLUBS, "yn"},
        {"extras, five hearts: 3H", "2.AKQ32.AKJ32.32", relayed, kLebensohl, nullptr, THREE_HEARTS, "yyy"},
        {"three clubs after 1C 1S 2D: pass", "K432.432.32.Q432", puppet(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS),
         kLebensohl, nullptr, P, "nyy"},
        {"two diamonds, two hearts after 1D 1S 2H: 3D", "Q5432.32.32.J432", puppet(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS),
         kLebensohl, nullptr, THREE_DIAMONDS, "nyy"},
    });
}

// The last fallback under the fourth-suit method with 2NT as the relay: a
// good three-card holding in the reverse suit is raised.
TEST(ReverseChart, LastFallbackRaisesTheReverseSuit)
{
    sReverseTable t("AJ32.KQ2.32.5432", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), kFourthSuit,
                    PartnerShown({0, 5, 4, 0}));
    // The fallback is called directly, so none of the earlier responses can take the hand first.
    // The view needs its intro beforehand, since here no chooser runs it. KQ2 faces four shown
    // hearts, seven together, and is raised to 3H.
    CReverseComputeSituation walk(*t.situation);
    CTestMarks marks;
    walk.m_view.mInterpIntro(marks);
    std::string path;
    EXPECT_EQ(walk.mReverseResponse8Call(marks, true, path), THREE_HEARTS);
}

// With the bidding level at 0 the judge decides nothing after an answer with
// extras, and Constr1 places the contract.
TEST(ReverseChart, AfterExtrasUnjudgedGoesToConstr1)
{
    // The opener's 3H carries no puppet type, so it counts as an answer with extras and not as the
    // forced 3C.
    sReverseTable t("K5432.32.Q32.J32", Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS),
                                             {{TWO_NOTRUMPS, kRelay}, {P}, {THREE_HEARTS}, {P}}),
                    kLebensohl);
    ExpectHandedToConstr1(t, "Reverse", "nynnn");
}

// Each row has its own check because the calls promise different things. The partner setting comes
// last with an empty default, so rows that need none can leave it out.
struct sExplainCase {
    const char* what;
    std::vector<sTestCall> calls;
    std::vector<tTestSetting> card;
    int call;
    std::function<void(CCallInfo const&)> check;
    tTestShown shown = nullptr;
};

TEST(ReverseChart, Explanations)
{
    // Using at() turns an empty list of alternatives into an exception, which the test reports as
    // a failure, instead of a read past the end. The result refers into the explanation, so it may
    // be used only while that object lives.
    auto first = [](CCallInfo const& i) -> CMeaning const& { return i.m_alternatives.at(0); };
    const auto relayed = Then(Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), {{TWO_NOTRUMPS, kRelay}, {P}});
    const std::vector<sExplainCase> cases = {
        {"the puppet 3C", relayed, kLebensohl, THREE_CLUBS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_RELAY_PUPPET);
             EXPECT_EQ(i.m_convention, 74);
             EXPECT_TRUE(i.m_alert);
             // Obeying the relay also limits the opener: stronger hands break away with another
             // call.
             EXPECT_LE(first(i).m_TP.m_max, 19);
         }},
        {"3D with extras", relayed, kLebensohl, THREE_DIAMONDS,
         [&](CCallInfo const& i) {
             EXPECT_TRUE(i.m_gameForcing);
             // The check reads alternative 1 below, so it must stop here if the count is wrong.
             // ASSERT leaves just this lambda, which therefore has to return void, and the
             // remaining rows still run.
             ASSERT_EQ(i.m_alternatives.size(), 2u);
             EXPECT_GE(first(i).m_length[DIAMONDS].m_min, 6);
             // The second shape is exactly five diamonds, allowed only with at most two clubs; the
             // first needs six or more.
             EXPECT_EQ(i.m_alternatives[1].m_length[DIAMONDS], (sRange{5, 5}));
             EXPECT_LE(i.m_alternatives[1].m_length[CLUBS].m_max, 2);
         }},
        {"the fourth-suit puppet 2S", Then(Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS), {{TWO_HEARTS, kRelay}, {P}}),
         kFourthSuit, TWO_SPADES, [](CCallInfo const& i) { EXPECT_EQ(i.m_type, TYPE_RELAY_PUPPET); }},
        {"2NT is the fourth-suit relay after 1D 1S 2H", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), kFourthSuit,
         TWO_NOTRUMPS, [](CCallInfo const& i) { EXPECT_EQ(i.m_type, TYPE_REVERSE_RELAY); }},
        {"2NT is natural after 1C 1D 2H", Reverse(ONE_CLUB, ONE_DIAMOND, TWO_HEARTS), kFourthSuit, TWO_NOTRUMPS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_NONE);
             // Up to nine HCP; the floor is the response's own.
             EXPECT_EQ(first(i).m_HCP, (sRange{0, 9}));
         }},
        {"2S is the relay after 1D 1NT 2H", Reverse(ONE_DIAMOND, ONE_NOTRUMP, TWO_HEARTS), kFourthSuit, TWO_SPADES,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_type, TYPE_REVERSE_RELAY); }},
        {"4NT without a relay method", Reverse(ONE_DIAMOND, ONE_SPADE, TWO_HEARTS), kNatural, FOUR_NOTRUMPS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_ACE_ASK);
             EXPECT_EQ(i.m_convention, 27);
             // With 17 shown opposite, 14 brings the two hands to at least 31.
             EXPECT_GE(first(i).m_TP.m_min, 14);
         },
         PartnerShown({0, 5, 4, 0}, {17, 21})},
        {"pass of the puppet 3C: six clubs", Then(relayed, {{THREE_CLUBS, kPuppet}, {P}}), kLebensohl, P,
         [&](CCallInfo const& i) {
             // Partner has shown two clubs, so six make eight together. The upper limit on points
             // keeps the pass a weak hand.
             EXPECT_GE(first(i).m_length[CLUBS].m_min, 6);
             EXPECT_LE(first(i).m_TP.m_max, 8);
         },
         PartnerShown({2, 5, 4, 0}, {17, 21})},
        {"pass of the puppet 2S: spades, not clubs",
         Then(Reverse(ONE_CLUB, ONE_SPADE, TWO_DIAMONDS), {{TWO_HEARTS, kRelay}, {P}, {TWO_SPADES, kPuppet}, {P}}),
         kFourthSuit, P,
         [&](CCallInfo const& i) {
             // The suit passed is that of the puppet bid, here 2S, so length is promised in spades
             // and the club floor stays at 0. An explanation that took every puppet for 3C would
             // fail here.
             EXPECT_GE(first(i).m_length[SPADES].m_min, 5);
             EXPECT_EQ(first(i).m_length[CLUBS].m_min, 0);
             EXPECT_TRUE(first(i).m_strainShown[SPADES]);
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sReverseTable t(nullptr, c.calls, c.card, c.shown);
        // The explanation lasts until the check returns, so the references taken inside it remain
        // valid.
        c.check(t.mExplain(c.call));
    }
}

}  // namespace
