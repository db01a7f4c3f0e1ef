#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/solo.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/play_out.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/registry/chart_registry.h"
#include "engine/model/clock.h"

namespace {

constexpr int P = PASS;
constexpr int X = DBL;

struct sTypedCall {
    int call;
    int type = 0;
};

using tCardSetting = std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>;
using tShown = std::function<void(sSituationTable&, ePlayer player)>;

// The slots the Solo chart reads, at their plain setting, so that each case
// turns on only what it names; both partnerships play the same card.
const std::vector<tCardSetting> kPlainCard = {
    {DELAYED_TWO_SUITER, NO_CONVENTION}, {SANDWICH_NOTRUMP, IS_OFF},
    {WEAK_JUMP_OVERCALLS, IS_OFF},       {LEAD_DIRECTING_DOUBLES, IS_OFF},
    {TWO_LEVEL_OPENINGS, WEAK_TWOS},     {ARTIFICIAL_TWO_LEVEL_OPENINGS, NO_CONVENTION},
    {ONE_MAJOR_THREE_MAJOR, LIMIT_RAISES},
};

// An auction (North deals) with its types, the card and what the players
// have shown, and the player to act with his hand.
struct sSolo {
    sSituationTable table;
    std::unique_ptr<CBiddingSituation> situation;

    sSolo(const char* hand, std::vector<sTypedCall> const& calls, std::vector<tCardSetting> const& card = {},
          tShown const& shown = nullptr)
    {
        for (sPairProfile& profile : table.m_profiles) {
            CBiddingConventionCard& c = profile.m_conventionCard;
            for (auto [slot, value] : card)
                if (slot == BIDDING_SYSTEM) c.mSet(BIDDING_SYSTEM, value, false);
            for (auto [slot, value] : kPlainCard) {
                try {
                    c.mSet(slot, value, false);
                } catch (const char*) {
                }
            }
            for (auto [slot, value] : card)
                if (slot != BIDDING_SYSTEM) c.mSet(slot, value, false);
        }
        for (sTypedCall const& c : calls) table.mCall(c.call, c.type);
        if (shown) shown(table, table.mToAct());
        if (!ParsePbnHand(hand, table.m_hand) || table.m_hand.mCountTotalLength() != 13) throw "sSolo: bad hand";
        situation = std::make_unique<CBiddingSituation>(table.mSituation());
        CTestMarks marks;
        situation->mGeneralCaseAnalysis(marks);
        situation->mInterpAnalysis(marks);
        situation->mBiddingSpecificAnalysis(marks);
    }

    // The Solo chart's call, reviewed by the compute critic, and its path.
    std::pair<int, std::string> mCompute()
    {
        CTestMarks marks;
        std::string path;
        const int call = CChartRegistry::mInstance().m_solo.m_compute.mCompute(*situation, marks, true, path);
        return {CComputeChart::mComputeCritic(*situation, call, marks), path};
    }

