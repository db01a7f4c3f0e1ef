// The inverted minor raise charts: which auctions they take, the walk through
// the real chooser and critic (penalty doubles, the strong and the weak
// branch), the opener's penalty double over the raise, and the explanations.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/bidding/constructive/chart_test_table.h"
#include "engine/bidding/constructive/slam.h"
#include "engine/bidding/rebids/inverted.h"
#include "engine/bidding/registry/chart_registry.h"

namespace {

// Short names keep the auctions below readable as rows. In those auctions the opening bid carries
// kOpening as its type, and calls without a second field have no type set by the test.
constexpr int P = PASS;
constexpr int X = DBL;
constexpr int XX = REDOUBLE;
constexpr int kOpening = TYPE_OPENING_BID;

// The settings shared by the tables here. A case's own card has to win over them: the
// STANDARD_RAISES row comes out unsuitable, and the slam rows turn cue bids or the grand slam
// force on, only if it does.
const std::vector<tTestSetting> kInverted = {{ONE_MINOR_THREE_MINOR, INVERTED_RAISES},
                                             {CUEBIDS_CONVENTION, IS_OFF},
                                             {GSF_CONVENTION, IS_OFF},
                                             {VOLUNTARY_CONVENTION, IS_OFF}};

// Partner's shown lengths and total points, with the vulnerability given.
tTestShown Shown(std::vector<int> lengths, int partnerTP = 12, bool weVulnerable = false, bool theyVulnerable = false)
{
    return [=](sSituationTable& t, ePlayer player, ePlayer partner) {
        PartnerShown(lengths, sRange{partnerTP, 21})(t, player, partner);
        // Vulnerability is stored per partnership, 0 or 1, so 1 - mPartnershipOf(player) is the
        // other side.
        t.m_vulnerability[mPartnershipOf(player)] = weVulnerable;
        t.m_vulnerability[1 - mPartnershipOf(player)] = theyVulnerable;
    };
}

// Fixes kInverted as the base card, so a test gives only its own settings. The card and the shown
// values may be left out; a null hand serves the tests that look at the auction alone.
struct sInvertedTable : sChartTestTable {
    sInvertedTable(const char* hand, std::vector<sTestCall> const& calls, std::vector<tTestSetting> const& card = {},
                   tTestShown const& shown = nullptr)
        : sChartTestTable(hand, calls, kInverted, card, shown)
    {
    }

    // Asks the registered chart only whether it takes the situation, without walking it to a call.
    bool mSuitable()
    {
        CTestMarks marks;
        return CChartRegistry::mInstance().m_inverted.m_compute.mSuitable(*situation, marks);
    }
};

// Partner's total points set so that the joint minimum comes to j with the hand.
tTestShown JointAt(const char* hand, std::vector<sTestCall> const& calls, std::vector<int> lengths, int j)
{
    sInvertedTable probe(hand, calls, {}, Shown(lengths, 0));
    return Shown(lengths, j - probe.situation->m_TP);
}

// The length of the auction decides who is to call. With the opening first, six calls put
// responder on turn, eight the opener and seven an opponent; after four calls it is opener's first
// rebid, which belongs to another chart. With a passing dealer the opening is the second call, so
// responder is on turn after seven.
TEST(InvertedChart, TakesTheLaterTurnsAfterTheRaise)
{
    struct {
        const char* what;
        std::vector<sTestCall> calls;
        std::vector<tTestSetting> card;
        bool suitable;
    } const cases[] = {
        {"1C (1H) 2C (P) 2D (P): responder", {{ONE_CLUB, kOpening}, {ONE_HEART}, {TWO_CLUBS}, {P}, {TWO_DIAMONDS}, {P}},
         {}, true},
        {"an overcall of 1NT", {{ONE_CLUB, kOpening}, {ONE_NOTRUMP}, {TWO_CLUBS}, {P}, {TWO_DIAMONDS}, {P}}, {}, false},
        {"1D 3D 3NT: responder", {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {P}, {THREE_NOTRUMPS}, {P}}, {},
         true},
        {"1D 3D 3NT 4D: opener",
         {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {P}, {THREE_NOTRUMPS}, {P}, {FOUR_DIAMONDS}, {P}}, {}, true},
        {"the raises are not inverted", {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {P}, {THREE_NOTRUMPS}, {P}},
         {{ONE_MINOR_THREE_MINOR, STANDARD_RAISES}}, false},
        {"opener's rebid is OpenRbd's", {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}}, {}, false},
        {"the opponents' turn", {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_DIAMONDS}, {P}, {TWO_HEARTS}}, {},
         false},
        {"a passing dealer: the opening is the second call",
         {{P}, {ONE_DIAMOND, kOpening}, {P}, {TWO_DIAMONDS}, {P}, {TWO_HEARTS}, {P}}, {}, true},
        {"partner asked for aces",
         {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {FOUR_NOTRUMPS, TYPE_ACE_ASK}, {P}}, {}, false},
        {"a raise of 1H", {{ONE_HEART, kOpening}, {P}, {TWO_HEARTS}, {P}, {THREE_HEARTS}, {P}}, {}, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The hand is null because suitability is expected to follow from the auction and the
        // card.
        EXPECT_EQ(sInvertedTable(nullptr, c.calls, c.card).mSuitable(), c.suitable);
    }
}

