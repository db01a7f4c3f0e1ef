// The forcing-1NT charts: which turns they take, the opener's rebid and the
// responder's rebid through the real chooser and critic, and the
// explanations of both.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/rebids/forc1nt.h"
#include "engine/bidding/rebids/reverse.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// P and X stand both for calls in the auctions and for the expected answers. That is why a case
// can expect X from the responder just as it expects a bid.
constexpr int P = PASS;
constexpr int X = DBL;
constexpr int kOpening = TYPE_OPENING_BID;
constexpr int kForcing = TYPE_FORCING_1NT;

// The table receives this card first and the case's own card second. kSemiForcing and kBart name
// settings already listed here, so their cases depend on the second list overriding the first.
const std::vector<tTestSetting> kForcingCard = {{ONE_MAJOR_ONE_NOTRUMP, FORCING_1NT}, {BART, IS_OFF}};
const std::vector<tTestSetting> kSemiForcing = {{ONE_MAJOR_ONE_NOTRUMP, SEMIFORCING_1NT}};
const std::vector<tTestSetting> kBart = {{BART, IS_ON}};

// Seats one player in a forcing-1NT auction. A null hand is enough for tests that read only the
// auction, such as the suitability and explanation cases.
struct sForc1NTTable : sChartTestTable {
    sForc1NTTable(const char* hand, std::vector<sTestCall> const& calls, std::vector<tTestSetting> const& card = {},
                  tTestShown const& shown = nullptr)
        : sChartTestTable(hand, calls, kForcingCard, card, shown)
    {
    }

    // Asks the compute chart itself, past the chooser, so a refusal cannot be hidden by another
    // chart taking the turn. The marks are scratch space and are dropped.
    bool mSuitable()
    {
        CTestMarks marks;
        return CChartRegistry::mInstance().m_forc1NT.m_compute.mSuitable(*situation, marks);
    }
};

// The type on 1NT matters as much as the bid: the suitability test has the same auction with
// TYPE_NOTRUMP, and there the chart must refuse.
const std::vector<sTestCall> kHearts = {{ONE_HEART, kOpening}, {P}, {ONE_NOTRUMP, kForcing}, {P}};
const std::vector<sTestCall> kSpades = {{ONE_SPADE, kOpening}, {P}, {ONE_NOTRUMP, kForcing}, {P}};

// Covers the opener's turn straight after 1NT, the responder's turn after the rebid, and the
// opener's turn after a Bart 2D. Interference can take the turn away: 2D over 2C leaves it with
// the chart, while 3H over 2C does not.
TEST(Forc1NTChart, TakesTheTwoTurnsAfterTheForcing1NT)
{
    struct {
        const char* what;
        std::vector<sTestCall> calls;
        bool suitable;
    } const cases[] = {
        {"the opener after 1S 1NT", kSpades, true},
        {"their bid over the 1NT", {{ONE_SPADE, kOpening}, {P}, {ONE_NOTRUMP, kForcing}, {TWO_CLUBS}}, false},
        {"the responder after 2C (2D)", Then(kHearts, {{TWO_CLUBS}, {TWO_DIAMONDS}}), true},
        {"their 3H over 2C", Then(kHearts, {{TWO_CLUBS}, {THREE_HEARTS}}), false},
        {"fewer than four calls", {{ONE_SPADE, kOpening}, {P}, {ONE_NOTRUMP, kForcing}}, false},
        {"a 1NT not typed forcing", {{ONE_SPADE, kOpening}, {P}, {ONE_NOTRUMP, TYPE_NOTRUMP}, {P}}, false},
        {"the opener after the Bart 2D",
         Then(kSpades, {{TWO_CLUBS}, {P}, {TWO_DIAMONDS, TYPE_BART_2D}, {P}}), true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is dealt, so the answer has to come from the auction and the card alone.
        EXPECT_EQ(sForc1NTTable(nullptr, c.calls).mSuitable(), c.suitable);
    }
}

// Honours in suits of one or two cards lose value. A lone king costs 2 and a lone ace 1, while a
// king or ace beside a small card costs nothing. Among the honour pairs, KQ and QJ cost 2, and AK,
// AQ and KJ cost 1. The last hand has two short suits, and its 3 is one more than the lone king
// costs by itself.
TEST(Forc1NTChart, ShortHonourDeduction)
{
    struct {
        const char* hand;
        int deduction;
    } const cases[] = {
        {"K.AQJT9876.5432.", 2},       {"A.KQJT9876.5432.", 1},  {"5.KQJT9876.5432.", 0},
        {"KQ.AJT9876.5432.", 2},       {"KJ.AQT9876.5432.", 1},  {"AK.QJT9876.5432.", 1},
        {"K5.AQJT987.5432.", 0},       {"QJ.AKT9876.5432.", 2},  {"AQ.KJT9876.5432.", 1},
        {"A5.KQJT987.5432.", 0},       {"K.Q.AJT98765432.", 3},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.hand);
        tHand hand;
        // A hand that fails to parse ends the test here, because the next line reads its holdings
        // and lengths.
        ASSERT_TRUE(ParsePbnHand(c.hand, hand));
        EXPECT_EQ(ShortHonourDeduction(hand.m_holdings, hand.m_lengths), c.deduction);
    }
}