    // The explanation the charts give the call.
    CCallInfo mExplain(int call)
    {
        CTestMarks marks;
        CCallInfo info;
        CInterpChart::mChooseAndInterpret(*situation, call, marks, info);
        return info;
    }
};

struct sWalk {
    const char* what;
    const char* hand;
    std::vector<sTypedCall> calls;
    std::vector<tCardSetting> card;
    tShown shown;
    int call;
    const char* path;
};

void ExpectWalks(std::vector<sWalk> const& walks)
{
    for (sWalk const& w : walks) {
        SCOPED_TRACE(w.what);
        std::unique_ptr<sSolo> made;
        try {
            made = std::make_unique<sSolo>(w.hand, w.calls, w.card, w.shown);
        } catch (const char* text) {
            FAIL() << text;
        }
        sSolo& s = *made;
        CTestMarks marks;
        ASSERT_TRUE(CChartRegistry::mInstance().m_solo.m_compute.mSuitable(*s.situation, marks));
        const auto [call, path] = s.mCompute();
        EXPECT_EQ(call, w.call);
        EXPECT_EQ(path, w.path);
    }
}

// ---- Frame ---------------------------------------------------------------------------------

TEST(SoloFrame, SuitableWhilePartnerHasOnlyPassed)
{
    struct {
        std::vector<int> calls;
        bool suitable;
    } const cases[] = {
        {{}, true},                                       // dealer's first turn
        {{ONE_HEART}, true},                              // second hand: partner has not called
        {{ONE_HEART, P, ONE_SPADE}, true},                // partner passed
        {{P, ONE_CLUB, P, ONE_HEART, P, TWO_CLUBS}, true},  // partner passed twice
        {{P, ONE_HEART, P, TWO_HEARTS, X, P}, false},     // partner passed, then doubled
        {{ONE_CLUB, P, ONE_HEART, P}, false},             // partner responded
    };
    for (auto const& c : cases) {
        sSituationTable table;
        for (int call : c.calls) table.mCall(call);
        CBiddingSituation s = table.mSituation();
        CTestMarks marks;
        s.mGeneralCaseAnalysis(marks);
        s.mInterpAnalysis(marks);
        EXPECT_EQ(CChartRegistry::mInstance().m_solo.m_compute.mSuitable(s, marks), c.suitable) << c.calls.size();
        EXPECT_EQ(CChartRegistry::mInstance().m_solo.m_interp.mSuitable(s, marks), c.suitable) << c.calls.size();
    }
}

TEST(SoloFrame, HandOverWalksWhateverTheAuction)
{
    // Partner bid: the chart is not suitable, but a hand-over walks the
    // flowchart from its root all the same.
    sSolo s("AKQ32.K32.A32.32", {{ONE_CLUB, 1}, {ONE_HEART}, {P}});
    CTestMarks marks;
    EXPECT_FALSE(CChartRegistry::mInstance().m_solo.m_compute.mSuitable(*s.situation, marks));
    CSoloComputeSituation walk(*s.situation);
    std::string path;
    walk.mCompute(marks, true, path);
    EXPECT_FALSE(path.empty());
    EXPECT_EQ(walk.m_judgedCompeteCall, INVALID_BID);
    EXPECT_EQ(walk.m_judgedBalanceCall, INVALID_BID);
}

// ---- Root dispatch, lead-directing double, Flannery defence --------------------------------

TEST(SoloCompute, RootDispatch)
{
    const std::vector<tCardSetting> lead = {{LEAD_DIRECTING_DOUBLES, IS_ON}, {ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}};
    const std::vector<sTypedCall> bergen = {{ONE_SPADE, 1}, {P}, {THREE_CLUBS, 91}};
    const std::vector<tCardSetting> flannery = {{ARTIFICIAL_TWO_LEVEL_OPENINGS, FLANNERY_CONVENTION}};
    const std::vector<sTypedCall> flanneryAuction = {{TWO_DIAMONDS, 1}, {P}, {TWO_SPADES}};
    ExpectWalks({
        {"Bergen 3C, four clubs headed by king and queen: lead-directing double", "32.5432.432.KQ32", bergen, lead,
         nullptr, X, "nyy"},
        {"ace and jack: no double", "32.5432.432.AJ32", bergen, lead, nullptr, P, "nyn" "nnnnnnnnnn"},
        {"convention off", "32.5432.432.KQ32", bergen, {{ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}}, nullptr, P,
         "nnnnnnnnnnnn"},
        {"four-level artificial bid: the ace alone", "32.5432.A32.5432", {{ONE_CLUB, 1}, {P}, {FOUR_DIAMONDS, 50}},
         lead, nullptr, X, "nyy"},
        {"Flannery: 5-5 minors double", "32.3.KQ432.KQ432", flanneryAuction, flannery, nullptr, X, "nnyy"},
        {"Flannery: 4-5 with nine cards double", "32.32.KQ432.KQ43", flanneryAuction, flannery, nullptr, X,
         "nnyy"},
        {"Flannery: six diamonds and three clubs bid 3D", "A2.32.KQJ432.K32", flanneryAuction, flannery, nullptr,
         THREE_DIAMONDS, "nnyy"},
        {"Flannery: six clubs bid 3C", "A32.32.32.AKJ432", flanneryAuction, flannery, nullptr, THREE_CLUBS,
         "nnyy"},
        {"Flannery: too weak", "5432.32.32.KJ432", flanneryAuction, flannery, nullptr, P, "nnyn"},
    });
}

// ---- First action over an opening ----------------------------------------------------------

TEST(SoloCompute, FirstActionOverAnOpening)
{
    const std::vector<sTypedCall> oneSpade = {{ONE_SPADE, 1}};
    const std::vector<sTypedCall> oneHeart = {{ONE_HEART, 1}};
    const std::vector<tCardSetting> weakJumps = {{WEAK_JUMP_OVERCALLS, IS_ON}};
    // Root, lead director, Flannery, own bid, the two two-suiter tests,
    // Solo1, La Majeure, Forum D: nine noes before "Solo2B".
    const std::string toSolo2B = "nnnnnnnnn";
    ExpectWalks({
        {"5-4-4 with 13 HCP over 1S: takeout double", ".KJ32.AQ32.QJ432", oneSpade, {}, nullptr, X,
         (toSolo2B + "yy").c_str()},
        {"seven spades, 16 playing tricks x2: 4S", "AKQJT32.32.AK2.2", oneHeart, {}, nullptr, FOUR_SPADES,
         (toSolo2B + "yy").c_str()},
        {"six hearts, 8 HCP, weak jump: 2H", "32.KJT432.Q32.Q2", {{ONE_DIAMOND, 1}}, weakJumps, nullptr, TWO_HEARTS,
         (toSolo2B + "yny").c_str()},
        {"16 HCP balanced, spades stopped: 1NT", "AQ2.K32.KJ32.QJ2", oneSpade, {}, nullptr, ONE_NOTRUMP,
         (toSolo2B + "ny").c_str()},
        {"the same with the sandwich notrump on: no 1NT", "AQ2.K32.KJ32.QJ2", oneSpade,
         {{SANDWICH_NOTRUMP, IS_ON}}, nullptr, X, (toSolo2B + "nny").c_str()},
        {"three unbid suits of three, 11 points: double", "32.AQ32.KJ32.K32", oneSpade, {}, nullptr, X,
         (toSolo2B + "nny").c_str()},
        {"only three-level answers: 11 points pass", "32.AQ32.KJ32.K32", {{THREE_SPADES, 1}}, {}, nullptr, P,
         (toSolo2B + "nny").c_str()},
        {"a doubleton in an unbid suit: pass", "432.AQ32.KJ32.Q2", oneSpade, {}, nullptr, P,
         (toSolo2B + "nnn").c_str()},
    });
}

// ---- Passed hand and balancing -------------------------------------------------------------

TEST(SoloCompute, PassedHandAndBalancing)
{
    // North passed, East opened: North's second turn. Root, lead director,
    // Flannery, own bid and the two two-suiter tests answer no; "Solo1" yes.
    const std::string passed = "nnnnnny";
    const std::vector<sTypedCall> oneHeart = {{P}, {ONE_HEART, 1}, {P}, {P}};
    const std::vector<sTypedCall> twoHearts = {{P}, {TWO_HEARTS, 1}, {P}, {P}};
    const std::vector<sTypedCall> oneNotrump = {{P}, {ONE_NOTRUMP, 1}, {P}, {P}};
    const std::vector<sTypedCall> passout = {{P}, {ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_NOTRUMP, 8},
                                             {P}, {P}};
    ExpectWalks({
        {"four hearts: trap pass", "AK2.KQ32.A32.432", oneHeart, {}, nullptr, P, (passed + "yy").c_str()},
        {"too weak to balance", "Q32.432.K432.J32", oneHeart, {}, nullptr, P, (passed + "ynn").c_str()},
        {"five clubs: 2C", "K32.32.A32.QJ432", oneHeart, {}, nullptr, TWO_CLUBS, (passed + "ynyy").c_str()},
        {"over 2H: 3-3-4 doubles", "AK32.432.Q32.K32", twoHearts, {}, nullptr, X, (passed + "ynyny").c_str()},
        {"over 2H: three spades do not", "A32.432.KQ32.K32", twoHearts, {}, nullptr, P,
         (passed + "ynynnn").c_str()},
        {"1NT goes to the takeout double of a passed hand", "AQ32.KJ32.32.432", oneNotrump, {}, nullptr, X,
         (passed + "ny").c_str()},
        {"pass-out seat over 1NT, 4-4 majors and 10 points: double", "AQ32.KJ32.432.32", passout, {}, nullptr, X,
         (passed + "ny").c_str()},
        {"the same with 9 points goes on and passes", "AQ32.Q432.432.32", passout, {}, nullptr, P,
         (passed + "nnnnn").c_str()},
        {"La Majeure: two five-card minors balance with 2NT", "2.32.KQ432.KJ432", twoHearts,
         {{BIDDING_SYSTEM, LA_MAJEURE}}, nullptr, TWO_NOTRUMPS, (passed + "ynynny").c_str()},
    });
}

// A play-out of fixed tricks by strain, recording the contracts it plays.
struct CStrainPlayOut : CPlayOut {
    int m_tricks[5];
    std::vector<int> m_played;
    explicit CStrainPlayOut(std::initializer_list<int> tricks) { std::copy(tricks.begin(), tricks.end(), m_tricks); }
    int mPlayOut(tHand const*, ePlayer const&, int const& call, eContractDoubling const&, sCard const&,
                 CThreadCommunicator&) override
    {
        m_played.push_back(call);
        return m_tricks[call % 16];
    }
};

int64_t StoppedClock() { return 1000; }

// The Solo call with the judge at bidding level 1 over the play-out.
std::pair<int, std::string> JudgedCall(sSolo& s, CStrainPlayOut& playOut)
{
    SetClockSourceForThisThread(&StoppedClock);
    for (sPairProfile& profile : s.table.m_profiles) profile.m_playingLevel.m_biddingLevel = 1;
    s.situation->m_playOut = &playOut;
    const auto result = s.mCompute();
    SetClockSourceForThisThread(nullptr);
    return result;
}

// ---- The six-card suit branch --------------------------------------------------------------

TEST(SoloCompute, SixCardSuitBranch)
{
    // A passed hand reaches the branch at "Passed3": seven answers before it.
    const std::string toBranch = "nnnnnnynny";
    ExpectWalks({
        {"strong six hearts, 2H the cheapest: jump to 3H", "A2.AKQJ32.KQ2.32", {{P}, {ONE_SPADE, 1}, {P}, {TWO_DIAMONDS, 2}},
         {}, nullptr, THREE_HEARTS, (toBranch + "nny").c_str()},
        {"strong six diamonds, 3D the cheapest: no judge, 4D", "A2.32.AKQJ32.KJ2", {{P}, {ONE_SPADE, 1}, {P}, {THREE_CLUBS, 2}},
         {}, nullptr, FOUR_DIAMONDS, (toBranch + "nny").c_str()},
        {"their game, seven clubs: the fallback bids 5C", "2.32.A32.AKQJT32", {{P}, {ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}},
         {}, nullptr, FIVE_CLUBS, (toBranch + "y").c_str()},
    });

    // Over a notrump contract the three- and four-level rule passes.
    sSolo notrump("2.32.QJT9832.432", {{P}, {ONE_SPADE, 1}, {P}, {TWO_NOTRUMPS, 8}});
    CSoloComputeSituation walk(*notrump.situation);
    CTestMarks marks;
    std::string path;
    EXPECT_EQ(walk.mSoloSixCardNewBranch6Call(marks, true, path), P);
}

TEST(SoloCompute, SixCardSuitSimulations)
{
    // Their 4S goes two down and 5C three: defend doubled, which is Pass.
    {
        sSolo s("2.32.A32.AKQJT32", {{P}, {ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}});
        CStrainPlayOut playOut({8, 8, 8, 8, 8});
        EXPECT_EQ(JudgedCall(s, playOut).first, P);
        for (int call : {FOUR_SPADES, FIVE_CLUBS, SIX_CLUBS, SEVEN_CLUBS})
            EXPECT_NE(std::find(playOut.m_played.begin(), playOut.m_played.end(), call), playOut.m_played.end())
                << call;
    }
    // Their 7D: no club bid is left, so only defending is judged (the
    // candidates once started below 1C and named clubs from the level 0 up).
    {
        sSolo s("2.32.2.AKQJT5432", {{P}, {ONE_SPADE, 1}, {P}, {SEVEN_DIAMONDS, 2}});
        CStrainPlayOut playOut({13, 7, 7, 7, 7});
        EXPECT_EQ(JudgedCall(s, playOut).first, P);
        ASSERT_FALSE(playOut.m_played.empty());
        for (int call : playOut.m_played) EXPECT_EQ(call, SEVEN_DIAMONDS);
    }
    // Balancing simulation: their 1H undoubled goes four down, doubled wins:
    // the Double answer is played as Pass.
    {
        sSolo s("32.2.KQJ432.A432", {{ONE_HEART, 1}, {P}, {P}});
        CSoloComputeSituation walk(*s.situation);
        for (sPairProfile& profile : s.table.m_profiles) profile.m_playingLevel.m_biddingLevel = 1;
        CStrainPlayOut playOut({3, 3, 3, 3, 3});
        s.situation->m_playOut = &playOut;
        SetClockSourceForThisThread(&StoppedClock);
        CTestMarks marks;
        const bool judged = walk.mSoloSixCardNewBranch4Logic(marks);
        SetClockSourceForThisThread(nullptr);
        EXPECT_TRUE(judged);
        EXPECT_EQ(walk.m_judgedBalanceCall, P);
    }
    // Failed to overcall, in the pass-out seat over 2C with seven HCP and no
    // simulation: Pass; with ten, 2D.
    for (auto [hand, call] : {std::pair{"32.K32.KJ5432.32", P}, std::pair{"32.K32.AKJ432.32", TWO_DIAMONDS}}) {
        sSolo s(hand, {{P}, {ONE_CLUB, 1}, {P}, {TWO_CLUBS, 3}, {P}, {P}});
        CSoloComputeSituation walk(*s.situation);
        CTestMarks marks;
        std::string path;
        EXPECT_EQ(walk.mSoloSixCardNewBranchCall(marks, true, path), call) << hand;
        EXPECT_EQ(path, "nyy") << hand;
    }
}

// ---- Rebids after an own bid ---------------------------------------------------------------

TEST(SoloCompute, RebidsAfterAnOwnBid)
{
    // North opened; root, lead director and Flannery say no, "OldRootNode" yes.
    const std::string ownBid = "nnny";
    const std::vector<sTypedCall> strongClub = {{TWO_CLUBS, 1}, {TWO_HEARTS, 20}, {P}, {P}};
    ExpectWalks({
        {"2C opener, six spades: 2S", "AKQJ32.A2.AK2.K2", strongClub, {}, nullptr, TWO_SPADES, (ownBid + "y").c_str()},
        {"2C opener, balanced: 2NT", "AK2.KQ2.AKJ2.KQ2", strongClub, {}, nullptr, TWO_NOTRUMPS,
         (ownBid + "y").c_str()},
        {"2C opener, balanced over 4H: double", "AK2.KQ2.AKJ2.KQ2", {{TWO_CLUBS, 1}, {FOUR_HEARTS, 21}, {P}, {P}}, {},
         nullptr, X, (ownBid + "y").c_str()},
        {"3D opener with seven diamonds: silent", "2.32.KQJ5432.432", {{THREE_DIAMONDS, 1}, {THREE_SPADES, 20}, {P}, {P}},
         {}, nullptr, P, (ownBid + "nny").c_str()},
        {"3D opener with eight diamonds walks on and passes at the four level", "2.32.QJT98765.32",
         {{THREE_DIAMONDS, 1}, {THREE_SPADES, 20}, {P}, {P}}, {}, nullptr, P, (ownBid + "nnnnnny" "nnnnn").c_str()},
        {"1S doubled and passed back, no judge: run to 1NT", "K5432.Q32.Q32.32", {{ONE_SPADE, 1}, {X, 24}, {P}, {P}},
         {}, nullptr, ONE_NOTRUMP, (ownBid + "nnnny").c_str()},
    });
}

TEST(SoloCompute, EscapeSimulationKeepingTheContract)
{
    // 1S doubled makes, the other strains go down: the judge keeps 1S, the
    // node fails and the tree passes later on.
    sSolo s("K5432.Q32.Q32.32", {{ONE_SPADE, 1}, {X, 24}, {P}, {P}});
    CStrainPlayOut playOut({4, 4, 4, 8, 4});
    const auto [call, path] = JudgedCall(s, playOut);
    EXPECT_EQ(call, P);
    EXPECT_EQ(path, "nnny" "nnnnn" "ynnnnnn");
}

TEST(SoloCompute, TakeoutDoubleAfterAnOwnOpening)
{
    // 1C - (1H, five hearts) - P - P: the double needs 12 HCP, +3 with three
    // hearts, +1 with two, -1 with one, -2 with none, +1 per K, Q, J there.
    struct {
        const char* hand;
        bool doubles;
    } const cases[] = {
        {"A432..K432.Q5432", false}, {"A432..K432.K5432", true},    // void: 10
        {"AJ32.32.KQ2.Q432", false}, {"AQ32.32.KQ2.Q432", true},    // doubleton: 13
        {"AJ32.Q32.KQ2.Q43", false}, {"AJ32.Q32.KQ2.A43", true},    // three with the queen: 16
    };
    for (auto const& c : cases) {
        sSolo s(c.hand, {{ONE_CLUB, 1}, {ONE_HEART, 20}, {P}, {P}}, {}, [](sSituationTable& t, ePlayer player) {
            t.m_meanings[(player + 1) % 4].m_length[HEARTS].m_min = 5;
        });
        CSoloComputeSituation walk(*s.situation);
        CTestMarks marks;
        EXPECT_EQ(walk.mKestorCheckDoubleLogic(marks), c.doubles) << c.hand;
    }
}

// ---- Two-suiters ---------------------------------------------------------------------------

TEST(SoloCompute, TwoSuitedActions)
{
    const std::vector<tCardSetting> standard = {{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS}};
    const std::vector<tCardSetting> forumD = {{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS}};
    ExpectWalks({
        {"1H-1NT, spades and diamonds: 2H", "KQ432.2.KJ432.32", {{ONE_HEART, 1}, {P}, {ONE_NOTRUMP, 8}}, standard,
         nullptr, TWO_HEARTS, "nnnnyy"},
        {"1D-1NT, both majors: 2D", "KQ432.KJ432.32.2", {{ONE_DIAMOND, 1}, {P}, {ONE_NOTRUMP, 8}}, standard, nullptr,
         TWO_DIAMONDS, "nnnnyy"},
        {"1C-1NT, red suits: no cue bid, and no overcall", "2.KQ432.KJ432.32", {{ONE_CLUB, 1}, {P}, {ONE_NOTRUMP, 8}},
         standard, nullptr, P, "nnnnnnnnnynnn"},
        {"1S-2S, 6-5 minors: 2NT", "2.2.KQ432.QJ5432", {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}}, standard, nullptr,
         TWO_NOTRUMPS, "nnnnnyy"},
        {"1S-2S, 6-6 minors: 4NT", "2..KQ5432.QJ5432", {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}}, standard, nullptr,
         FOUR_NOTRUMPS, "nnnnnyy"},
        {"1S-4S, 5-6 minors and 17 points, no judge: 4NT", "2.2.AKQ32.AKJ432", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}},
         standard, nullptr, FOUR_NOTRUMPS, "nnnnnyy"},
        {"Forum D, 1H-1S, 5-5 minors: 2H", "32.2.KQ432.KJ432", {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}}, forumD,
         nullptr, TWO_HEARTS, "nnnnnnnnyy"},
        {"Forum D, 1H-1S, 6-5 minors: 2NT", "2.2.KQ432.KJ5432", {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}}, forumD,
         nullptr, TWO_NOTRUMPS, "nnnnnnnnyy"},
        {"Forum D, 1S-2S, hearts and clubs: 3S", "2.KQ432.32.KJ432", {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}}, forumD,
         nullptr, THREE_SPADES, "nnnnnnnnyy"},
        {"Forum D, 1S-2S, hearts and diamonds: 4C", "2.KQ432.KJ432.32", {{ONE_SPADE, 1}, {P}, {TWO_SPADES, 3}},
         forumD, nullptr, FOUR_CLUBS, "nnnnnnnnyy"},
        {"La Majeure, six strong hearts over 1H: 2H", "32.AKQ432.AK2.32", {{ONE_HEART, 1}}, {{BIDDING_SYSTEM, LA_MAJEURE}},
         nullptr, TWO_HEARTS, "nnnnnnny"},
    });

    // Six clubs and four diamonds, the two unbid suits after 1H-1S.
    sSolo s("2.32.KJ32.QT5432", {{P}, {ONE_HEART, 1}, {P}, {ONE_SPADE, 2}}, forumD);
    CSoloComputeSituation walk(*s.situation);
    CTestMarks marks;
    std::string path;
    EXPECT_EQ(walk.mAnyForumDTwoSuiterBidCall(marks, true, path), ONE_NOTRUMP);
}

