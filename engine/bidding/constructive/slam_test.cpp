/*
 * Checks how the Slam chart picks a call and how it explains one, on auctions, hands and
 * convention cards built case by case. sSlamTable sets up a situation from the plain slam card,
 * the case's own settings and a tShown callback that writes what the two partners have shown. From
 * there mChoose goes through the chart list, mHandOver enters the Slam walk directly, and mIntro
 * stops after the introduction. Choices are compared as the final call and a path, the string of y
 * and n answers met on the way. Explanations are compared by type, convention, alert and
 * alternatives, and where a hand is given they must also admit it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/play_out.h"
#include "engine/model/clock.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

using sCall = sTestCall;
using tSetting = tTestSetting;
using tShown = tTestShown;

// Every slam convention off and standard Blackwood, so that each case turns on only what it names.
const std::vector<tSetting> kPlainSlamCard = {
    {GSF_CONVENTION, IS_OFF},        {VOLUNTARY_CONVENTION, IS_OFF},   {CUEBIDS_CONVENTION, IS_OFF},
    {CAB_CONVENTION, IS_OFF},        {BLACKWOOD_TYPE, STANDARD_BLACKWOOD}, {KING_ASK, STANDARD_KING_ASK},
    {MATHE_CONVENTION, IS_OFF},      {WOLFF_RELAY_BIDS, IS_OFF},
};

// Partner agrees the suit with at least partnerMin cards and the total
// points given; the player has shown ownMin cards in it.
tShown Fit(int suit, int partnerMin, int ownMin, sRange partnerTP = {12, 21})
{
    // The captures are copies because the callback is stored in a test case and runs after Fit has
    // returned.
    return [=](sSituationTable& t, ePlayer player, ePlayer partner) {
        t.m_meanings[partner].m_length[suit] = {partnerMin, 13};
        t.m_meanings[partner].m_bestFit = static_cast<eSuit>(suit);
        t.m_meanings[partner].m_TP = partnerTP;
        // High-card points start one below the total points and never below zero: the default 12
        // to 21 gives 11 to 21.
        t.m_meanings[partner].m_HCP = {std::max(0, partnerTP.m_min - 1), partnerTP.m_max};
        // This is the length the player's calls have shown, not the cards in the hand. A case can
        // hold four hearts and still have 0 shown here.
        t.m_meanings[player].m_length[suit] = {ownMin, 13};
    };
}

// Fit() plus further settings of partner's meaning.
tShown FitAnd(tShown fit, std::function<void(CMeaning&)> partner)
{
    // Both callbacks are captured by value, so FitAnd can wrap a temporary Fit, and its result can
    // be wrapped again, as Aces does.
    return [=](sSituationTable& t, ePlayer player, ePlayer p) {
        // The fit is written first so that the extra callback can add to it or override it.
        fit(t, player, p);
        partner(t.m_meanings[p]);
    };
}

// A test table with every slam convention off unless the case turns it on.
struct sSlamTable : sChartTestTable {
    // A null hand is allowed for cases that only question or explain the auction. The plain card
    // is passed ahead of the case's own settings, which lets a case turn on the single convention
    // it is about.
    sSlamTable(const char* hand, std::vector<sCall> const& calls, std::vector<tSetting> const& card = {},
               tShown const& shown = nullptr)
        : sChartTestTable(hand, calls, kPlainSlamCard, card, shown)
    {
    }

    // Another chart's hand-over to the Slam walk, then the critic.
    std::pair<int, std::string> mHandOver()
    {
        // Going straight to mCompute skips the suitability question. Auctions such as a plain
        // raise, which the Slam chart would not take by itself, can reach the walk only by this
        // road.
        CTestMarks marks;
        std::string path;
        // The walk's own call is kept apart because the critic may still replace it. The true asks
        // for the path to be recorded, and the path describes the walk, not the critic.
        const int call = CSlamComputeSituation(*situation).mCompute(marks, true, path);
        return {CComputeChart::mComputeCritic(*situation, call, marks), path};
    }

    // Runs the introduction alone, so a test can read the facts it derives, such as the trump
    // suit, without a call being chosen. The caller owns the walk; using it as a temporary is fine
    // as long as the field is read within the same statement.
    std::unique_ptr<CSlamComputeSituation> mIntro()
    {
        auto walk = std::make_unique<CSlamComputeSituation>(*situation);
        CTestMarks marks;
        // The view's introduction runs ahead of the walk's own, and both share one set of marks.
        walk->m_view.mInterpIntro(marks);
        walk->mComputeIntro(marks);
        return walk;
    }

};

// The player to act is the one after the last call, so the own calls start at the number of calls
// modulo 4. With six calls they begin at index 2, which makes 4NT the player's own in the first
// case. With four calls the player is index 0 and the same 4NT is partner's, which is not enough.
// An opponent's cue bid at index 1 does not count either.
TEST(SlamChart, SuitableOnceThePartnershipExploresForSlam)
{
    struct {
        const char* what;
        std::vector<sCall> calls;
        bool suitable;
    } const cases[] = {
        {"own earlier Blackwood, partner's answer untyped", {{ONE_SPADE, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS}, {P}},
         true},
        {"own earlier Gerber", {{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {P}, {FOUR_SPADES}, {P}}, true},
        {"partner's Blackwood alone", {{ONE_SPADE, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}}, false},
        {"partner's cue bid alone", {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_CLUBS, 52}, {P}}, true},
        {"own control ask", {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FIVE_CLUBS, 97}, {P}, {FIVE_HEARTS}, {P}},
         true},
        {"partner's slam interest", {{ONE_NOTRUMP, 1}, {P}, {THREE_SPADES, 225}, {P}}, true},
        {"an opponent's cue bid", {{ONE_HEART, 1}, {FOUR_CLUBS, 52}, {FOUR_HEARTS}, {P}}, false},
        {"a plain raise", {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}}, false},
    };
    CTestMarks marks;
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is needed: the cases differ in their calls and call types alone.
        sSlamTable t(nullptr, c.calls);
        EXPECT_EQ(CSlamInterpSituation(*t.situation).mSuitable(marks), c.suitable);
    }
}

TEST(SlamChart, TrumpSuitOfTheIntro)
{
    // Both vectors run from clubs to spades, the reverse of the hand strings, which list spades
    // first. So {0, 0, 4, 3} is four hearts and three spades.
    auto lengths = [](std::vector<int> partner, std::vector<int> own) {
        return [=](sSituationTable& t, ePlayer player, ePlayer p) {
            for (int s = CLUBS; s <= SPADES; ++s) {
                t.m_meanings[p].m_length[s] = {partner[s], 13};
                t.m_meanings[player].m_length[s] = {own[s], 13};
            }
        };
    };
    // Four calls make the player the 1H opener. The auction stays the same throughout, so the
    // result turns on the shown lengths and the hand.
    const std::vector<sCall> auction = {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}};
    struct {
        const char* what;
        const char* hand;
        tShown shown;
        eSuit trumps;
    } const cases[] = {
        {"no eight-card fit", "K432.K32.Q32.A32", lengths({0, 0, 4, 3}, {0, 0, 0, 0}), NO_SUIT},
        {"both majors shown nine: spades", "KQ432.KQ432.A2.2", lengths({0, 0, 4, 4}, {0, 0, 5, 5}), SPADES},
        {"both majors nine with the own cards: hearts", "KQ432.KQ432.A2.2", lengths({0, 0, 4, 4}, {0, 0, 0, 0}),
         HEARTS},
        {"4-4 and 5-3 eight-card major fits: the 4-4", "KQ32.KQ432.A2.32", lengths({0, 0, 3, 4}, {0, 0, 0, 0}),
         SPADES},
        {"a longer minor fit of the same rank", "2.32.KQ432.KQ432", lengths({4, 3, 0, 0}, {0, 0, 0, 0}), CLUBS},
    };
    // The fit adds partner's shown minimum to the player's cards. In the first case that is 4 + 3
    // spades and 3 + 4 hearts, seven each, so no suit. In the last it is 5 + 4 clubs against 5 + 3
    // diamonds, and the nine clubs win. The two nine-nine cases share a hand and differ only in
    // whether the own five-card suits have been shown.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(c.hand, auction, {}, c.shown);
        EXPECT_EQ(t.mIntro()->m_trumpSuit, c.trumps);
    }
}

TEST(SlamChart, UncontrolledSuitOfTheIntro)
{
    // The player opened 1S and the left-hand opponent overcalled 2H, so hearts is the suit the
    // opponents are likely to lead and the first to be checked for a control.
    const std::vector<sCall> overcalled = {{ONE_SPADE, 1}, {TWO_HEARTS}, {FOUR_SPADES, 3}, {P}};
    auto controls = [](std::vector<eKnowledge> partnerFirst, eSuit agreed) {
        return [=](sSituationTable& t, ePlayer, ePlayer p) {
            // All four suits are written, in the order clubs to spades. The own hand is null here,
            // so the controls come from partner's meaning.
            for (int s = CLUBS; s <= SPADES; ++s) t.m_meanings[p].m_firstRoundControl[s] = partnerFirst[s];
            t.m_meanings[p].m_bestFit = agreed;
        };
    };
    // An unknown control is enough to leave a suit uncontrolled; no denial is needed. With {Y, U,
    // Y, U} and spades agreed, diamonds and spades are open, and trumps give way to diamonds.
    const eKnowledge Y = KNOWLEDGE_YES, U = KNOWLEDGE_UNKNOWN;
    struct {
        const char* what;
        std::vector<sCall> calls;
        tShown shown;
        eSuit uncontrolled;
    } const cases[] = {
        {"the opponents' suit without a control", overcalled, controls({Y, Y, U, Y}, SPADES), HEARTS},
        {"the opponents' suit controlled: the one suit left", overcalled, controls({Y, U, Y, U}, SPADES), DIAMONDS},
        {"two left, one of them trumps: the other", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}, {P}},
         controls({Y, U, Y, U}, SPADES), DIAMONDS},
        {"every suit controlled: trumps", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}, {P}}, controls({Y, Y, Y, Y}, SPADES),
         SPADES},
        {"every suit controlled, nothing agreed", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}, {P}},
         controls({Y, Y, Y, Y}, NO_SUIT), NO_SUIT},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(nullptr, c.calls, {}, c.shown);
        CSlamInterpSituation view(*t.situation);
        CTestMarks marks;
        // Just the view's introduction is run: m_uncontrolledSuit is a fact of the auction and
        // needs no compute walk.
        view.mInterpIntro(marks);
        EXPECT_EQ(view.m_uncontrolledSuit, c.uncontrolled);
    }
}

using sWalk = sTestWalk;

// Through the chart list (the Slam chart must take the auction) and the critic.
void ExpectChosen(std::vector<sWalk> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for each case keeps one case's card and meanings out of the next.
        sSlamTable t(c.hand, c.calls, c.card, c.shown);
        auto [call, chart, path] = t.mChoose();
        // The chart name is checked first: if another chart took the auction, the call could match
        // by chance. These are EXPECT checks, so call and path are still reported after a
        // mismatch.
        EXPECT_EQ(chart, "Slam");
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(path, c.path);
    }
}

// Through another chart's hand-over and the critic.
void ExpectHandedOver(std::vector<sWalk> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(c.hand, c.calls, c.card, c.shown);
        // There is no chart name to compare here, since the walk is entered without asking the
        // chart list.
        auto [call, path] = t.mHandOver();
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(path, c.path);
    }
}

// Ten calls put the player at indices 2 and 6, with 3S and 4D. Partner opened 1S, cue bid 4C and
// signed off in 5S, and the right-hand opponent's double is the last call.
const std::vector<sCall> kSpadeCuebids = {{ONE_SPADE, 1}, {P},  {THREE_SPADES, 3}, {P}, {FOUR_CLUBS, 52},
                                          {P},            {FOUR_DIAMONDS, 52}, {P}, {FIVE_SPADES}, {X}};

// Covers the decisions the walk can reach before it looks at cue bids. Their paths are short, and
// the case that declines the grand slam force shows its longer way on to Blackwood.
TEST(SlamCompute, PlacementBeforeCuebids)
{
    const tSetting gsf = {GSF_CONVENTION, IS_ON}, voluntary = {VOLUNTARY_CONVENTION, IS_ON};
    // The four spades in hand and partner's five make the nine trumps. The path ends at the second
    // answer, before any slam question is weighed.
    ExpectChosen({
        {"their double of the partnership's 5S with nine trumps: pass", "KQ32.A32.K32.432", kSpadeCuebids, {},
         Fit(SPADES, 5, 4), P, "ny"},
    });
    // In the grand slam force case the hand counts 24 high-card points, and partner's minimum of
    // 13 brings the sum to 37. The club case has the same convention on, but its hand already
    // holds the ace and king of trumps that the force would ask about, so the walk goes on to 4NT.
    ExpectHandedOver({
        {"voluntary 5S: all controlled but their hearts", "AKQ32.32.A2.AK32",
         {{ONE_SPADE, 1}, {TWO_HEARTS}, {FOUR_SPADES, 3}, {P}}, {voluntary}, Fit(SPADES, 4, 5), FIVE_SPADES,
         "nnnnnny"},
        {"grand slam force: every side suit controlled, 37 points", "A2.AQ432.AK2.AK2",
         {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}}, {gsf}, Fit(HEARTS, 4, 5, {13, 21}), FIVE_NOTRUMPS, "nnnnny"},
        {"no grand slam force with ace and king of clubs agreed", "A2.A2.AK2.AK5432",
         {{ONE_CLUB, 1}, {P}, {THREE_CLUBS, 3}, {P}}, {gsf}, Fit(CLUBS, 4, 5, {13, 21}), FOUR_NOTRUMPS,
         "nnnnnnnnnnnny"},
    });
}

TEST(SlamCompute, KnowBestSignsOffWithTwoQuickLosers)
{
    // Partner has denied both controls in diamonds, where the player holds
    // two small cards: with no judgement the sign-off in the trump suit (a
    // pass when partner bid it last), or
    // a double once the opponents have outbid its five level.
    const tShown deniedDiamonds = FitAnd(Fit(SPADES, 4, 5), [](CMeaning& m) {
        // Both rounds have to be written as denied. An untouched control reads as unknown, which
        // is not the same answer.
        m.m_firstRoundControl[DIAMONDS] = KNOWLEDGE_NO;
        m.m_secondRoundControl[DIAMONDS] = KNOWLEDGE_NO;
    });
    // Hand and meaning are the same in the three cases and so is the path. Only the right-hand
    // opponent's last call changes, so the differing calls come from placing the contract after
    // the same decision.
    ExpectHandedOver({
        {"partner's 3S: pass", "AKQ32.AK2.32.KQ2", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}}, {}, deniedDiamonds,
         P, "nnnny"},
        {"their 4D: 4S", "AKQ32.AK2.32.KQ2", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {FOUR_DIAMONDS}}, {},
         deniedDiamonds, FOUR_SPADES, "nnnny"},
        {"their 6D: double", "AKQ32.AK2.32.KQ2", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {SIX_DIAMONDS}}, {},
         deniedDiamonds, X, "nnnny"},
    });
}

TEST(SlamCompute, Cuebids)
{
    const tSetting cuebids = {CUEBIDS_CONVENTION, IS_ON};
    // Partner opened spades here, so the fit is five opposite four. For the diamond ace below the
    // player opened hearts, which turns the lengths round.
    const tShown partnersClubAce =
        FitAnd(Fit(SPADES, 5, 4), [](CMeaning& m) { m.m_firstRoundControl[CLUBS] = KNOWLEDGE_YES; });
    const tShown partnersDiamondAce =
        FitAnd(Fit(HEARTS, 4, 5), [](CMeaning& m) { m.m_firstRoundControl[DIAMONDS] = KNOWLEDGE_YES; });
    // A first cue bid follows a plain raise, so these cases have to be handed over. In the club
    // case the hand has two aces, the number an ace ask needs when clubs are agreed.
    ExpectHandedOver({
        {"club ace the only control: 4C", "QJT32.QJ2.QJ2.A2", {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}},
         {cuebids}, Fit(SPADES, 4, 5), FOUR_CLUBS, "nnnnnnnnny"},
        {"clubs agreed: no cue bid below 3S, Blackwood", "A2.A32.KQ2.KQJ32", {{ONE_CLUB, 1}, {P}, {THREE_CLUBS, 3}, {P}},
         {cuebids}, Fit(CLUBS, 4, 5, {10, 12}), FOUR_NOTRUMPS, "nnnnnnnnnnnny"},
    });
    // The typed cue bid already in the auction is what lets the Slam chart take these cases by
    // itself. In the second case the player made the 4C bid, and only spades are left without a
    // control, so the walk returns to the trump suit at 4H.
    ExpectChosen({
        {"partner cue bid clubs: the diamond ace next", "KQ32.Q32.A32.432",
         {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}, {FOUR_CLUBS, 52}, {P}}, {cuebids}, partnersClubAce,
         FOUR_DIAMONDS, "nnnnnnnnyyn"},
        {"nothing to show in spades: 4H", "432.AKQ32.K2.A32",
         {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_CLUBS, 52}, {P}, {FOUR_DIAMONDS, 52}, {P}}, {cuebids},
         partnersDiamondAce, FOUR_HEARTS, "nnnnnnnnyny"},
    });
}

TEST(SlamCompute, CuebidWithoutAnAgreedSuitBidsTheFirstControl)
{
    // A cue bid has been made but partner's meaning agrees no suit: the next
    // cue bid is the cheapest bid of the first suit with a control to show
    // (it used to read the agreed suit's entry and fail).
    const tShown noFit = [](sSituationTable& t, ePlayer, ePlayer p) {
        // No best fit and no lengths are written, so the walk has partner's club control to work
        // with and no trump suit.
        t.m_meanings[p].m_firstRoundControl[CLUBS] = KNOWLEDGE_YES;
    };
    // Partner's 4C is the last bid. The diamond ace can be shown at once with 4D. The second hand
    // has no ace or king, so nothing is left to show and the cheapest notrump over 4C is 4NT.
    ExpectChosen({
        {"the diamond ace", "32.KQJ32.A32.K32", {{ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {FOUR_CLUBS, 52}, {P}},
         {{CUEBIDS_CONVENTION, IS_ON}}, noFit, FOUR_DIAMONDS, "nnnnnnnnynnyn"},
        {"no control left: the cheapest notrump", "32.QJT32.Q32.Q32",
         {{ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2}, {P}, {FOUR_CLUBS, 52}, {P}}, {{CUEBIDS_CONVENTION, IS_ON}}, noFit,
         FOUR_NOTRUMPS, "nnnnnnnnynnn"},
    });
}

// Standard Blackwood after 1H - 4NT - 5x, and Gerber after 1NT - 4C - 4x.
const std::vector<sCall> kHeartBlackwood = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_DIAMONDS}, {P}};
// In both auctions the player is the asker at index 2 and partner's answer carries no type. The
// answer is the same call in every case; the number of aces is written into partner's meaning
// instead, and that is what the walk reads.
const std::vector<sCall> kGerber = {{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {P}, {FOUR_SPADES}, {P}};

// Equal ends make the count exact, as if the answer had been fully understood.
tShown Aces(tShown fit, int aces) { return FitAnd(fit, [=](CMeaning& m) { m.m_aces = {aces, aces}; }); }

TEST(SlamCompute, AceAsksStandard)
{
    // No suit is agreed and each suit has two to five cards, so the contract after Gerber heads
    // for notrump.
    const tShown balanced = [](sSituationTable& t, ePlayer, ePlayer p) {
        t.m_meanings[p].m_TP = {15, 17};
        t.m_meanings[p].m_HCP = {15, 17};
        for (int s = CLUBS; s <= SPADES; ++s) t.m_meanings[p].m_length[s] = {2, 5};
    };
    auto gerber = [&](int aces) { return FitAnd(balanced, [=](CMeaning& m) { m.m_aces = {aces, aces}; }); };
    // The walk adds the own aces to partner's. In hearts, 3 + 1 leaves none out, 2 + 1 leaves one
    // out and still bids six, and 1 + 1 signs off in 5H. The Gerber hand holds two aces, so
    // partner's 2, 1 and 0 give four, three and two. With two out it goes to five of its longest
    // suit, and spades come before the equally long diamonds.
    ExpectChosen({
        {"three aces and partner's one: all there, no grand", "A32.KQJ32.A2.AQ2", kHeartBlackwood, {},
         Aces(Fit(HEARTS, 5, 5), 1), SIX_HEARTS, "nnnnnnnnnnynyn"},
        {"two aces and partner's one: six", "A32.KQJ32.A2.KQ2", kHeartBlackwood, {}, Aces(Fit(HEARTS, 5, 5), 1),
         SIX_HEARTS, "nnnnnnnnnnynny"},
        {"two aces missing: sign off", "K32.KQJ32.A2.KQ2", kHeartBlackwood, {}, Aces(Fit(HEARTS, 5, 5), 1),
         FIVE_HEARTS, "nnnnnnnnnnynnn"},
        {"Gerber, all four aces: six", "KQ32.AQ2.KQ32.A2", kGerber, {}, gerber(2), SIX_NOTRUMPS, "nnyyyn"},
        {"Gerber, one missing: six", "KQ32.AQ2.KQ32.A2", kGerber, {}, gerber(1), SIX_NOTRUMPS, "nnyyny"},
        {"Gerber, two missing: five of the longest", "KQ32.AQ2.KQ32.A2", kGerber, {}, gerber(0), FIVE_SPADES,
         "nnyynn"},
    });
}

TEST(SlamCompute, KeycardAnswersAndKingAsk)
{
    // Hearts agreed; the player holds two aces and the trump king (three keycards).
    const std::vector<tSetting> rkc = {{BLACKWOOD_TYPE, RKC1430_BLACKWOOD}};
    // The 5S answer is above 5H. That is why the case with two keycards out still ends in six: no
    // sign-off at the five level is left.
    const std::vector<sCall> answered = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_SPADES}, {P}};
    // The default of -1 for kings leaves that field unwritten, for the cases where the king ask
    // has not been made.
    auto keycards = [](int n, sRange partnerTP = {12, 21}, int kings = -1) {
        return FitAnd(Fit(HEARTS, 5, 5, partnerTP), [=](CMeaning& m) {
            m.m_keycards = {n, n};
            if (kings >= 0) m.m_kings = {kings, kings};
        });
    };
    // Here the player has also asked for kings with 5NT at index 6, and partner has answered 6D.
    const std::vector<sCall> kingsAnswered = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_SPADES},
                                              {P},            {FIVE_NOTRUMPS, 149}, {P}, {SIX_DIAMONDS}, {P}};
    // Three own keycards and partner's 2, 1 or 0 make five, four or three. Raising partner's
    // minimum from 12 to 18 points is what lets the walk go past six and ask for kings. The later
    // hand holds the kings of hearts and clubs, so partner's two complete the four and one leaves
    // a king out.
    ExpectChosen({
        {"five keycards, no grand: six", "A32.KQJ32.A2.Q32", answered, rkc, keycards(2), SIX_HEARTS,
         "nnnnnnnnnnyyyn"},
        {"one missing: six", "A32.KQJ32.A2.Q32", answered, rkc, keycards(1), SIX_HEARTS, "nnnnnnnnnnyyny"},
        {"two missing: five is passed, six", "A32.KQJ32.A2.Q32", answered, rkc, keycards(0), SIX_HEARTS,
         "nnnnnnnnnnyynn"},
        {"all keycards and values: ask for kings", "A32.KQJ32.A2.K32", answered, rkc, keycards(2, {18, 21}),
         FIVE_NOTRUMPS, "nnnnnnnnnnyyyynn"},
        {"kings: all four, seven", "A32.KQJ32.A2.K32", kingsAnswered, rkc, keycards(2, {18, 21}, 2), SEVEN_HEARTS,
         "nnnnnnnnnnyyyyyy"},
        {"kings: one missing, six", "A32.KQJ32.A2.K32", kingsAnswered, rkc, keycards(2, {18, 21}, 1), SIX_HEARTS,
         "nnnnnnnnnnyyyyyn"},
    });
}

TEST(SlamCompute, AskNotPossible)
{
    // The player bid Stayman and has shown no hearts, hence the own minimum of 0. The hand's 22
    // high-card points and partner's 15 make 37, enough to go on by notrump when the ask is gone.
    ExpectHandedOver({
        // Over their 4D, 4C (Gerber after Stayman) is gone: 4NT with the values.
        {"Gerber out of reach", "AKQ2.KQ32.A2.A32", {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}, {P}, {TWO_HEARTS}, {FOUR_DIAMONDS}},
         {}, Fit(HEARTS, 4, 0, {15, 17}), FOUR_NOTRUMPS, "nnyny"},
    });
}

TEST(SlamCompute, AceAskWithAMinorAgreedNeedsASignOffBelowSix)
{
    // Over a minor, the answers above five of it leave six as the only
    // sign-off: clubs need two aces of the asker (5D shows one), diamonds one
    // (5H shows two). Without them the hand places the contract: five of the
    // minor, or six on the values.
    const auto raised = [](eSuit suit) {
        // The player is the one who responded 1H, and partner has opened and jump rebid the minor.
        // BID builds both bids from the suit, so the auction serves clubs and diamonds alike.
        return std::vector<sCall>{{BID(1, suit), 1}, {P}, {ONE_HEART, 2}, {P}, {BID(3, suit), 8}, {P}};
    };
    // With clubs agreed, an asker with one ace who hears 5D knows of two aces in all and is
    // already past 5C. With two aces the same answer makes three, and six is playable. The first
    // two cases take the same path but hold 12 and 17 high-card points, so the choice of five or
    // six comes after the last recorded answer.
    ExpectHandedOver({
        {"clubs, one ace: five clubs", "9.KJT8.AK92.J983", raised(CLUBS), {}, Fit(CLUBS, 6, 4, {18, 19}), FIVE_CLUBS,
         "nnnnnnnnnnnnn"},
        {"clubs, one ace, the values for six: six clubs", "K.KQJ8.AK92.J983", raised(CLUBS), {},
         Fit(CLUBS, 6, 4, {18, 19}), SIX_CLUBS, "nnnnnnnnnnnnn"},
        {"clubs, two aces: ask", "9.AJT8.AK92.J983", raised(CLUBS), {}, Fit(CLUBS, 6, 4, {18, 19}), FOUR_NOTRUMPS,
         "nnnnnnnnnnnny"},
        {"diamonds, no ace: five diamonds", "9.KJT8.Q932.KJ98", raised(DIAMONDS), {}, Fit(DIAMONDS, 6, 4, {18, 19}),
         FIVE_DIAMONDS, "nnnnnnnnnnnnn"},
        {"diamonds, one ace: ask", "9.AJT8.Q932.KJ98", raised(DIAMONDS), {}, Fit(DIAMONDS, 6, 4, {18, 19}),
         FOUR_NOTRUMPS, "nnnnnnnnnnnny"},
    });
}

// A clock that stands still makes the difference between two readings zero, so nothing timed in
// the judging depends on the speed of the machine.
int64_t StoppedClock() { return 1000; }

// Every heart contract takes the same number of tricks on every sampled
// deal, other strains one fewer.
struct CFixedTricks : CPlayOut {
    int m_tricks;
    // Counts the calls made to this judge, so that the test can tell whether it was asked.
    int m_playOuts = 0;
    explicit CFixedTricks(int tricks) : m_tricks(tricks) {}
    int mPlayOut(tHand const*, ePlayer const&, int const& call, eContractDoubling const&, sCard const&,
                 CThreadCommunicator&) override
    {
        ++m_playOuts;
        // The strain is the call modulo 16, so 6H and 7H get the same number of tricks. With 13
        // set, hearts take 13 and other strains 12. The deal and the lead play no part.
        return call % 16 == HEARTS ? m_tricks : m_tricks - 1;
    }
};

TEST(SlamCompute, JudgedGrandSlam)
{
    // At bidding level 0 the rules decide (six, as above); with a judge that
    // makes every grand slam the king ask follows, and with twelve tricks
    // the small slam stays.
    SetClockSourceForThisThread(&StoppedClock);
    struct {
        int tricks;
        int call;
        const char* path;
    } const cases[] = {{13, FIVE_NOTRUMPS, "nnnnnnnnnnynyynn"}, {12, SIX_HEARTS, "nnnnnnnnnnynyn"}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.tricks);
        sSlamTable t("A32.KQJ32.A2.AQ2", kHeartBlackwood, {}, Aces(Fit(HEARTS, 5, 5), 1));
        // The level has to be raised before mChoose runs, because it is what lets the walk consult
        // the judge.
        t.table.m_profiles[NORTH_SOUTH].m_playingLevel.m_biddingLevel = 1;
        CFixedTricks playOut(c.tricks);
        // The situation is given a plain pointer, so playOut has to live until mChoose has
        // returned.
        t.situation->m_playOut = &playOut;
        auto [call, chart, path] = t.mChoose();
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(path, c.path);
        // With twelve tricks the call and path are the same as the rules give without a judge.
        // Only this count shows that the judge was really consulted.
        EXPECT_GT(playOut.m_playOuts, 0);
    }
    // The clock source belongs to the thread and would stay stopped for later tests. The loop uses
    // EXPECT, which does not leave the function, so this line is reached even after a mismatch.
    SetClockSourceForThisThread(nullptr);
}

// ---------------------------------------------------------------------------
// Explanations

TEST(SlamExplain, AsksAndAnswers)
{
    // The four-call auctions make the player the opener, with partner's raise or slam interest to
    // follow up. The six-call ones make the player the asker who has just heard the answer.
    const std::vector<sCall> heartRaise = {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}};
    const std::vector<sCall> slamInterest = {{ONE_NOTRUMP, 1}, {P}, {THREE_SPADES, 225}, {P}};
    const std::vector<sCall> ownBlackwood = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_CLUBS}, {P}};
    const std::vector<sCall> ownGerber = {{ONE_NOTRUMP, 1}, {P}, {FOUR_CLUBS, 16}, {P}, {FOUR_HEARTS}, {P}};
    const tShown hearts = Fit(HEARTS, 4, 5);
    struct {
        const char* what;
        std::vector<sCall> calls;
        std::vector<tSetting> card;
        tShown shown;
        int call;
        // Both are compared as the raw codes, with 0 for no convention. The two king asks share
        // type 149, and the card's king ask setting decides between conventions 182 and 181.
        int type, convention;
        bool alert;
    } const cases[] = {
        {"Blackwood after slam interest", slamInterest, {}, nullptr, FOUR_NOTRUMPS, 14, 27, true},
        {"Gerber", slamInterest, {}, nullptr, FOUR_CLUBS, 16, 16, true},
        {"Gerber's king ask", ownGerber, {}, nullptr, FIVE_CLUBS, 16, 16, true},
        {"4NT after Gerber: natural", ownGerber, {}, nullptr, FOUR_NOTRUMPS, 8, 0, false},
        {"keycard queen ask", ownBlackwood, {{BLACKWOOD_TYPE, RKC_BLACKWOOD}}, hearts, FIVE_DIAMONDS, 104, 0, true},
        {"king ask, specific", ownBlackwood, {{KING_ASK, SPECIFIC_KING_ASK}}, hearts, FIVE_NOTRUMPS, 149, 182, true},
        {"king ask, Blackwood for kings", ownBlackwood, {}, hearts, FIVE_NOTRUMPS, 149, 181, true},
        {"grand slam force", heartRaise, {{GSF_CONVENTION, IS_ON}}, hearts, FIVE_NOTRUMPS, 18, 89, true},
        {"control ask", heartRaise, {{CAB_CONVENTION, IS_ON}}, hearts, FIVE_CLUBS, 97, 124, true},
        {"first cue bid", heartRaise, {{CUEBIDS_CONVENTION, IS_ON}}, hearts, THREE_SPADES, 52, 66, true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(nullptr, c.calls, c.card, c.shown);
        // The table has no hand, so the explanation can rest on nothing but the auction, the card
        // and the meanings shown.
        const CCallInfo info = t.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_EQ(info.m_alert, c.alert);
        EXPECT_EQ(info.m_alternatives.size(), 1u);
    }
}

TEST(SlamExplain, ConstrOnesBlackwoodHandedOver)
{
    // Constr1 hands its 4NT after 1S - 3S to the Slam explanation: Blackwood,
    // 32 points less partner's minimum.
    sSlamTable t(nullptr, {{ONE_SPADE, 1}, {P}, {THREE_SPADES, 3}, {P}}, {},
                 [](sSituationTable& table, ePlayer, ePlayer partner) { table.m_meanings[partner].m_TP = {10, 12}; });
    CTestMarks marks;
    // The Constr1 view is asked directly, so the result shows its own hand-over and not the chart
    // list's choice.
    const CCallInfo info = CConstr1InterpSituation(*t.situation).mInterpret(FOUR_NOTRUMPS, marks);
    EXPECT_EQ(info.m_type, 14);
    EXPECT_EQ(info.m_convention, 27);
    EXPECT_TRUE(info.m_alert);
    // ASSERT is needed because the next check indexes the alternatives.
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    // Partner's minimum is 10 here, so 32 - 10 = 22.
    EXPECT_EQ(info.m_alternatives[0].m_TP.m_min, 22);
}

TEST(SlamExplain, CuebidControlsAndDenials)
{
    const std::vector<tSetting> cuebids = {{CUEBIDS_CONVENTION, IS_ON}};
    const eKnowledge Y = KNOWLEDGE_YES, N = KNOWLEDGE_NO, U = KNOWLEDGE_UNKNOWN;
    const std::vector<sCall> heartRaise = {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}};
    // The player raised to 3H and partner cue bid 4C, so the next cue bid is the player's and
    // clubs are already accounted for.
    const std::vector<sCall> afterCue = {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FOUR_CLUBS, 52}, {P}};
    const tShown partnerShowedClubs =
        FitAnd(Fit(HEARTS, 5, 4), [](CMeaning& m) { m.m_firstRoundControl[CLUBS] = KNOWLEDGE_YES; });
    struct {
        const char* what;
        std::vector<sCall> calls;
        tShown shown;
        int call;
        int type;
        // Expected first and second round controls, from clubs to spades. Unknown means that the
        // call says nothing about the suit, so a denial too many fails the test just as a missing
        // one does.
        std::vector<eKnowledge> first, second;
    } const cases[] = {
        {"4D first: bypasses the spade and club aces", heartRaise, Fit(HEARTS, 4, 5), FOUR_DIAMONDS, 52, {N, Y, U, N},
         {U, U, U, U}},
        {"3S first: nothing bypassed", heartRaise, Fit(HEARTS, 4, 5), THREE_SPADES, 52, {U, U, U, Y}, {U, U, U, U}},
        {"further 4D", afterCue, partnerShowedClubs, FOUR_DIAMONDS, 52, {U, Y, U, U}, {U, U, U, U}},
        {"4NT after cue bids: the trump ace, bypassing diamonds and spades", afterCue, partnerShowedClubs,
         FOUR_NOTRUMPS, 52, {U, N, Y, N}, {U, U, U, U}},
        {"4H during cue bids denies diamonds and spades", afterCue, partnerShowedClubs, FOUR_HEARTS, 0, {U, N, U, N},
         {U, U, U, U}},
    };
    // A cue bid denies the side suits that could have been shown more cheaply. Over 3H, 4D passes
    // by both 3S and 4C, while 3S is the first step and denies nothing. After partner's 4C the
    // club entry stays unknown, since partner has shown that control. The 4H bid has type 0 and is
    // no cue bid, yet it carries denials.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(nullptr, c.calls, cuebids, c.shown);
        const CCallInfo info = t.mExplain(c.call);
        EXPECT_EQ(info.m_type, c.type);
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        for (int s = CLUBS; s <= SPADES; ++s) {
            EXPECT_EQ(info.m_alternatives[0].m_firstRoundControl[s], c.first[s]) << "suit " << s;
            EXPECT_EQ(info.m_alternatives[0].m_secondRoundControl[s], c.second[s]) << "suit " << s;
        }
    }
}

TEST(SlamExplain, HandOversAndSlamsInANewSuit)
{
    // The answer to partner's grand slam force is the conventional
    // continuations' to explain: seven shows two of the three top trumps.
    // A jump to six of a suit nobody has bid shows a long suit.
    const std::vector<sCall> afterForce = {{ONE_HEART, 1}, {P}, {THREE_HEARTS, 3}, {P}, {FIVE_NOTRUMPS, 18}, {P}};
    sSlamTable force(nullptr, afterForce, {{GSF_CONVENTION, IS_ON}}, Fit(HEARTS, 4, 5));
    CTestMarks marks;
    // The Slam view is asked directly, so its passing on of the question is what gets tested.
    const CCallInfo answer = CSlamInterpSituation(*force.situation).mInterpret(SEVEN_HEARTS, marks);
    EXPECT_EQ(answer.m_type, 19);
    EXPECT_EQ(answer.m_convention, 69);
    ASSERT_EQ(answer.m_alternatives.size(), 1u);
    EXPECT_EQ(answer.m_alternatives[0].m_twoOfTopThreeTrumps, KNOWLEDGE_YES);

    const std::vector<sCall> ownBlackwood = {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_DIAMONDS}, {P}};
    sSlamTable six(nullptr, ownBlackwood, {}, Fit(HEARTS, 4, 5));
    CCallInfo clubs = six.mExplain(SIX_CLUBS);
    ASSERT_EQ(clubs.m_alternatives.size(), 1u);
    EXPECT_TRUE(clubs.m_alternatives[0].m_strainShown[CLUBS]);
    // Nobody has bid clubs in this auction, so the length cannot lean on a fit and has to be long
    // in itself.
    EXPECT_EQ(clubs.m_alternatives[0].m_length[CLUBS].m_min, 7);
    // Six of partner's suit shows the fit, at least the cards shown before;
    // a pass leaves no meaning of its own.
    CSlamInterpSituation view(*six.situation);
    const CCallInfo hearts = view.mInterpret(SIX_HEARTS, marks);
    ASSERT_EQ(hearts.m_alternatives.size(), 1u);
    EXPECT_TRUE(hearts.m_alternatives[0].m_strainShown[HEARTS]);
    // Eight cards less partner's four would need four, but the player has already shown five, and
    // the larger number stands.
    EXPECT_EQ(hearts.m_alternatives[0].m_length[HEARTS].m_min, 5);
    EXPECT_TRUE(view.mInterpret(P, marks).m_alternatives.empty());
}

TEST(SlamExplain, ContractPlacedInPartnersSuitHoldsTheHandThatPlacesIt)
{
    // After the own Blackwood the slam or the sign-off goes to the suit of
    // eight cards: four hearts opposite partner's five, none shown before.
    const tShown fiveOpposite = Aces(Fit(HEARTS, 5, 0), 1);
    const struct {
        const char* what;
        const char* hand;
        int call;
    } cases[] = {
        {"one ace missing: six", "A32.KQJ3.A32.KQ2", SIX_HEARTS},
        {"two aces missing: the sign-off", "K32.KQJ3.K32.KQ2", FIVE_HEARTS},
    };
    // Partner's five hearts leave three to make eight, so the explanation promises three although
    // the hand has four. Promising more than the placing needs could exclude hands that make the
    // same bid.
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSlamTable t(c.hand, kHeartBlackwood, {}, fiveOpposite);
        const auto [call, chart, path] = t.mChoose();
        EXPECT_EQ(call, c.call);
        const CCallInfo info = t.mExplain(call);
        EXPECT_TRUE(HoldsTheHand(info, *t.situation));
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        EXPECT_EQ(info.m_alternatives[0].m_length[HEARTS].m_min, 3);
    }

    // An ace ask read with several trump lengths (the minor-fit ask counts
    // the trumps beyond eight): the slam shows only the shortest of them,
    // though the own calls narrowed together left seven diamonds.
    const std::vector<sCall> minorAsk = {{ONE_DIAMOND, 1}, {P}, {FOUR_NOTRUMPS, 14}, {P}, {FIVE_HEARTS}, {P}};
    const tShown sevenNarrowed = [](sSituationTable& t, ePlayer player, ePlayer partner) {
        // Runs the fit at once on the same table: five diamonds with partner and seven shown by
        // the player.
        Fit(DIAMONDS, 5, 7)(t, player, partner);
        CMeaning anyLength, sevenCards;
        anyLength.m_TP = {17, 37};
        sevenCards.m_TP = {13, 37};
        // Call 2 is the player's own 4NT. One reading asks for no diamond length, the other for
        // seven.
        sevenCards.m_length[DIAMONDS] = {7, 13};
        (*t.m_callInfos)[2].m_alternatives = {anyLength, sevenCards};
    };
    // The hand has six diamonds, so an explanation that kept the narrowed seven would not admit
    // it. The shortest reading needs 8 - 5 = 3.
    sSlamTable t("932.Q742.AQ9743.-", minorAsk, {}, sevenNarrowed);
    const CCallInfo six = t.mExplain(SIX_DIAMONDS);
    EXPECT_TRUE(HoldsTheHand(six, *t.situation));
    ASSERT_EQ(six.m_alternatives.size(), 1u);
    EXPECT_EQ(six.m_alternatives[0].m_length[DIAMONDS].m_min, 3);
}

TEST(SlamExplain, NotrumpSlamAfterGerberShowsNotrump)
{
    // Partner's balanced 15-17 answers one ace; the asker places 6NT, which
    // holds his hand and shows notrump (it was explained as nothing).
    const tShown oneAce = [](sSituationTable& t, ePlayer, ePlayer p) {
        // A balanced notrump hand with no agreed suit and exactly one ace. The asker's two aces
        // make three, enough for six.
        t.m_meanings[p].m_TP = {15, 17};
        t.m_meanings[p].m_HCP = {15, 17};
        for (int s = CLUBS; s <= SPADES; ++s) t.m_meanings[p].m_length[s] = {2, 5};
        t.m_meanings[p].m_aces = {1, 1};
    };
    sSlamTable t("KQ32.AQ2.KQ32.A2", kGerber, {}, oneAce);
    const auto [call, chart, path] = t.mChoose();
    // The rest of the test explains this call, so there is no point in going on if another was
    // chosen.
    ASSERT_EQ(call, SIX_NOTRUMPS);
    const CCallInfo info = t.mExplain(call);
    EXPECT_TRUE(HoldsTheHand(info, *t.situation));
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    // The explanation has to name the strain, not just admit the hand.
    EXPECT_TRUE(info.m_alternatives[0].m_strainShown[NOTRUMP]);
}

}  // namespace
