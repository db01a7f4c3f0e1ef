/*
 * Checks the Forced bidding chart from three sides: whether it takes an auction, which call it
 * picks for a hand, and what it says a call means. Each case is a row of data holding an auction,
 * convention settings, what the players have shown and often a hand. sForcedTable turns the row
 * into a situation over a plain convention card. ExpectWalks then asks the Forced chart directly
 * and compares both the call and the yes/no path that led to it. ExpectHeld goes through the whole
 * chart list instead, and checks that the explanation partner hears still fits the hand that made
 * the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/forced.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// Short forms that keep the auctions readable as rows. The lowercase p in the lambdas below is
// something else: the seat of the player's partner.
constexpr int P = PASS;
constexpr int X = DBL;

using sCall = sTestCall;
using tSetting = tTestSetting;
using tShown = tTestShown;

// The conventions the Forced chart reads, off, with weak twos; each case adds what it names.
const std::vector<tSetting> kPlainCard = {
    {TWO_LEVEL_OPENINGS, WEAK_TWOS}, {KOKISH, IS_OFF},  {GSF_CONVENTION, IS_OFF}, {VOLUNTARY_CONVENTION, IS_OFF},
    {CUEBIDS_CONVENTION, IS_OFF},    {CAB_CONVENTION, IS_OFF}, {FOURTH_SUIT_FORCING, NATURAL_MEANING},
};


// A test table with the conventions the Forced chart reads off unless the case turns them on.
struct sForcedTable : sChartTestTable {
    // The hand may be null, for cases that depend on the auction and the card alone. A setting in
    // card takes the place of the same setting in kPlainCard, as when a case turns KOKISH on.
    sForcedTable(const char* hand, std::vector<sCall> const& calls, std::vector<tSetting> const& card = {},
                 tShown const& shown = nullptr)
        : sChartTestTable(hand, calls, kPlainCard, card, shown)
    {
    }

    bool mSuitable()
    {
        // Marks are made afresh in each of these helpers, so nothing noted during one question can
        // colour the answer to the next.
        CTestMarks marks;
        return CChartRegistry::mInstance().m_forced.m_compute.mSuitable(*situation, marks);
    }

    // The Forced walk and the critic.
    std::pair<int, std::string> mWalk()
    {
        // The chart must run before the critic, because the critic takes the call it chose and the
        // marks it left. The call returned is the critic's, while the path is still the chart's
        // own, so a case can expect a call that the path alone would not explain.
        CTestMarks marks;
        std::string path;
        const int call = CChartRegistry::mInstance().m_forced.m_compute.mCompute(*situation, marks, true, path);
        return {CComputeChart::mComputeCritic(*situation, call, marks), path};
    }

    CForcedInterpSituation mView()
    {
        // The call types and flags that the tests read are checked after mInterpIntro has run on
        // the view, so it runs here before the view is handed back.
        CForcedInterpSituation view(*situation);
        CTestMarks marks;
        view.mInterpIntro(marks);
        return view;
    }

    // The Forced chart's own explanation, whichever chart the list would ask.
    CCallInfo mExplain(int call)
    {
        // This method hides the one of the same name in sChartTestTable. A test that wants the
        // explanation found through the chart list has to name the base class, as ExpectHeld does.
        CTestMarks marks;
        return CChartRegistry::mInstance().m_forced.m_interp.mInterpret(*situation, call, marks);
    }
};

// Calls run in turn from the dealer, so entries one, three and five belong to one partnership.
// After the final pass the 2D bidder is to act and the 2C opener is partner. 'F' marks a call as
// forcing and 'G' as game forcing.
const std::vector<sCall> kTwoClubsTwoHearts = {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P},
                                               {TWO_HEARTS, 2, 'F'}, {P}};

// Suitability needs a force that is still alive when the player's turn comes. An opponent's bid
// over partner's 2H lifts it. In the 2S case partner's last bid carries no mark, but the player's
// own earlier 2C was game forcing and game is not yet reached; with 3NT in its place the force is
// spent. The two double cases have the same auction, so only the bidding system separates them.
TEST(ForcedChart, SuitableAfterPartnersForcingCall)
{
    struct {
        const char* what;
        std::vector<sCall> calls;
        eBiddingConventionCardValue system;
        bool suitable;
    } const cases[] = {
        {"2C 2D 2H, forcing", kTwoClubsTwoHearts, SAYC, true},
        {"the same with their 2S over it",
         {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P}, {TWO_HEARTS, 2, 'F'}, {TWO_SPADES}}, SAYC, false},
        {"a non-forcing call", {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {P}, {ONE_NOTRUMP, 8}, {P}}, SAYC, false},
        {"a forcing double", {{ONE_CLUB, 1}, {ONE_HEART}, {X, 26, 'F'}, {P}}, SAYC, false},
        {"a forcing negative double under La Majeure", {{ONE_CLUB, 1}, {ONE_HEART}, {X, 26, 'F'}, {P}}, LA_MAJEURE,
         true},
        {"a game force below partner's 2S", {{ONE_HEART, 1}, {P}, {TWO_CLUBS, 2, 'G'}, {P}, {TWO_SPADES, 2}, {P}}, SAYC,
         true},
        {"the game force does not reach partner's 3NT",
         {{ONE_HEART, 1}, {P}, {TWO_CLUBS, 2, 'G'}, {P}, {THREE_NOTRUMPS, 8}, {P}}, SAYC, false},
        {"partner's Blackwood is answered elsewhere", {{ONE_HEART, 1}, {P}, {FOUR_NOTRUMPS, 14, 'F'}, {P}}, SAYC,
         false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is dealt and nothing is shown: the answer has to come from the auction and the
        // card.
        sForcedTable t(nullptr, c.calls, {{BIDDING_SYSTEM, c.system}});
        EXPECT_EQ(t.mSuitable(), c.suitable);
    }
}

// The intro gives every call a type before any rule looks at it. The type depends on the level as
// well as the suit: over 2D the cheapest heart bid, 2H, differs from 3H, and the cheapest club
// rebid, 3C, differs from 4C.
TEST(ForcedChart, CallTypesOfTheIntro)
{
    // 1H (1S) 2C (P) 2D (P): partner's hearts (two of them preference) and
    // diamonds, the own clubs, their spades.
    const std::vector<sCall> auction = {{ONE_HEART, 1}, {ONE_SPADE}, {TWO_CLUBS, 2, 'G'}, {P}, {TWO_DIAMONDS, 2}, {P}};
    sForcedTable plain(nullptr, auction, {}, PartnerShown({0, 4, 5, 0}));
    CForcedInterpSituation view = plain.mView();
    // Pairs of a call and the type expected for it. With cue bids off, their spades get the same
    // type at the two level and at the five level.
    const std::vector<std::pair<int, int>> expected = {
        {TWO_HEARTS, 4},    {THREE_HEARTS, 3}, {THREE_DIAMONDS, 3}, {THREE_CLUBS, 5}, {FOUR_CLUBS, 6},
        {TWO_SPADES, 9},    {FIVE_SPADES, 9},  {TWO_NOTRUMPS, 8},   {FOUR_NOTRUMPS, 14}, {DBL, 31},
        {SEVEN_NOTRUMPS, 8},
    };
    for (auto [call, type] : expected) EXPECT_EQ(view.m_callTypes[call], type) << call;
    // Partner also bid diamonds, but the field keeps the suit bid first. The 1S overcall is what
    // makes m_oppsSilent false, and the 'G' on the player's own 2C is what makes m_gameForced
    // true.
    EXPECT_EQ(view.m_partnerFirstSuit, HEARTS);
    EXPECT_FALSE(view.m_oppsSilent);
    EXPECT_TRUE(view.m_gameForced);

    // With cue bids and an agreed heart fit, their spade suit's cheapest bid is a cue bid.
    sForcedTable cue(nullptr, {{ONE_HEART, 1}, {ONE_SPADE}, {THREE_HEARTS, 3, 'F'}, {P}}, {{CUEBIDS_CONVENTION, IS_ON}},
                     [](sSituationTable& t, ePlayer player, ePlayer p) {
                         // Partner's five hearts and the player's four make nine, and m_bestFit is
                         // set as well, so the fit counts as agreed.
                         t.m_meanings[p].m_length[HEARTS] = {5, 13};
                         t.m_meanings[p].m_bestFit = HEARTS;
                         t.m_meanings[player].m_length[HEARTS] = {4, 13};
                     });
    CForcedInterpSituation cueView = cue.mView();
    EXPECT_EQ(cueView.m_callTypes[THREE_SPADES], 52);
    // Only the cheapest bid in their suit turns into a cue bid. Over 3H that is 3S, so 4S keeps
    // the type it has without the convention. 4C is the cheapest club bid and becomes a cue bid
    // too.
    EXPECT_EQ(cueView.m_callTypes[FOUR_SPADES], 9);
    EXPECT_EQ(cueView.m_callTypes[FOUR_CLUBS], 52);

    // One unbid minor and silent opponents: the fourth suit.
    sForcedTable fourth(nullptr, {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2, 'F'}, {P}, {ONE_SPADE, 2, 'F'}, {P}});
    // Clubs are the one suit not bid. The type is given even though the plain card sets
    // FOURTH_SUIT_FORCING to its natural meaning.
    EXPECT_EQ(fourth.mView().m_callTypes[TWO_CLUBS], 11);
}

// A fit needs eight cards between the two hands, and the choice between two major fits depends on
// what has been shown. With four and four shown in both majors, spades win. If the player has
// shown nothing, partner's four are added to the cards actually held, and hearts win. With partner
// showing three spades, 3 + 4 = 7 is no fit.
TEST(ForcedChart, FitSuitOfTheIntro)
{
    const std::vector<sCall> auction = {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2, 'F'}, {P}, {TWO_NOTRUMPS, 8, 'F'}, {P}};
    struct {
        const char* what;
        const char* hand;
        tShown shown;
        eSuit fit;
    } const cases[] = {
        {"both majors shown eight: spades", "AK32.Q432.32.432",
         [](sSituationTable& t, ePlayer player, ePlayer p) {
             // PartnerShown returns a function, which is called at once to fill in partner's side.
             // The player's own lengths are added after it.
             PartnerShown({0, 0, 4, 4})(t, player, p);
             t.m_meanings[player].m_length[HEARTS] = {4, 13};
             t.m_meanings[player].m_length[SPADES] = {4, 13};
         },
         SPADES},
        {"both majors eight with the own cards: hearts", "AK32.Q432.32.432", PartnerShown({0, 0, 4, 4}), HEARTS},
        {"an opponent with four hearts: spades", "AK32.Q432.32.432",
         [](sSituationTable& t, ePlayer player, ePlayer p) {
             PartnerShown({0, 0, 4, 4})(t, player, p);
             // This is the seat after the player to act, hence an opponent. Four hearts shown
             // there are enough to move the choice from hearts to spades, with the hand and
             // partner's lengths unchanged.
             t.m_meanings[t.mToAct() == NORTH ? EAST : static_cast<ePlayer>((t.mToAct() + 1) % 4)].m_length[HEARTS] = {
                 4, 13};
         },
         SPADES},
        {"no fit", "AK32.Q432.32.432", PartnerShown({0, 0, 0, 3}), NO_SUIT},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sForcedTable t(c.hand, auction, {}, c.shown);
        CForcedComputeSituation walk(*t.situation);
        CTestMarks marks;
        // The view's intro comes first, since the computing intro builds on it; both share one set
        // of marks, as they would in a real walk.
        walk.m_view.mInterpIntro(marks);
        walk.mComputeIntro(marks);
        EXPECT_EQ(walk.m_fitSuit, c.fit);
    }
}

using sWalk = sTestWalk;

// The path is compared as well as the call because different rules can end in the same bid. These
// checks do not stop the run, so a wrong call is reported together with the path that produced it.
void ExpectWalks(std::vector<sWalk> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sForcedTable t(c.hand, c.calls, c.card, c.shown);
        EXPECT_TRUE(t.mSuitable());
        auto [call, path] = t.mWalk();
        EXPECT_EQ(call, c.call);
        EXPECT_EQ(path, c.path);
    }
}

// Here the path alone does not settle the result: the same "yyy" ends in 4NT, 3H or 4H, depending
// on the hand's strength and aces.
TEST(ForcedCompute, StrongTwoClubsAndKokish)
{
    // Two ranges for the 2C opener are used below. Both start at 22 points, and the weaker cases
    // cap the range at 25.
    const tShown strong = PartnerShown({0, 0, 5, 0}, {22, 37});
    const tSetting kokish = {KOKISH, IS_ON};
    // Partner's five hearts and the player's four give the fit. The 4NT hand has 11 high-card
    // points, so even a minimum opener makes 33 together. The hand with the bare ace has 4 points
    // and takes 3H, while the one with a single jack jumps to 4H. With Kokish on, the first hand
    // bids 2S instead and leaves by the same "yyn" as the hands without a fit.
    ExpectWalks({
        {"heart fit, slam values: 4NT", "K32.K432.K32.Q32", kTwoClubsTwoHearts, {}, strong, FOUR_NOTRUMPS, "yyy"},
        {"heart fit, weak with an ace: 3H", "A32.5432.5432.32", kTwoClubsTwoHearts, {}, PartnerShown({0, 0, 5, 0}, {22, 25}),
         THREE_HEARTS, "yyy"},
        {"heart fit, weak without an ace: 4H", "432.5432.5432.J2", kTwoClubsTwoHearts, {},
         PartnerShown({0, 0, 5, 0}, {22, 25}), FOUR_HEARTS, "yyy"},
        {"heart fit with values: 3H", "K32.Q432.5432.32", kTwoClubsTwoHearts, {}, PartnerShown({0, 0, 5, 0}, {22, 25}),
         THREE_HEARTS, "yyy"},
        {"Kokish: 2S whatever the hand", "K32.K432.K32.Q32", kTwoClubsTwoHearts, {kokish}, strong, TWO_SPADES, "yyn"},
        {"no fit, five spades: 2S", "KJ432.32.5432.32", kTwoClubsTwoHearts, {}, strong, TWO_SPADES, "yyn"},
        {"no fit, balanced: 2NT", "K432.32.Q432.J32", kTwoClubsTwoHearts, {}, strong, TWO_NOTRUMPS, "yyn"},
        {"opener after the relay, six hearts: 3H", "AK.AKQJ32.AK2.32",
         {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P}, {TWO_HEARTS, 2, 'F'}, {P}, {TWO_SPADES, 0, 'F'}, {P}},
         {kokish}, nullptr, THREE_HEARTS, "ynny"},
    });
}

TEST(ForcedCompute, FitRaises)
{
    const std::vector<sCall> gameForce = {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2, 'G'}, {P}, {TWO_HEARTS, 2}, {P},
                                          {THREE_SPADES, 3}, {P}};
    // The 2C bidder is to act and partner has rebid hearts, so 3H is the cheapest raise.
    const std::vector<sCall> forcingRaise = {{ONE_HEART, 1}, {P}, {TWO_CLUBS, 2, 'F'}, {P}, {TWO_HEARTS, 5, 'F'}, {P}};
    // Partner's minimum of 12 is what counts: 14 + 12 = 26 high-card points bids game, 11 + 12 =
    // 23 only invites. The hand with 2 points also bids 3H, and only the path tells it from the
    // invitation. In the last case the path is written as two joined strings, the Forced chart's
    // part and then the Slam chart's, because the walk carries on into that chart.
    ExpectWalks({
        {"major fit, game values: 4H", "K32.K432.AQ2.Q32", forcingRaise, {}, PartnerShown({0, 0, 6, 0}, {12, 18}),
         FOUR_HEARTS, "nnyyn"},
        {"major fit, invitational: 3H", "K32.Q432.AQ2.432", forcingRaise, {}, PartnerShown({0, 0, 6, 0}, {12, 18}),
         THREE_HEARTS, "nnynyy"},
        {"major fit, little: the cheapest heart", "432.Q432.432.432", forcingRaise, {},
         PartnerShown({0, 0, 6, 0}, {12, 14}), THREE_HEARTS, "nnynn"},
        {"partner's spade raise in a game force, 32 points: the Slam chart", "AK32.AK2.KQ2.432", gameForce, {},
         PartnerShown({0, 0, 0, 5}, {14, 18}), FOUR_NOTRUMPS, "nnyyy" "nnnnnnnnnnnny"},
    });
}

TEST(ForcedCompute, NoFit)
{
    // 1D - 1H - 2C: partner's four clubs and five diamonds, the player's hearts.
    const std::vector<sCall> newSuit = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2, 'F'}, {P}, {TWO_CLUBS, 2, 'F'}, {P}};
    // The player's 1H has promised four hearts, so a hand with only four has nothing more to tell
    // in that suit, while six are worth a rebid.
    const tShown shown = [](sSituationTable& t, ePlayer player, ePlayer p) {
        PartnerShown({4, 5, 0, 0}, {12, 18})(t, player, p);
        t.m_meanings[player].m_length[HEARTS] = {4, 13};
    };
    // The path grows as more rules decline, so it also shows their order: five spades are settled
    // early, and four spades without a stopper only after notrump has been turned down. The last
    // two hands differ there, AK32 stopping spades and 5432 not.
    ExpectWalks({
        {"five spades: 2S", "AKJ32.Q432.2.432", newSuit, {}, shown, TWO_SPADES, "nnnnnnyy"},
        {"six hearts: rebid them", "K2.QJ5432.32.K32", newSuit, {}, shown, TWO_HEARTS, "nnnnnnnnynn"},
        {"spades stopped: the cheapest notrump", "AK32.Q432.32.432", newSuit, {}, shown, TWO_NOTRUMPS,
         "nnnnnnnnnny"},
        {"four spades without a stopper: 2S", "5432.AQ32.K2.432", newSuit, {}, shown, TWO_SPADES,
         "nnnnnnnnnnnnyy"},
    });
    // A strong 2S, the negative 2NT and 3S: the last resort bids game in a
    // six-card major, notrump with five.
    const std::vector<sCall> strongTwo = {{TWO_SPADES, 1, 'F'}, {P}, {TWO_NOTRUMPS, 8}, {P}, {THREE_SPADES, 5, 'F'}, {P}};
    // Replaces the weak twos of the plain card, without which the 2S opening would mean something
    // else.
    const std::vector<tSetting> strongTwos = {{TWO_LEVEL_OPENINGS, STRONG_TWOS}};
    const tShown negative = [](sSituationTable& t, ePlayer player, ePlayer p) {
        PartnerShown({0, 0, 0, 6}, {20, 30})(t, player, p);
        // The negative 2NT limits the player to 7 points; both hands below hold 5.
        t.m_meanings[player].m_TP = {0, 7};
    };
    // The two hands are the same but for one card, the two of hearts becoming the two of diamonds.
    // A single spade opposite six makes only seven, so there is no fit in partner's suit, and the
    // heart length decides between 4H and 3NT.
    ExpectWalks({
        {"six hearts: 4H", "9.QJT752.T96.Q65", strongTwo, strongTwos, negative, FOUR_HEARTS, "nnnnnnynnnnnnynnnn"},
        {"five hearts: 3NT", "9.QJT75.T962.Q65", strongTwo, strongTwos, negative, THREE_NOTRUMPS, "nnnnnnynnnny"},
    });
}

TEST(ForcedCompute, MinorFitWithoutAJudgement)
{
    // 1D - 2C (game forcing) - 2D: a ten-card diamond fit and nothing else
    // to bid; at bidding level 0 the judge decides nothing and 28 points
    // choose five diamonds over the three-level raise.
    const std::vector<sCall> auction = {{ONE_DIAMOND, 1}, {P}, {TWO_CLUBS, 2, 'G'}, {P}, {TWO_DIAMONDS, 5}, {P}};
    // Builds the shown function for a given range of partner's points. The range is captured by
    // value because the function is called after this lambda has returned.
    auto shown = [](sRange partnerTP) {
        return [=](sSituationTable& t, ePlayer player, ePlayer p) {
            PartnerShown({0, 6, 0, 0}, partnerTP)(t, player, p);
            t.m_meanings[player].m_length[CLUBS] = {4, 13};
        };
    };
    // Both cases use the same hand with 14 high-card points. Partner's upper limit stays at 18 and
    // only the lower one moves: 14 + 14 = 28 bids five, 14 + 10 = 24 stops at three. The judgement
    // therefore rests on the least partner can hold.
    ExpectWalks({
        {"28 points: 5D", "32.32.KQ32.AKQ32", auction, {}, shown({14, 18}), FIVE_DIAMONDS, "nnnnnnnnnnnnnyyn"},
        {"fewer: 3D", "32.32.KQ32.AKQ32", auction, {}, shown({10, 18}), THREE_DIAMONDS, "nnnnnnnnnnnnnynyy"},
    });
}

// Explanations are asked of the Forced chart itself, with no hand at the table, so they can draw
// only on the auction, the card and what has been shown.
TEST(ForcedExplain, Calls)
{
    const tSetting kokish = {KOKISH, IS_ON};
    // One round further than kTwoClubsTwoHearts: the 2S relay has been made and the 2C opener is
    // to act.
    const std::vector<sCall> relay = {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P}, {TWO_HEARTS, 2, 'F'},
                                      {P},                 {TWO_SPADES, 0, 'F'}, {P}};
    const std::vector<sCall> fourthSuit = {{ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2, 'F'}, {P}, {ONE_SPADE, 2, 'F'}, {P}};
    // Clubs are the unbid suit here, and over 2H they can first be bid at the three level. After
    // fourthSuit, which ends in 1S, 2C is still available.
    const std::vector<sCall> reverse = {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2, 'F'}, {P}, {TWO_HEARTS, 2, 'F'}, {P}};
    const std::vector<sCall> heartRaise = {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2, 'F'}, {P}, {TWO_DIAMONDS, 2, 'F'}, {P}};
    const std::vector<sCall> strongClubs = {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P}, {THREE_CLUBS, 2, 'F'}, {P}};
    // Pairs with strongClubs: over 3C a new heart suit fits in at 3H, below game, but over 3S the
    // cheapest heart bid is 4H, already game.
    const std::vector<sCall> strongSpades = {{TWO_CLUBS, 1, 'F'}, {P}, {TWO_DIAMONDS, 0, 'F'}, {P}, {THREE_SPADES, 2, 'F'}, {P}};
    // Partner's four hearts opposite at most three: the raise to 3H is forcing.
    const tShown shortHearts = [](sSituationTable& t, ePlayer player, ePlayer p) {
        PartnerShown({0, 4, 4, 0})(t, player, p);
        // The upper limit matters here: 4 + 3 = 7, so an eight-card fit is ruled out by what the
        // two have shown.
        t.m_meanings[player].m_length[HEARTS] = {0, 3};
    };
    struct {
        const char* what;
        std::vector<sCall> calls;
        std::vector<tSetting> card;
        tShown shown;
        int call;
        int type, convention;
        bool alert, forcing, gameForcing;
    } const cases[] = {
        {"pass", fourthSuit, {}, nullptr, P, 0, 0, false, false, false},
        {"Kokish relay", kTwoClubsTwoHearts, {kokish}, PartnerShown({0, 0, 5, 0}), TWO_SPADES, 0, 238, true, false, false},
        {"opener's six hearts after the relay", relay, {kokish}, nullptr, THREE_HEARTS, 0, 238, true, false, false},
        {"fourth suit at the two level", fourthSuit, {}, PartnerShown({0, 4, 0, 4}), TWO_CLUBS, 11, 14, true, true, false},
        {"fourth suit at the three level", reverse, {}, PartnerShown({0, 4, 4, 0}), THREE_CLUBS, 11, 15, false, true,
         true},
        {"Blackwood through the Slam explanation", fourthSuit, {}, nullptr, FOUR_NOTRUMPS, 14, 27, true, false, false},
        {"a major raised to three below eight cards: forcing", heartRaise, {}, shortHearts, THREE_HEARTS, 3, 0, false,
         true, false},
        {"a double: for penalty", fourthSuit, {}, nullptr, X, 25, 8, false, false, false},
        // A new major is forcing below game; at game it is to play.
        {"a new major below game: forcing", strongClubs, {}, nullptr, THREE_HEARTS, 2, 0, false, true, false},
        {"a new major at game: not forcing", strongSpades, {}, nullptr, FOUR_HEARTS, 2, 0, false, false, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sForcedTable t(nullptr, c.calls, c.card, c.shown);
        const CCallInfo info = t.mExplain(c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_EQ(info.m_alert, c.alert);
        // The forcing column is true if either flag is set, because a game-forcing call also
        // forces. The next check then tells the two kinds apart.
        EXPECT_EQ(info.m_forcing || info.m_gameForcing, c.forcing);
        EXPECT_EQ(info.m_gameForcing, c.gameForcing);
    }
    // What the opener's 3H shows after the relay.
    sForcedTable t(nullptr, relay, {kokish});
    const CCallInfo six = t.mExplain(THREE_HEARTS);
    // Stops the test if the count is wrong, since the next line reads the first alternative.
    ASSERT_EQ(six.m_alternatives.size(), 1u);
    // Only the minimum is tested: 3H over the relay promises at least six hearts.
    EXPECT_EQ(six.m_alternatives[0].m_length[HEARTS].m_min, 6);
    // After the relay every call is the opener's Kokish rebid; elsewhere a
    // double is for penalty with no meaning and a redouble keeps its table type.
    sForcedTable plain(nullptr, fourthSuit);
    EXPECT_TRUE(plain.mExplain(X).m_alternatives.empty());
    // The same type that the intro gives a double in CallTypesOfTheIntro. The explanation replaces
    // it for the double but leaves the redouble alone.
    EXPECT_EQ(plain.mExplain(REDOUBLE).m_type, 31);
    EXPECT_EQ(t.mExplain(X).m_convention, 238);
}

// Each case's call is the Forced chart's, and its explanation as partner
// hears it (without the hand, through the chart list and its critic) holds
// the hand.
void ExpectHeld(std::vector<sTestWalk> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Two tables with the same auction are needed: this one holds the hand and chooses the
        // call, the one called heard has no hand and explains it, as partner would have to.
        sForcedTable t(c.hand, c.calls, c.card, c.shown);
        const auto [call, chart, path] = t.mChoose();
        EXPECT_EQ(chart, "Forced");
        // A different call would make the explanation check pointless, so a mismatch leaves the
        // function and the remaining cases are not run. The path appears only in the failure
        // message; c.path is not compared, which is why the cases below pass nullptr for it.
        ASSERT_EQ(call, c.call) << path;
        sForcedTable heard(nullptr, c.calls, c.card, c.shown);
        // The base class is named to get the explanation through the chart list, not the Forced
        // chart's own. It is tested against the situation of the first table, which has the cards.
        EXPECT_TRUE(HoldsTheHand(heard.sChartTestTable::mExplain(call), *t.situation)) << path;
    }
}

// Notrump bid the way the Forced rules bid it, each hand inside its
// explanation: opposite partner's notrump the points alone choose the
// level, and the last resort bids the cheapest notrump whatever it holds.
TEST(ForcedExplain, NotrumpHoldsTheHandsThatBidIt)
{
    ExpectHeld({
        {"3NT opposite partner's 1NT with a singleton in the unbid suit", "AQ82.K.542.AJ984",
         {{ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2, 'F'}, {P}, {ONE_NOTRUMP, 8}, {P}, {THREE_CLUBS, 7, 'G'}, {P},
          {THREE_SPADES, 2, 'F'}, {P}},
         {}, [](sSituationTable& t, ePlayer player, ePlayer p) {
             PartnerShown({0, 4, 0, 3}, {12, 14})(t, player, p);
             // Partner may hold as little as one heart and the player has the bare king, so the
             // explanation of 3NT must not promise length in hearts. The points carry the bid: 14
             // opposite at least 12.
             t.m_meanings[p].m_length[HEARTS] = {1, 3};
             t.m_meanings[player].m_length[SPADES] = {4, 13};
             t.m_meanings[player].m_length[CLUBS] = {5, 13};
         },
         THREE_NOTRUMPS, nullptr},
    });
}

// Calls the other Forced rules make, each hand inside its explanation.
TEST(ForcedExplain, CallsHoldTheHandsThatMakeThem)
{
    // What the player has shown: a length range per suit and the points.
    auto own = [](std::vector<std::pair<int, sRange>> lengths, sRange tp) {
        // Only the suits listed are changed, and the same range is set for total and high-card
        // points. The returned function copies its arguments, as it is kept in the case table and
        // run later.
        return [=](sSituationTable& t, ePlayer player, ePlayer) {
            for (auto [suit, range] : lengths) t.m_meanings[player].m_length[suit] = range;
            t.m_meanings[player].m_TP = tp;
            t.m_meanings[player].m_HCP = tp;
        };
    };
    // Applies a and then b, so where both set the same field, b has the last word. In the cases
    // below a describes partner and b the player.
    auto both = [](tShown a, tShown b) {
        return [=](sSituationTable& t, ePlayer player, ePlayer p) {
            a(t, player, p);
            b(t, player, p);
        };
    };
    // Several of these bids rest on only seven cards between the hands, and their explanations
    // must not promise more. The raise of diamonds on KJ3 opposite four is 3 + 4, that of spades
    // on K2 opposite five is 2 + 5, five clubs on A6 is 2 + 5, and four spades on AQT32 opposite
    // two is 5 + 2. Tightening a length or point limit in an explanation can therefore fail a case
    // here while the chosen call stays right.
    ExpectHeld({
        {"game in partner's first major with four cards after his new suit", "AQ63.KQJ984.KT5.",
         {{P}, {ONE_SPADE, 1}, {P}, {THREE_HEARTS, 7, 'G'}, {P}, {FOUR_CLUBS, 2, 'F'}, {P}},
         {}, both(PartnerShown({4, 0, 0, 5}, {12, 21}), own({{HEARTS, {6, 13}}}, {19, 37})), FOUR_SPADES, nullptr},
        {"four of partner's minor beside four cards of the own suit he raised", "KJ65.863.K32.875",
         {{P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_SPADE, 2, 'F'}, {P}, {TWO_HEARTS, 2, 'F'}, {P}, {THREE_DIAMONDS, 4},
          {P}, {THREE_SPADES, 3, 'F'}, {P}},
         {}, both(PartnerShown({0, 5, 4, 3}, {16, 21}), own({{SPADES, {4, 13}}, {DIAMONDS, {3, 13}}}, {6, 10})),
         FOUR_DIAMONDS, nullptr},
        {"delayed three-card support beside four cards of partner's second suit", "AQ.AKQ.QT94.KQ64",
         {{P}, {P}, {ONE_DIAMOND, 1}, {X, 24}, {P}, {ONE_HEART, 2}, {P}, {TWO_NOTRUMPS, 8}, {P}, {THREE_CLUBS, 2, 'F'},
          {P}},
         {}, both(PartnerShown({4, 0, 4, 0}, {0, 8}), own({{HEARTS, {0, 3}}}, {19, 21})), THREE_HEARTS, nullptr},
        {"the cheapest five of the own minor at any strength", "AKQ.J5.T2.AKQJ43",
         {{P}, {P}, {P}, {TWO_CLUBS, 1}, {P}, {TWO_NOTRUMPS, 8, 'G'}, {P}, {THREE_CLUBS, 5, 'F'}, {P},
          {THREE_DIAMONDS, 2, 'F'}, {P}, {FOUR_CLUBS, 5, 'F'}, {P}, {FOUR_DIAMONDS, 3, 'F'}, {P}},
         {}, both(PartnerShown({0, 5, 0, 0}, {4, 10}), own({{CLUBS, {6, 13}}}, {21, 37})), FIVE_CLUBS, nullptr},
        {"four cards of the last unbid suit on nine points", "AQ.K7653.T984.53",
         {{P}, {ONE_SPADE, 1}, {P}, {TWO_HEARTS, 2, 'F'}, {P}, {THREE_CLUBS, 2, 'F'}, {P}},
         {}, both(PartnerShown({4, 0, 0, 5}, {12, 21}), own({{HEARTS, {5, 13}}}, {9, 37})), THREE_DIAMONDS, nullptr},
        {"a new suit at the four level on four cards", "J754.A954.QJ94.7",
         {{P}, {ONE_SPADE, 1}, {X, 24}, {P}, {THREE_HEARTS, 2}, {P}, {FOUR_CLUBS, 2, 'F'}, {P}},
         {}, both(PartnerShown({5, 3, 3, 0}, {16, 21}), own({{HEARTS, {4, 13}}}, {8, 10})), FOUR_DIAMONDS, nullptr},
        {"the last resort's raise on three cards opposite four at the four level", "T95.AQJ72.KJ3.74",
         {{P}, {ONE_HEART, 1}, {ONE_SPADE}, {TWO_CLUBS, 2, 'F'}, {TWO_SPADES}, {P}, {P}, {THREE_DIAMONDS, 2, 'F'}, {P}},
         {}, both(PartnerShown({4, 4, 0, 0}, {12, 21}), own({{HEARTS, {5, 13}}}, {11, 21})), FOUR_DIAMONDS, nullptr},
        {"the last resort's raise on a doubleton opposite five after their overcall", "K2.J72.AK985.QJ3",
         {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}, {TWO_DIAMONDS, 20}, {P}, {TWO_SPADES, 2, 'F'}, {P}},
         {}, both(PartnerShown({0, 0, 0, 5}, {8, 37}), own({{DIAMONDS, {5, 13}}}, {11, 37})), THREE_SPADES, nullptr},
        {"the last resort's five of partner's minor on a doubleton", "J54.J97.QJ853.A6",
         {{P}, {P}, {P}, {TWO_CLUBS, 1}, {P}, {TWO_DIAMONDS, 0, 'G'}, {P}, {THREE_CLUBS, 5, 'F'}, {P},
          {THREE_DIAMONDS, 2, 'F'}, {P}, {FOUR_CLUBS, 5, 'F'}, {P}},
         {}, both(PartnerShown({5, 0, 0, 0}, {22, 37}), own({{DIAMONDS, {4, 13}}}, {0, 37})), FIVE_CLUBS, nullptr},
        {"3NT opposite a reverse at the top of the points that bid it", "AQ3.82.K765.AK86",
         {{ONE_DIAMOND, 1}, {P}, {TWO_CLUBS, 2, 'F'}, {P}, {TWO_HEARTS, 2, 'F'}, {P}},
         {}, both(PartnerShown({0, 3, 4, 0}, {16, 19}), own({{CLUBS, {4, 13}}}, {10, 37})), THREE_NOTRUMPS, nullptr},
        {"the last resort's four of the own five-card major opposite two", "AQT32.J2.T8742.J",
         {{ONE_HEART, 1}, {TWO_HEARTS, 0, 'G'}, {P}, {TWO_NOTRUMPS, 23, 'F'}, {P}, {THREE_DIAMONDS}, {P},
          {THREE_SPADES, 4}, {P}},
         {}, both(PartnerShown({0, 0, 0, 2}, {11, 21}), own({{SPADES, {5, 13}}, {DIAMONDS, {5, 13}}}, {8, 21})),
         FOUR_SPADES, nullptr},
        {"the raise of partner's major with four cards of his second suit", "KJ75.982.9653.97",
         {{TWO_HEARTS, 1, 'G'}, {P}, {TWO_NOTRUMPS, 23}, {P}, {THREE_DIAMONDS, 2}, {P}},
         {}, both(PartnerShown({0, 4, 5, 0}, {19, 37}), own({}, {0, 7})), THREE_HEARTS, nullptr},
        {"four of the own four-card suit where 4NT is the cheapest notrump", "J652.AQ87.63.KJ8",
         {{ONE_DIAMOND, 1}, {X, 24}, {TWO_DIAMONDS, 3}, {THREE_HEARTS, 161}, {P}, {THREE_NOTRUMPS, 8, 'G'}, {P}},
         {}, both(PartnerShown({0, 0, 0, 0}, {14, 37}), own({{HEARTS, {4, 13}}}, {9, 15})), FOUR_HEARTS, nullptr},
    });
}

}  // namespace