TEST(SoloCompute, MinorsJudgedOnHypotheticalSituations)
{
    // Both five-level contracts make and 4S goes one down: 4NT.
    sSolo s("2.2.KQ432.KJ5432", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}},
            {{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS}});
    CStrainPlayOut playOut({11, 11, 11, 9, 11});
    EXPECT_EQ(JudgedCall(s, playOut).first, FOUR_NOTRUMPS);
    EXPECT_FALSE(playOut.m_played.empty());
}

// ---- Delayed action over a strong club -----------------------------------------------------

TEST(SoloCompute, DelayedActionOverAStrongClub)
{
    const std::vector<tCardSetting> precision = {{BIDDING_SYSTEM, PRECISION}};
    // North opened 1C, East passed, South answered 1D, then North's call.
    ExpectWalks({
        {"seven spades: 3S", "AKQJ432.2.AK2.32", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {P}}, precision, nullptr,
         THREE_SPADES, "y"},
        {"five diamonds after a pass: 2D", "A32.32.AKQ32.K32", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {P}},
         precision, nullptr, TWO_DIAMONDS, "y"},
        {"five diamonds over 1H: no suit", "A32.32.AKQ32.K32", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}, {P}, {ONE_HEART, 2}},
         precision, nullptr, P, "y"},
    });
}