TEST(InvertedChart, ResponderWhoPassedBeforePartnerOpenedHasPassedBefore)
{
    // The dealer is the later responder: his pass is call 0, partner opens at call 2, the raise is
    // call 4 and the rebid call 6. After eight calls he is on turn again, six calls after the
    // opening, which is the turn mDoInterp gives to mAfterWeakRaiseSecondTurn.
    sInvertedTable t(nullptr, {{P}, {P}, {ONE_CLUB, kOpening}, {P}, {THREE_CLUBS}, {P}, {THREE_HEARTS}, {P}});
    CInvertedInterpSituation view(*t.situation);
    CTestMarks marks;
    // The intro runs before the fields are read, so the values below are what the explanation code
    // works with.
    view.mInterpIntro(marks);
    EXPECT_TRUE(view.mSuitable(marks));
    EXPECT_EQ(view.m_openingIndex, 2);
    EXPECT_EQ(view.m_raiseCall, THREE_CLUBS);
    EXPECT_EQ(view.m_openerRebidCall, THREE_HEARTS);
    EXPECT_TRUE(view.mPassedBefore());
}

// The rows mark the edges of both rules: an honour needs enough small cards beside it, so K2
// counts and a bare K does not, Q32 but not Q2, J432 but not J32. Five small cards part the two
// rules, being guarded without being a stopper. The empty holding checks a void.
TEST(InvertedChart, HoldingRules)
{
    struct {
        const char* holding;
        bool stopper, guarded;
    } const cases[] = {
        {"A", true, true},      {"K2", true, true},     {"K", false, false},  {"Q32", true, true},
        {"Q2", false, false},   {"J432", true, true},   {"J32", false, false}, {"65432", false, true},
        {"", false, false},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.holding);
        // The holding in spades, the other cards in hearts.
        const std::string spades = c.holding;
        tHand hand;
        // Hearts fill the hand to 13 cards whatever the length of the spade holding: "K2" takes
        // eleven hearts, the void all thirteen. The assertion ends the test if parsing fails,
        // since the holding read next would mean nothing.
        ASSERT_TRUE(ParsePbnHand(spades + "." + std::string("AKQJT98765432").substr(0, 13 - spades.size()) + "..", hand));
        const int holding = hand.m_holdings[SPADES], length = hand.m_lengths[SPADES];
        EXPECT_EQ(InvertedStopper(holding, length), c.stopper);
        EXPECT_EQ(InvertedGuarded(holding, length), c.guarded);
    }
}

// One walk through the chart: the hand and auction, what partner has shown, the call expected and
// the yes and no answers on the way. The card comes last with a default, so rows that need no
// extra setting can leave it out.
struct sWalkCase {
    const char* what;
    const char* hand;
    std::vector<sTestCall> calls;
    tTestShown shown;
    int call;
    const char* path;  // nullptr: not checked
    std::vector<tTestSetting> card = {};
};

void ExpectWalks(std::vector<sWalkCase> const& cases) { ExpectChartWalks("Inverted", kInverted, cases); }

// In both auctions responder is on turn after six calls. In the first, partner's double of 3S has
// come round, so a pass would leave it in; in the second, the right-hand opponent has just bid 4S
// over opener's hearts.
const std::vector<sTestCall> kClubsDoubled = {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {THREE_SPADES}, {X}, {P}};
const std::vector<sTestCall> kFourSpades = {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_HEARTS}, {FOUR_SPADES}};