// One walk through the flowchart: the hand, the auction and card it is held with, and the call
// that must come out.
struct sWalkCase {
    const char* what;
    const char* hand;
    std::vector<sTestCall> calls;
    std::vector<tTestSetting> card;
    int call;
    // One letter per decision in the order walked, y or n. Two hands can reach the same call by
    // different routes, so the path pins down the route as well.
    const char* path;  // nullptr: not checked
    // What partner has shown so far, for cases whose answer turns on a combined length. Most cases
    // leave it out.
    tTestShown shown = nullptr;
};

void ExpectWalks(std::vector<sWalkCase> const& cases) { ExpectChartWalks("Forc1NT", kForcingCard, cases); }

// The first letter is y on the opener's first rebid and n after the Bart 2D. The second is y in
// the semi-forcing cases and n in the forcing ones, so a semi-forcing walk has one more question,
// whether to pass. With 13 HCP (AKJ, K, Q) the answer is pass; turning the club queen into a king
// makes 14, and the hand bids 2D on three diamonds.
TEST(Forc1NTChart, OpenersRebid)
{
    // The two hands with six spades and four hearts share the path yny, so the choice between 2S
    // and 2H is made inside the last node: 7 HCP repeats the spades, 13 HCP shows the hearts.
    ExpectWalks({
        {"semi-forcing, 5-3-3-2 minimum: pass", "432.AKJ32.K32.Q2", kHearts, kSemiForcing, P, "yyy"},
        {"14 HCP: a rebid", "432.AKJ32.K32.K2", kHearts, kSemiForcing, TWO_DIAMONDS, "yynnnn"},
        {"forcing: 3-3 in the minors, 2C", "32.AKJ32.K32.Q32", kHearts, {}, TWO_CLUBS, "ynnnn"},
        {"three diamonds and two clubs: 2D", "32.AKJ32.Q432.K2", kHearts, {}, TWO_DIAMONDS, "ynnnn"},
        {"four spades, too weak to show them: 2H", "KJ32.AQ432.32.32", kHearts, {}, TWO_HEARTS, "ynnnn"},
        {"17 HCP balanced: notrump", "A32.AKJ32.K32.Q2", kHearts, {}, TWO_NOTRUMPS, "ynny"},
        {"six spades, four hearts, weak: 2S", "A85432.QJ32.32.2", kSpades, {}, TWO_SPADES, "yny"},
        {"six spades, four hearts, sound: 2H", "AK5432.AQ32.2.32", kSpades, {}, TWO_HEARTS, "yny"},
        {"Bart: three-three minors, 2C", "AKJ32.32.K32.432", kSpades, kBart, TWO_CLUBS, "ynnnn"},
        {"Bart: four diamonds, 2D", "AKJ32.2.K432.432", kSpades, kBart, TWO_DIAMONDS, "ynnnn"},
        {"after the Bart 2D, five clubs: 3C", "AKJ32.2.32.KQ432",
         Then(kSpades, {{TWO_CLUBS}, {P}, {TWO_DIAMONDS, TYPE_BART_2D}, {P}}), kBart, THREE_CLUBS, "ny"},
    });
}