// ---- Explanations --------------------------------------------------------------------------

std::string Ranges(CMeaning const& m)
{
    std::string text;
    const char* suits = "CDHS";
    for (int s = CLUBS; s <= SPADES; ++s) {
        if (m.m_length[s].m_min) text += std::string(1, suits[s]) + ">=" + std::to_string(m.m_length[s].m_min) + " ";
        if (m.m_length[s].m_max < 13) text += std::string(1, suits[s]) + "<=" + std::to_string(m.m_length[s].m_max) + " ";
    }
    if (m.m_TP.m_min) text += "TP>=" + std::to_string(m.m_TP.m_min) + " ";
    if (m.m_TP.m_max < CMeaning::m_maxPossibleTP) text += "TP<=" + std::to_string(m.m_TP.m_max) + " ";
    if (m.m_HCP.m_min) text += "HCP>=" + std::to_string(m.m_HCP.m_min) + " ";
    if (m.m_HCP.m_max < CMeaning::m_maxPossibleHCP) text += "HCP<=" + std::to_string(m.m_HCP.m_max) + " ";
    return text;
}

TEST(SoloExplanations, NaturalFirstActions)
{
    // LHO 1C, partner passes, RHO 1H: the player's first turn, not directly
    // over the opening.
    const std::vector<sTypedCall> sandwich = {{ONE_CLUB, 1}, {P}, {ONE_HEART, 2}};
    struct {
        int call;
        int type;
        int convention;
        std::vector<std::string> ranges;
    } const cases[] = {
        // Also six diamonds on the high cards alone.
        {TWO_DIAMONDS, 20, 0, {"D>=5 TP>=12 HCP>=9 ", "D>=6 TP>=11 HCP>=9 ", "D>=5 TP>=15 "}},
        {TWO_HEARTS, 0, 0, {"H>=6 TP>=10 "}},
        {TWO_SPADES, 21, 61, {"S>=6 TP>=7 TP<=12 HCP>=3 HCP<=10 "}},
        {THREE_DIAMONDS, 21, 61, {"D>=7 TP>=7 TP<=12 HCP>=3 HCP<=10 "}},
        {FOUR_DIAMONDS, 21, 61, {"D>=8 TP>=7 TP<=12 HCP>=3 HCP<=10 "}},
        {FOUR_SPADES, 0, 0, {"S>=7 TP>=10 "}},
        {X, 24, 5, {"D>=4 S>=4 TP>=11 "}},
        {ONE_NOTRUMP, 8, 0, {"TP>=16 HCP>=16 "}},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.call);
        sSolo s("32.32.5432.AK432", sandwich);
        const CCallInfo info = s.mExplain(c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        ASSERT_EQ(info.m_alternatives.size(), c.ranges.size());
        for (size_t i = 0; i < c.ranges.size(); ++i) EXPECT_EQ(Ranges(info.m_alternatives[i]), c.ranges[i]);
    }
}