// Seven tricks for the defence leave declarer six of the ten that 4S needs, hence four down. The
// two rows on 4S differ only in our own vulnerability, theirs staying off in both, so that flag
// alone turns the double into the game bid.
TEST(InvertedChart, PenaltyDecisionsOfTheRoot)
{
    // Defence of 4S: four guarded spades (one trump trick), quick tricks x2 6,
    // partner's 12 points: 7 tricks, 4 down, while 5C makes.
    const char* fourSpades = "KQ32.A3.A32.QJ32";
    ExpectWalks({
        {"partner's double stands: J 27, an eight-card club fit, spades unguarded", "432.A32.K32.AQ32", kClubsDoubled,
         JointAt("432.A32.K32.AQ32", kClubsDoubled, {4, 0, 0, 0}, 27), P, "y"},
        {"J 28 and a nine-card club fit: bid on", "432.A32.K2.AQ432", kClubsDoubled,
         JointAt("432.A32.K2.AQ432", kClubsDoubled, {4, 0, 0, 0}, 28), FIVE_CLUBS, nullptr},
        {"their notrump is doubled", "432.A32.K32.AQ32",
         {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_DIAMONDS}, {TWO_NOTRUMPS}}, Shown({4, 0, 0, 0}), X, "y"},
        {"four down doubled, vulnerable", fourSpades, kFourSpades, Shown({4, 0, 4, 0}, 12, true), X, "y"},
        {"four down doubled, not vulnerable: the game", fourSpades, kFourSpades, Shown({4, 0, 4, 0}, 12, false),
         FIVE_CLUBS, nullptr},
        {"partner's redouble stands",
         "432.A32.K32.AQ32", {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {X}, {XX}, {P}}, Shown({4, 0, 0, 0}), P, "y"},
        {"after partner's slam the walk passes", "432.A32.K32.AQ32",
         {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {SIX_CLUBS}, {P}}, Shown({4, 0, 0, 0}), P, "ny"},
    });
}

// Partner is given 20 points and our side is vulnerable, as in the row above that does double, so
// neither a lack of points nor the vulnerability can be what stops the double here.
TEST(InvertedChart, NoQuickTricksNoDouble)
{
    // Three small spades and no quick trick: never a penalty double of 4S.
    sInvertedTable t("432.QJ32.QJ3.QJ2", kFourSpades, {}, Shown({4, 0, 4, 0}, 20, true));
    // Starts false, so the expectation below holds only if InvertedDefensiveTricks sets it.
    bool shortcut = false;
    InvertedDefensiveTricks(*t.situation, {CLUBS, false, 10, false}, shortcut);
    EXPECT_TRUE(shortcut);
    // The first element of the result is the call; the full walk must agree with the helper,
    // whichever other call it picks.
    EXPECT_NE(std::get<0>(t.mChoose()), X);
}

// Both auctions bring responder to a second turn after the single raise, once over a suit rebid
// and once over notrump.
const std::vector<sTestCall> kDiamonds2H = {{ONE_DIAMOND, kOpening}, {P}, {TWO_DIAMONDS}, {P}, {TWO_HEARTS}, {P}};
const std::vector<sTestCall> kDiamonds2NT = {{ONE_DIAMOND, kOpening}, {P}, {TWO_DIAMONDS}, {P}, {TWO_NOTRUMPS}, {P}};