// Every path here starts nn: not the opener's first rebid, and not the turn after a Bart 2D. The
// following letters ask about the rebids in turn, so the number of n's tells which rebid was
// recognised: 2NT ends in nny, the reverse in nnny, the jump to 3H in nnnny.
TEST(Forc1NTChart, RespondersRebidAfterStrongRebids)
{
    const std::vector<tTestSetting> lebensohl = {{REVERSES, LEBENSOHL_AFTER_REVERSE}};
    const std::vector<tTestSetting> natural = {{REVERSES, NATURAL_MEANING}};
    // 1H, 1NT, 2S: the opener's second suit ranks above the first, which makes it a reverse.
    const auto reverse = Then(kHearts, {{TWO_SPADES}, {P}});
    // Neighbouring hands mark a boundary. Over the reverse with three hearts, 8 points bid 4H
    // under either agreement, but 6 points use the 2NT relay under Lebensohl. Over the jump to 3H,
    // changing the diamond king to an ace lifts the hand from 9 to 10 points and turns 4H into
    // Blackwood.
    ExpectWalks({
        {"2NT, three spades, 8 HCP flat: 3NT", "432.K432.Q32.K32", Then(kSpades, {{TWO_NOTRUMPS}, {P}}), {},
         THREE_NOTRUMPS, "nny"},
        {"2NT (3H), six hearts: double", "2.KJ8765.432.432", Then(kSpades, {{TWO_NOTRUMPS}, {THREE_HEARTS}}), {}, X,
         "nny"},
        {"the reverse, three hearts, 8 points, natural: 4H", "432.Q32.K432.K32", reverse, natural, FOUR_HEARTS,
         "nnny"},
        {"the same under Lebensohl: 4H", "432.Q32.K432.K32", reverse, lebensohl, FOUR_HEARTS, "nnny"},
        {"6 points under Lebensohl: the relay", "432.J32.Q432.K32", reverse, lebensohl, TWO_NOTRUMPS, "nnny"},
        {"the jump to 3H, four hearts, 9 points: 4H", "432.K432.K32.K32", Then(kSpades, {{THREE_HEARTS}, {P}}), {},
         FOUR_HEARTS, "nnnny"},
        {"ten points: Blackwood", "432.K432.A32.K32", Then(kSpades, {{THREE_HEARTS}, {P}}), {}, FOUR_NOTRUMPS,
         "nnnny"},
        {"3NT with seven clubs and a singleton: 5C", "32.2.432.KQ65432", Then(kSpades, {{THREE_NOTRUMPS}, {P}}), {},
         FIVE_CLUBS, "nnnnny"},
        {"2H with four hearts, weak: pass", "32.Q432.K432.432", Then(kSpades, {{TWO_HEARTS}, {P}}), {}, P,
         "nnnnnnnny"},
    });
}

// These walks go past all the strong-rebid questions, hence the long run of n's at the start of
// each path.
TEST(Forc1NTChart, RespondersRebidAfterSimpleRebids)
{
    const auto clubs = Then(kSpades, {{TWO_CLUBS}, {P}});
    // The same 7-point hand with five hearts is tried with and without Bart: 2D with it, a return
    // to 2S without. The diamond raise needs partner's shown three cards: 3 + 5 = 8. After their
    // 2H the spade length decides, two cards bidding 2S and one card passing.
    ExpectWalks({
        {"five hearts, Bart: 2D", "32.KQ432.Q32.432", clubs, kBart, TWO_DIAMONDS, "nnnnnnnnnyy"},
        {"without Bart, two spades: 2S", "32.KQ432.Q32.432", clubs, {}, TWO_SPADES, "nnnnnnnnnynynn"},
        {"an eight-card diamond fit: 3D", "432.2.KQ432.K432", Then(kHearts, {{TWO_DIAMONDS}, {P}}), {},
         THREE_DIAMONDS, "nnnnnnnnnynyy", PartnerShown({0, 3, 5, 0})},
        {"their 2H, one spade, nothing to say: pass", "2.432.KJ432.5432", Then(kSpades, {{TWO_CLUBS}, {TWO_HEARTS}}),
         {}, P, "nnnnnnnnnynyny"},
        {"their 2H, two spades: 2S", "32.432.KJ432.432", Then(kSpades, {{TWO_CLUBS}, {TWO_HEARTS}}), {}, TWO_SPADES,
         "nnnnnnnnnynynn"},
        {"12 HCP flat, no bid by them: 2NT", "KQ32.32.KQ32.Q32", Then(kHearts, {{TWO_CLUBS}, {P}}), {},
         TWO_NOTRUMPS, nullptr},
        {"their 2S, five good spades: double", "KQ432.32.KQ2.432", Then(kHearts, {{TWO_CLUBS}, {TWO_SPADES}}), {}, X,
         "nnnnnnnnnnnny"},
    });
}