TEST(SoloExplanations, DoublesAfterPassingAndAfterBidding)
{
    // A later double over 1S-3S with three unbid suits: takeout; over
    // 1S-2D-3S with one: penalty.
    sSolo takeout("32.32.5432.AK432", {{ONE_SPADE, 1}, {P}, {P}, {P}, {THREE_SPADES, 3}, {P}, {P}});
    EXPECT_EQ(takeout.mExplain(X).m_type, 24);
    EXPECT_EQ(Ranges(takeout.mExplain(X).m_alternatives[0]), "C>=4 D>=4 H>=4 TP>=10 ");
    sSolo penalty("32.32.5432.AK432", {{ONE_SPADE, 1}, {P}, {P}, {P}, {TWO_DIAMONDS, 2}, {P}, {TWO_HEARTS, 2},
                                       {P}, {THREE_SPADES, 3}, {P}, {P}});
    EXPECT_EQ(penalty.mExplain(X).m_type, 25);

    // The player overcalled 1H over 1C, the opener's partner raised to 2C and
    // two passes followed: the reopening double the Reopen chart answers,
    // forcing, short in clubs.
    sSolo reopening("32.AK432.KQ32.32", {{ONE_CLUB, 1}, {ONE_HEART, 20}, {TWO_CLUBS, 3}, {P}, {P}});
    const CCallInfo info = reopening.mExplain(X);
    EXPECT_EQ(info.m_type, 119);
    EXPECT_TRUE(info.m_forcing);
    EXPECT_EQ(Ranges(info.m_alternatives[0]), "C<=2 D>=3 S>=3 ");
}