// The fourth answer is n in these rows and y in the weak-raise rows at the same turn, so a path
// shows which branch was walked. The two notrump rows sit on either side of the joint 25 and 26
// that the explanations use as bounds: the second hand has 14 high-card points, which reach 26
// opposite partner's 12.
TEST(InvertedChart, AfterTheStrongRaise)
{
    const tTestShown hearts = Shown({0, 4, 4, 0});
    // Own diamonds shown with the raise, so the fit counts as shown.
    const tTestShown slamFit = [](sSituationTable& t, ePlayer player, ePlayer partner) {
        PartnerShown({0, 4, 0, 0}, {15, 21})(t, player, partner);
        t.m_meanings[player].m_length[DIAMONDS] = {5, 13};
    };
    ExpectWalks({
        {"both side suits guarded, J 25 or less: 2NT", "K32.32.KQ876.Q32", kDiamonds2H, hearts, TWO_NOTRUMPS,
         "nnynnnny"},
        {"both side suits guarded, J 26 or more: 3NT", "KQ2.32.AQ876.K32", kDiamonds2H, hearts, THREE_NOTRUMPS,
         "nnynnny"},
        {"Kx of spades, small clubs: 2S", "K2.432.AQ8765.32", kDiamonds2H, hearts, TWO_SPADES, "nnynnnnnny"},
        {"nothing to show: back to 3D", "32.432.AKQ65.432", kDiamonds2H, hearts, THREE_DIAMONDS, "nnynnnnnnnnnnn"},
        {"slam values, the ace of clubs and Qxx of hearts: temporize with 3H", "K32.Q32.AKQ65.A2", kDiamonds2NT,
         slamFit, THREE_HEARTS, "nnynyy", {{CUEBIDS_CONVENTION, IS_ON}}},
    });
}

// The ace of spades is the first control suit, and no suit above spades can
// take the temporizing bid: the Slam chart decides.
TEST(InvertedChart, TemporizingNeedsASuitAboveTheControl)
{
    const tTestShown slamFit = [](sSituationTable& t, ePlayer player, ePlayer partner) {
        PartnerShown({0, 4, 0, 0}, {15, 21})(t, player, partner);
        t.m_meanings[player].m_length[DIAMONDS] = {5, 13};
    };
    // The outcome must be the same with cue bids on and off, as far as the hand-over goes: the
    // Slam chart decides in both.
    for (auto cuebids : {IS_ON, IS_OFF}) {
        SCOPED_TRACE(cuebids);
        sInvertedTable t("A32.Q32.AKQ65.K2", kDiamonds2NT, {{CUEBIDS_CONVENTION, cuebids}}, slamFit);
        const auto [call, chart, path] = t.mChoose();
        EXPECT_EQ(chart, "Inverted");
        EXPECT_EQ(path.substr(0, 6), "nnynyn");
        CTestMarks marks;
        std::string slamPath;
        // The expected call is worked out by running the Slam chart directly and passing its
        // answer through the critic, as the chooser's own answer is the one after the critic. No
        // fixed call is written down, so a change in the Slam chart does not break this test.
        EXPECT_EQ(call, CComputeChart::mComputeCritic(
                            *t.situation, CSlamComputeSituation(*t.situation).mCompute(marks, true, slamPath), marks));
        // The path is joined from both charts: the first six letters are this chart's, the rest
        // must equal what the Slam chart wrote into slamPath just above.
        EXPECT_EQ(path.substr(6), slamPath);
    }
}

// In the first auction opener rebids a suit over the jump raise. In the second both sides compete,
// and 4S leaves 5D as the cheapest diamond bid.
const std::vector<sTestCall> kClubs3H = {{ONE_CLUB, kOpening}, {P}, {THREE_CLUBS}, {P}, {THREE_HEARTS}, {P}};
const std::vector<sTestCall> kDiamondsCompete = {{ONE_DIAMOND, kOpening}, {P},          {THREE_DIAMONDS},
                                                 {THREE_SPADES},          {FOUR_DIAMONDS}, {FOUR_SPADES}};
// Responder has passed as dealer and is on turn for the fourth time, ten calls after the opening,
// so the rules for the second turn no longer apply.
const std::vector<sTestCall> kDiamondsLater = {{P},           {P}, {ONE_DIAMOND, kOpening}, {P},
                                               {THREE_DIAMONDS}, {P}, {THREE_HEARTS},        {P},
                                               {FOUR_DIAMONDS},  {FOUR_SPADES}, {P},         {P}};