// Hands the Forc1NT chart does not treat itself go to Constr1: the walk goes
// on in Constr1's flowchart, on the same path.
TEST(Forc1NTChart, OtherRebidsGoToConstr1)
{
    // A weak hand without heart support: 2H is not a minor rebid, so "Rebid2" hands over.
    sForc1NTTable t("32.432.KJ432.432", Then(kSpades, {{TWO_HEARTS}, {P}}));
    // The walk parts from the diamond raise above near its end. That path finishes ynyy, while
    // this one finishes ynn, the last n being the answer that sends it to the other chart.
    ExpectHandedToConstr1(t, "Forc1NT", "nnnnnnnnnynn");
}

// One call to explain. The check is a function because each case looks at different fields: a
// type, a convention number, a count of alternatives or a length range.
struct sExplainCase {
    const char* what;
    std::vector<sTestCall> calls;
    std::vector<tTestSetting> card;
    int call;
    std::function<void(CCallInfo const&)> check;
};

TEST(Forc1NTChart, Explanations)
{
    // at(0) throws on an empty list, so an explanation without alternatives fails the test instead
    // of reading past the end. The stated return type keeps the result a reference into the call
    // info.
    auto first = [](CCallInfo const& i) -> CMeaning const& { return i.m_alternatives.at(0); };
    const std::vector<tTestSetting> lebensohl = {{REVERSES, LEBENSOHL_AFTER_REVERSE}};
    const std::vector<tTestSetting> natural = {{REVERSES, NATURAL_MEANING}};
    const std::vector<sExplainCase> cases = {
        {"2C with Bart", kSpades, kBart, TWO_CLUBS,
         [&](CCallInfo const& i) {
             // Under Bart the opener may rebid 2C on two clubs, so the minimum is 2, not 3.
             EXPECT_EQ(first(i).m_length[CLUBS].m_min, 2);
             EXPECT_EQ(first(i).m_length[SPADES], (sRange{5, 5}));
         }},
        {"the Bart 2D", Then(kSpades, {{TWO_CLUBS}, {P}}), kBart, TWO_DIAMONDS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_BART_2D);
             EXPECT_EQ(i.m_convention, 241);
             EXPECT_TRUE(i.m_alert);
             EXPECT_EQ(first(i).m_length[HEARTS], (sRange{5, 5}));
         }},
        {"2NT over the reverse, Lebensohl", Then(kHearts, {{TWO_SPADES}, {P}}), lebensohl, TWO_NOTRUMPS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_REVERSE_RELAY);
             EXPECT_EQ(i.m_convention, 268);
             EXPECT_TRUE(i.m_alert);
         }},
        {"2NT over the reverse, natural", Then(kHearts, {{TWO_SPADES}, {P}}), natural, TWO_NOTRUMPS,
         [](CCallInfo const& i) {
             // Without Lebensohl the same 2NT loses its relay type and becomes a natural bid with
             // three possible hands.
             EXPECT_EQ(i.m_type, TYPE_NONE);
             EXPECT_EQ(i.m_alternatives.size(), 3u);
         }},
        {"3NT over 2NT", Then(kSpades, {{TWO_NOTRUMPS}, {P}}), {}, THREE_NOTRUMPS,
         [](CCallInfo const& i) { EXPECT_EQ(i.m_alternatives.size(), 2u); }},
        {"3H after 2C: the invitational raise", Then(kHearts, {{TWO_CLUBS}, {P}}), {}, THREE_HEARTS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_RAISE);
             EXPECT_GE(first(i).m_TP.m_min, 10);
             EXPECT_GE(first(i).m_HCP.m_min, 9);
             // Eight trumps for the raise, less the five hearts partner is set up with below,
             // leaves three for the responder.
             EXPECT_EQ(first(i).m_length[HEARTS].m_min, 8 - 5);
         }},
        {"4H over the jump to 3D: nothing", Then(kSpades, {{THREE_DIAMONDS}, {P}}), {}, FOUR_HEARTS,
         [&](CCallInfo const& i) {
             EXPECT_EQ(i.m_type, TYPE_NONE);
             // A call with no meaning still carries one alternative, left wide open: it promises
             // no hearts.
             EXPECT_EQ(first(i).m_length[HEARTS].m_min, 0);
         }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Partner is given five hearts in every case, the spade auctions included. The
        // invitational raise counts on that number.
        sForc1NTTable t(nullptr, c.calls, c.card, PartnerShown({0, 0, 5, 0}));
        c.check(t.mExplain(c.call));
    }
}