// Calls the chart makes and the explanation that must hold the hand making
// them: the takeout double with three cards in each of three unbid suits, a
// passed hand's good six-card suit on nine points, the third bid of a suit of
// six already shown.
TEST(SoloExplanations, CallsHoldTheHandsThatMakeThem)
{
    const tShown sixSpades = [](sSituationTable& t, ePlayer player) { t.m_meanings[player].m_length[SPADES] = {6, 13}; };
    struct {
        const char* what;
        const char* hand;
        std::vector<sTypedCall> calls;
        tShown shown;
        int call;
    } const cases[] = {
        {"double of 1H-1NT", "AK62.J97.Q42.Q53", {{ONE_HEART, 1}, {P}, {ONE_NOTRUMP, 8}}, nullptr, X},
        {"double of 1H-2H", "Q632.AT.AQ3.QJ72", {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}}, nullptr, X},
        {"the opener's double of their balancing 1NT on 19 HCP and a doubleton", "J54.A5.AKT8.AKT9",
         {{P}, {ONE_DIAMOND, 1}, {P}, {P}, {ONE_NOTRUMP, 8}}, nullptr, X},
        {"a passed hand's 2C", "9.T63.983.AQJT93", {{P}, {ONE_HEART, 1}, {P}, {ONE_SPADE, 2}}, nullptr, TWO_CLUBS},
        {"spades again", "AQJ842.J9.A83.AJ",
         {{P}, {P}, {ONE_HEART, 1}, {ONE_SPADE, 20}, {P}, {P}, {X}, {TWO_SPADES}, {THREE_CLUBS}, {P}, {P}}, sixSpades,
         THREE_SPADES},
        {"1S over 1C-1D on a seven-card suit and 8 HCP", "KQJT952.T8.3.QT8", {{ONE_CLUB, 1}, {P}, {ONE_DIAMOND, 2}},
         nullptr, ONE_SPADE},
        {"2H over 1S-2C on seven hearts and 9 HCP", "QT.AT96532.Q2.J4", {{ONE_SPADE, 1}, {P}, {TWO_CLUBS, 2}}, nullptr,
         TWO_HEARTS},
        {"3C over 1S-2D on seven clubs and 9 HCP", "T9654..5.AKQ9853", {{ONE_SPADE, 1}, {P}, {TWO_DIAMONDS, 2}},
         nullptr, THREE_CLUBS},
        {"2S over 1H-2H on six spades and 9 HCP (11 TP)", "AQJ842.QT8.98.63", {{ONE_HEART, 1}, {P}, {TWO_HEARTS, 3}},
         nullptr, TWO_SPADES},
        {"2H over 1C-2D on eight hearts and 8 HCP (16 TP)", "AQT4.QT986532.7.", {{ONE_CLUB, 1}, {P}, {TWO_DIAMONDS, 2}},
         nullptr, TWO_HEARTS},
        {"a passed hand's 2C on 7 TP", "95.97.542.KQ8762", {{P}, {P}, {ONE_DIAMOND, 1}, {P}, {ONE_HEART, 2}}, nullptr,
         TWO_CLUBS},
        {"hearts at game beside six spades on playing tricks", "Q98542.AKJT4..AJ",
         {{P}, {ONE_CLUB, 1}, {TWO_SPADES, 21}, {P}, {P}, {X}}, sixSpades, FOUR_HEARTS},
        {"a reverse into spades on playing tricks", "KQJ74.AJT854.8.7",
         {{P}, {P}, {ONE_CLUB, 1}, {TWO_HEARTS, 20}, {THREE_CLUBS, 3}, {P}, {P}},
         [](sSituationTable& t, ePlayer player) { t.m_meanings[player].m_length[HEARTS] = {5, 13}; }, THREE_SPADES},
        {"the cheaper five-card suit beside five hearts on 19 TP", "9.AJ642.K8.AKJT6",
         {{P}, {P}, {ONE_SPADE, 1}, {TWO_HEARTS, 20}, {TWO_SPADES, 3}, {P}, {P}},
         [](sSituationTable& t, ePlayer player) { t.m_meanings[player].m_length[HEARTS] = {5, 13}; }, THREE_CLUBS},
        {"game in the six spades shown on eight playing tricks", "AQJ973..KJT92.T5",
         {{P}, {P}, {ONE_CLUB, 1}, {TWO_SPADES, 21}, {TWO_NOTRUMPS, 8}, {P}, {P}}, sixSpades, FOUR_SPADES},
        // After the own two-suited double, in the pass-out seat: five cards of
        // a suit nobody has bid, on 9 HCP.
        {"five unbid hearts in the pass-out seat after a two-suited double", "9.AJ982.J753.K86",
         {{P}, {ONE_CLUB, 1}, {P}, {ONE_SPADE, 2}, {X, 24}, {ONE_NOTRUMP, 8}, {P}, {TWO_DIAMONDS, 2}, {P},
          {TWO_SPADES, 4}, {P}, {P}},
         [](sSituationTable& t, ePlayer player) {
             for (CMeaning* m : {&t.m_meanings[player], &(*t.m_callMeanings)[4]}) {
                 m->m_length[HEARTS] = {4, 13};
                 m->m_length[DIAMONDS] = {4, 13};
                 m->m_TP = {10, 37};
             }
         },
         THREE_HEARTS},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sSolo s(c.hand, c.calls, {}, c.shown);
        ASSERT_EQ(s.mCompute().first, c.call);
        CBiddingSituation const& hand = *s.situation;
        const CCallInfo info = s.mExplain(c.call);
        bool held = false;
        for (CMeaning const& m : info.m_alternatives) {
            bool fits = m.m_TP.m_min <= hand.m_TP && hand.m_TP <= m.m_TP.m_max && m.m_HCP.m_min <= hand.m_HCP &&
                        hand.m_HCP <= m.m_HCP.m_max;
            for (int suit = CLUBS; suit <= SPADES; ++suit)
                fits = fits && m.m_length[suit].m_min <= hand.m_length[suit] && hand.m_length[suit] <= m.m_length[suit].m_max;
            held = held || fits;
        }
        EXPECT_TRUE(held) << "TP " << hand.m_TP << ": " << Ranges(info.m_alternatives.at(0));
    }
}