// The rows keep to the same edges as the explanations. Over 4S, five diamonds pass, six bid 5D and
// seven bid 6D. At the later turn, six cards opposite partner's four make ten and pass, while
// seven make eleven and bid 5D.
TEST(InvertedChart, AfterTheWeakRaise)
{
    // Three clubs and four hearts from partner: a hand with four hearts then has an eight-card fit
    // and bids 4H.
    const tTestShown clubs = Shown({3, 0, 4, 0});
    const tTestShown diamonds = Shown({0, 4, 0, 0});
    ExpectWalks({
        {"four hearts: 4H", "432.Q432.32.Q432", kClubs3H, clubs, FOUR_HEARTS, "nnyynnyy"},
        {"spades and diamonds guarded: 3NT", "K32.432.Q32.Q432", kClubs3H, clubs, THREE_NOTRUMPS, "nnyynnyny"},
        {"Kx of spades, diamonds open: 3S", "K2.432.432.Q5432", kClubs3H, clubs, THREE_SPADES, "nnyynnynny"},
        {"nothing, a weak hand: 4C", "432.432.432.5432", kClubs3H, clubs, FOUR_CLUBS, "nnyynnynnn"},
        {"nothing, eight points: 5C", "432.K32.432.AKJ2", kClubs3H, clubs, FIVE_CLUBS, "nnyynnynnn"},
        {"opener competed to 4D: six diamonds 5D", "432.432.Q65432.2", kDiamondsCompete, diamonds, FIVE_DIAMONDS,
         "nnyyny"},
        {"seven diamonds 6D", "32.432.Q765432.2", kDiamondsCompete, diamonds, SIX_DIAMONDS, "nnyyny"},
        {"five diamonds: pass", "432.432.Q5432.32", kDiamondsCompete, diamonds, P, "nnyyny"},
        {"4D not contested: pass with seven", "32.432.Q765432.2",
         {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {THREE_SPADES}, {FOUR_DIAMONDS}, {P}}, diamonds, P, "nnyyny"},
        {"opener passed their 3H: pass", "432.432.Q5432.32",
         {{ONE_CLUB, kOpening}, {P}, {THREE_CLUBS}, {THREE_HEARTS}, {P}, {P}}, clubs, P, "nnyyy"},
        {"later, their 4S: ten diamonds after passing, pass", "32.432.Q65432.32", kDiamondsLater, diamonds, P,
         "nnnnnnnn"},
        {"eleven diamonds: 5D", "32.32.Q765432.32", kDiamondsLater, diamonds, FIVE_DIAMONDS, "nnnnnnnn"},
    });
}

// Opener's 4NT over the weak raise asks nothing: responder has no suit to
// raise and bids the minor game instead of failing on a notrump "suit".
TEST(InvertedChart, NotrumpRebidAboveGameHasNoSuitToSupport)
{
    sInvertedTable t("432.432.Q5432.32",
                     {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {P}, {FOUR_NOTRUMPS}, {P}}, {},
                     Shown({0, 4, 0, 0}));
    const auto [call, chart, path] = t.mChoose();
    EXPECT_EQ(chart, "Inverted");
    EXPECT_EQ(call, FIVE_DIAMONDS);
    EXPECT_EQ(path, "nnyynnynnn");
}

// The opener's rebid right after the raise doubles their overcall by the
// same judgement, with partner's share of the defence fixed.
TEST(InvertedChart, OpenerDoublesTheOvercallOfTheRaise)
{
    sChartTestTable t("KQJ9.A2.AKJ2.432", {{ONE_DIAMOND, kOpening}, {P}, {TWO_DIAMONDS}, {TWO_SPADES}}, kInverted, {},
                      nullptr);
    const auto [call, chart, path] = t.mChoose();
    EXPECT_EQ(chart, "OpenRbd");
    EXPECT_EQ(call, X);
    // Only the spades change: still four cards, but without the honours, and the double must go.
    // The other suits are identical, so the trump holding decides.
    sChartTestTable weak("9872.A2.AKJ2.432", {{ONE_DIAMOND, kOpening}, {P}, {TWO_DIAMONDS}, {TWO_SPADES}}, kInverted,
                         {}, nullptr);
    EXPECT_NE(std::get<0>(weak.mChoose()), X);
}

// Type and convention are compared directly; check looks at the bounds inside the explanation,
// which differ from case to case.
struct sExplainCase {
    const char* what;
    std::vector<sTestCall> calls;
    int call;
    int type;
    int convention;
    std::function<bool(CCallInfo const&)> check;
    std::vector<tTestSetting> card = {};
};