// 2C over the 1NT: three-card clubs, the alternatives with four or more, the
// last with six hearts; denied the four-spade strong hand, and the minimum
// that passes a semi-forcing 1NT.
TEST(Forc1NTChart, TwoClubsRebidAlternativesAndDenials)
{
    for (bool semiForcing : {true, false}) {
        SCOPED_TRACE(semiForcing);
        sForc1NTTable t(nullptr, kHearts, semiForcing ? kSemiForcing : std::vector<tTestSetting>{});
        // The interpretation is taken straight from the chart here, to see its alternatives and
        // denials in their own order. The last check of the loop goes through the table's
        // explanation instead.
        CTestMarks marks;
        const CCallInfo i = CChartRegistry::mInstance().m_forc1NT.m_interp.mInterpret(*t.situation, TWO_CLUBS, marks);
        // Indexes 0 and 3 are read next, so a wrong count must stop the test at once.
        ASSERT_EQ(i.m_alternatives.size(), 4u);
        EXPECT_EQ(i.m_alternatives[0].m_length[CLUBS], (sRange{3, 3}));
        EXPECT_EQ(i.m_alternatives[3].m_length[HEARTS], (sRange{6, 6}));
        EXPECT_EQ(i.m_alternatives[3].m_length[CLUBS], (sRange{4, 4}));
        // Semi-forcing adds a second denial, the minimum that would have passed 1NT. The
        // four-spade hand stays first under both agreements, which is why index 0 can be checked
        // for either.
        ASSERT_EQ(i.m_denied.size(), semiForcing ? 2u : 1u);
        EXPECT_EQ(i.m_denied[0].m_length[SPADES].m_min, 4);
        EXPECT_FALSE(t.mExplain(TWO_CLUBS).m_alternatives.empty());
    }
}

// The weak relay has one meaning, whichever chart explains it.
TEST(Forc1NTChart, WeakRelayOverTheReverseIsTheReverseCharts)
{
    sForc1NTTable t(nullptr, Then(kHearts, {{TWO_SPADES}, {P}}), {{REVERSES, FOURTH_SUIT_AFTER_REVERSE}});
    CTestMarks marks;
    // The whole call info is compared, so the relay cannot drift apart between the two charts in
    // any field the comparison covers.
    EXPECT_EQ(CForc1NTInterpSituation(*t.situation).mInterpret(TWO_NOTRUMPS, marks),
              WeakRelayAfterReverse(TWO_NOTRUMPS));
}

// Once they bid 2NT over the rebid, this chart must give exactly the answers of Constr1, here for
// the double, a club raise and a return to hearts.
TEST(Forc1NTChart, TheirNotrumpOverTheRebidIsConstr1s)
{
    sForc1NTTable t(nullptr, Then(kHearts, {{TWO_CLUBS}, {TWO_NOTRUMPS}}));
    CTestMarks marks;
    for (int call : {X, THREE_CLUBS, THREE_HEARTS}) {
        SCOPED_TRACE(call);
        EXPECT_EQ(CForc1NTInterpSituation(*t.situation).mInterpret(call, marks),
                  CConstr1InterpSituation(*t.situation).mInterpret(call, marks));
    }
}

}  // namespace