// An opener of one of a suit bids notrump after a balance on 19 HCP, also
// when the opening showed as few as seven (third and fourth seat majors).
TEST(SoloExplanations, NotrumpAfterTheOwnOpeningShowsItsPoints)
{
    for (int least : {7, 10}) {
        SCOPED_TRACE(least);
        sSolo s("KT.KQ763.AQJ2.A9", {{P}, {P}, {P}, {ONE_HEART, 1}, {P}, {P}, {TWO_CLUBS, 20}}, {},
                [least](sSituationTable& t, ePlayer player) { t.m_meanings[player].m_HCP = {least, 21}; });
        EXPECT_EQ(s.mCompute().first, TWO_NOTRUMPS);
        const CCallInfo info = s.mExplain(TWO_NOTRUMPS);
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        EXPECT_EQ(info.m_alternatives[0].m_HCP.m_min, 19);
    }
}

TEST(SoloExplanations, ConventionalCalls)
{
    const std::vector<tCardSetting> lead = {{LEAD_DIRECTING_DOUBLES, IS_ON}, {ONE_MAJOR_THREE_MAJOR, BERGEN_RAISES}};
    sSolo bergen("32.5432.432.KQ32", {{ONE_SPADE, 1}, {P}, {THREE_CLUBS, 91}}, lead);
    CCallInfo info = bergen.mExplain(X);
    EXPECT_EQ(info.m_type, 181);
    EXPECT_EQ(info.m_convention, 225);
    ASSERT_EQ(info.m_alternatives.size(), 1u);
    EXPECT_EQ(info.m_alternatives[0].m_length[CLUBS].m_min, 4);
    EXPECT_EQ(info.m_alternatives[0].m_suitHCP[CLUBS].m_min, 5);
    EXPECT_EQ(info.m_alternatives[0].m_leadWanted[CLUBS], KNOWLEDGE_YES);

    // Stayman 2C doubled: five clubs with 6 HCP and two honours, or 3 HCP.
    sSolo stayman("32.5432.32.KQ432", {{ONE_NOTRUMP, 1}, {P}, {TWO_CLUBS, 12}}, lead);
    info = stayman.mExplain(X);
    ASSERT_EQ(info.m_alternatives.size(), 2u);
    EXPECT_EQ(info.m_alternatives[0].m_suitHCP[CLUBS].m_min, 6);
    EXPECT_EQ(info.m_alternatives[1].m_suitHCP[CLUBS].m_min, 3);

    // Standard delayed two-suiters: 4NT over 4S, three pairs of suits.
    const std::vector<tCardSetting> standard = {{DELAYED_TWO_SUITER, STANDARD_DELAYED_TWO_SUITERS}};
    sSolo fourNT("2.2.KQ5432.KQ432", {{ONE_SPADE, 1}, {P}, {FOUR_SPADES, 3}}, standard);
    info = fourNT.mExplain(FOUR_NOTRUMPS);
    EXPECT_EQ(info.m_type, 221);
    ASSERT_EQ(info.m_alternatives.size(), 3u);
    EXPECT_TRUE(info.m_alert);

    // Forum D: 1S-1NT, 2S shows hearts; 1C-1NT, 2C shows both majors.
    const std::vector<tCardSetting> forumD = {{DELAYED_TWO_SUITER, FORUM_D_TWO_SUITERS}};
    sSolo overSpade("2.KQ432.KQ432.32", {{ONE_SPADE, 1}, {P}, {ONE_NOTRUMP, 8}}, forumD);
    info = overSpade.mExplain(TWO_SPADES);
    EXPECT_EQ(info.m_type, 146);
    EXPECT_TRUE(info.m_alternatives[0].m_strainShown[HEARTS]);
    sSolo overClub("KQ432.KQ432.32.2", {{ONE_CLUB, 1}, {P}, {ONE_NOTRUMP, 8}}, forumD);
    info = overClub.mExplain(TWO_CLUBS);
    EXPECT_EQ(Ranges(info.m_alternatives[0]), "H>=5 S>=5 TP>=3 ");
    EXPECT_FALSE(info.m_alternatives[0].m_strainShown[CLUBS]);
}