// Partner shows 12 points and four cards in each suit but spades, so the bounds can be worked out
// by hand: 36 - 12 - 12 = 12 for the double of 3S, 26 - 12 = 14 for 3NT, 25 - 12 = 13 for 2NT and
// 11 - 4 = 7 diamonds for the late 5D.
TEST(InvertedChart, Explanations)
{
    // at() throws on an empty list, so an explanation without alternatives fails the test instead
    // of reading past the end. The 5NT row does not use it, because an empty list is allowed
    // there.
    auto first = [](CCallInfo const& i) -> CMeaning const& { return i.m_alternatives.at(0); };
    const std::vector<sTestCall> strong2H = {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_HEARTS}, {P}};
    const std::vector<sTestCall> strong2NT = {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_NOTRUMPS}, {P}};
    const std::vector<sTestCall> weak3H = {{ONE_DIAMOND, kOpening}, {P}, {THREE_DIAMONDS}, {P}, {THREE_HEARTS}, {P}};
    const std::vector<sExplainCase> cases = {
        {"penalty double of 3S", {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_HEARTS}, {THREE_SPADES}}, X,
         TYPE_PENALTY_DOUBLE, 8, [&](CCallInfo const& i) { return first(i).m_TP.m_min >= 36 - 12 - 12; }},
        {"penalty double of 2NT: no points", {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_HEARTS}, {TWO_NOTRUMPS}},
         X, TYPE_PENALTY_DOUBLE, 8, [&](CCallInfo const& i) { return first(i).m_TP.m_min < 12; }},
        {"pass of opener's 4D over 4S: at most five diamonds", kDiamondsCompete, P, TYPE_NONE, 0,
         [&](CCallInfo const& i) { return first(i).m_length[DIAMONDS].m_max == 5; }},
        {"5D over 4S: six diamonds", kDiamondsCompete, FIVE_DIAMONDS, TYPE_RAISE, 0,
         [&](CCallInfo const& i) { return first(i).m_length[DIAMONDS].m_min >= 6; }},
        {"4H raises opener's hearts", weak3H, FOUR_HEARTS, TYPE_RAISE, 0,
         [&](CCallInfo const& i) { return first(i).m_length[HEARTS].m_min >= 4; }},
        {"3S shows spades", weak3H, THREE_SPADES, TYPE_NEW_SUIT, 0,
         [&](CCallInfo const& i) { return first(i).m_strainShown[SPADES]; }},
        {"3NT after 2NT: game values", strong2NT, THREE_NOTRUMPS, TYPE_NOTRUMP, 0,
         [&](CCallInfo const& i) { return first(i).m_TP.m_min >= 26 - 12; }},
        {"2NT after 2H: at most 25 less partner's points", strong2H, TWO_NOTRUMPS, TYPE_NOTRUMP, 0,
         [&](CCallInfo const& i) { return first(i).m_HCP.m_max <= 25 - 12; }},
        {"5NT without the grand slam force: nothing", strong2H, FIVE_NOTRUMPS, TYPE_NONE, 0,
         [&](CCallInfo const& i) { return i.m_alternatives.size() <= 1 && i.m_type == TYPE_NONE; }},
        {"later, 5D as the cheapest bid after passing: eleven diamonds", kDiamondsLater, FIVE_DIAMONDS, TYPE_RAISE, 0,
         [&](CCallInfo const& i) { return first(i).m_length[DIAMONDS].m_min >= 11 - 4; }},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // No hand is given: an explanation is drawn from the auction and what partner has shown.
        sInvertedTable t(nullptr, c.calls, c.card, Shown({4, 4, 4, 0}));
        const CCallInfo info = t.mExplain(c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_TRUE(c.check(info));
    }
}

// After the strong raise 4NT, and 5NT under the grand slam force, are the
// Slam chart's to explain.
TEST(InvertedChart, SlamCallsExplainedBySlam)
{
    const std::vector<sTestCall> calls = {{ONE_CLUB, kOpening}, {P}, {TWO_CLUBS}, {P}, {TWO_HEARTS}, {P}};
    for (int call : {FOUR_NOTRUMPS, FIVE_NOTRUMPS}) {
        SCOPED_TRACE(call);
        sInvertedTable t(nullptr, calls, {{GSF_CONVENTION, IS_ON}}, Shown({4, 0, 4, 0}));
        CTestMarks marks;
        const CCallInfo own = CChartRegistry::mInstance().m_inverted.m_interp.mInterpret(*t.situation, call, marks);
        EXPECT_EQ(own, CSlamInterpSituation(*t.situation).mInterpret(call, marks));
    }
}

}  // namespace