// ---- Any auction ---------------------------------------------------------------------------

// Random auctions in which partner only passes, with random hands, cards and
// types on the opponents' calls: the Solo chart's call is legal after the
// critic, and neither the chart nor its explanations of the calls throw.
TEST(SoloAnyAuction, ChoosesALegalCallAndExplainsEveryCall)
{
    std::mt19937 random(38);
    const eBiddingConventionCardValue systems[] = {SAYC, ACOL, LA_MAJEURE, FORUM_D, PRECISION, TWO_OVER_ONE};
    const eBiddingConventionCardValue twoSuiters[] = {NO_CONVENTION, STANDARD_DELAYED_TWO_SUITERS,
                                                      FORUM_D_TWO_SUITERS};
    const int types[] = {0, 1, 2, 3, 8, 10, 12, 14, 16, 20, 21, 24, 35, 50, 89, 91, 168};
    int walked = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<tCardSetting> card = {
            {BIDDING_SYSTEM, systems[random() % 6]},
            {DELAYED_TWO_SUITER, twoSuiters[random() % 3]},
            {SANDWICH_NOTRUMP, random() % 2 ? IS_ON : IS_OFF},
            {WEAK_JUMP_OVERCALLS, random() % 2 ? IS_ON : IS_OFF},
            {LEAD_DIRECTING_DOUBLES, random() % 2 ? IS_ON : IS_OFF},
        };
        // Deal the player's hand.
        std::vector<int> deck(52);
        for (int i = 0; i < 52; ++i) deck[i] = i;
        std::shuffle(deck.begin(), deck.end(), random);
        std::string suits[4];
        const char* ranks = "23456789TJQKA";
        std::sort(deck.begin(), deck.begin() + 13, std::greater<int>());
        for (int i = 0; i < 13; ++i) suits[deck[i] / 13] += ranks[deck[i] % 13];
        const std::string hand = suits[3] + "." + suits[2] + "." + suits[1] + "." + suits[0];
        // Build an auction: the player (South, partner North) and the
        // opponents call at random, partner passes.
        sSituationTable probe;
        probe.m_dealer = static_cast<ePlayer>(random() % 4);
        std::vector<sTypedCall> calls;
        const int length = static_cast<int>(random() % 12);
        bool over = false;
        int passes = 0;
        for (int i = 0; i < length && !over; ++i) {
            const ePlayer caller = probe.mToAct();
            int call = PASS;
            if (caller != NORTH) {
                const int pick = static_cast<int>(random() % 10);
                if (pick == 0 && probe.m_doubleAllowed)
                    call = DBL;
                else if (pick == 1 && probe.m_redoubleAllowed)
                    call = REDOUBLE;
                else if (pick >= 5 && probe.m_lowestBid <= SEVEN_NOTRUMPS) {
                    call = probe.m_lowestBid + static_cast<int>(random() % 4);
                    while (!mIsBid(call)) ++call;
                    if (call > SEVEN_NOTRUMPS) call = PASS;
                }
            }
            const int type = call == PASS ? 0 : types[random() % (sizeof types / sizeof types[0])];
            passes = call == PASS ? passes + 1 : 0;
            if (passes == 3 && probe.m_highestBid != 0) over = true;
            if (passes == 4) over = true;
            if (over) break;
            probe.mCall(call, type);
            calls.push_back({call, type});
        }
        // South to act; otherwise the auction is not his turn.
        sSituationTable check;
        check.m_dealer = probe.m_dealer;
        for (sTypedCall const& c : calls) check.mCall(c.call, c.type);
        if (check.mToAct() != SOUTH) continue;
        std::unique_ptr<sSolo> s;
        s = std::make_unique<sSolo>(hand.c_str(), std::vector<sTypedCall>{}, card);
        s->table.m_dealer = probe.m_dealer;
        for (sTypedCall const& c : calls) s->table.mCall(c.call, c.type);
        s->situation = std::make_unique<CBiddingSituation>(s->table.mSituation());
        CTestMarks marks;
        s->situation->mGeneralCaseAnalysis(marks);
        s->situation->mInterpAnalysis(marks);
        s->situation->mBiddingSpecificAnalysis(marks);
        ++walked;
        int call = 0;
        ASSERT_NO_THROW(call = s->mCompute().first) << hand << " round " << round;
        const bool legal = call == PASS || (call == DBL && s->table.m_doubleAllowed) ||
                           (call == REDOUBLE && s->table.m_redoubleAllowed) ||
                           (mIsBid(call) && call >= s->table.m_lowestBid);
        EXPECT_TRUE(legal) << "call " << call << " round " << round;
        CSoloInterpSituation view(*s->situation);
        for (int c : {PASS, DBL, REDOUBLE, s->table.m_lowestBid, TWO_NOTRUMPS, FOUR_NOTRUMPS, s->table.m_lowestBid + 16}) {
            if (c <= SEVEN_NOTRUMPS && (c <= REDOUBLE || mIsBid(c))) {
                ASSERT_NO_THROW(view.mInterpret(c, marks)) << c;
            }
        }
    }
    EXPECT_GT(walked, 500);
}

// After an own overcall that may have been light, the notrump the chart bids
// in the pass-out seat is the nineteen count (or the escape on fifteen at
// two): explained as that, not as anything.
TEST(SoloExplanations, NotrumpAfterALightOwnBid)
{
    sSolo s("AJ.QJ3.Q2.AKQJ32", {{ONE_HEART, 1}, {P}, {ONE_SPADE, 2}, {TWO_CLUBS, 20}, {TWO_SPADES, 3}, {P}, {P}});
    ASSERT_EQ(s.mCompute().first, TWO_NOTRUMPS);
    const CCallInfo info = s.mExplain(TWO_NOTRUMPS);
    ASSERT_FALSE(info.m_alternatives.empty());
    for (CMeaning const& m : info.m_alternatives) EXPECT_GE(m.m_HCP.m_min, 15);
}

}  // namespace
