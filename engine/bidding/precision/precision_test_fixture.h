// What the Precision charts' tests share: an auction North deals in which
// North-South play the strong club (East-West Standard American unless a
// test seats them otherwise), whose calls carry the types and meanings the
// earlier charts would have given them; the runners of the tables of cases
// (hand -> call and path through the real chooser and critic; call ->
// explanation through the interpretation charts and critic, or through one
// module's view); and the dealt hands of the sweeps, whose calls must be
// legal before any critic sees them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/precision/precision_types.h"
#include "engine/bidding/responses/resp_test_fixture.h"

namespace precision_test {

// ---- Calls --------------------------------------------------------------------------------

// The strong 1C opening: 16 HCP or more, nothing said of clubs.
inline sRespCall Strong1C()
{
    return {ONE_CLUB, TYPE_OPENING_BID, [](CMeaning& m) {
                m.m_strainShown[CLUBS] = false;
                m.m_HCP = {16, CMeaning::m_maxPossibleHCP};
                m.m_TP = {16, CMeaning::m_maxPossibleTP};
            }};
}

// A positive response: five cards or more in its suit, 8 HCP or more.
inline sRespCall Positive(int call, int type = TYPE_NEW_SUIT)
{
    return {call, type, [call](CMeaning& m) {
                m.m_strainShown[call % 16] = true;
                if (call % 16 != NOTRUMP) m.m_length[call % 16].m_min = 5;
                m.m_HCP = {8, CMeaning::m_maxPossibleHCP};
            }};
}

// A call with its type (a bid shows its strain).
inline sRespCall Typed(int call, int type) { return {call, type}; }

inline const sRespCall kP{PASS};

// A call of the given type showing its strain, at least the lengths given
// and the points.
inline sRespCall ShowsLengths(int call, int type, std::initializer_list<std::pair<eSuit, int>> lengths,
                              sRange tp = {0, 37}, sRange hcp = {0, 37})
{
    const std::vector<std::pair<eSuit, int>> shown(lengths);
    return {call, type, [=](CMeaning& m) {
                if (mIsBid(call)) m.m_strainShown[call % 16] = true;
                for (auto const& [suit, length] : shown) m.m_length[suit].m_min = length;
                m.m_TP = tp;
                m.m_HCP = hcp;
            }};
}

// The calls from the dealer on, typed as the strong-club charts leave them:
// the first bid carries the opening type, and the strong 1C, the negative
// 1D and the opener's 2C relay over the 1NT positive name no suit.
inline std::vector<sRespCall> StrongClubCalls(std::vector<int> const& calls)
{
    const tShows artificial = [](CMeaning& m) { m.m_strainShown = CFixedLenVecSuit5<bool>(); };
    std::vector<sRespCall> typed;
    int opening = -1;
    for (int call : calls) {
        const int index = static_cast<int>(typed.size());
        if (opening < 0 && mIsBid(call)) opening = index;
        const bool clubOpening = opening >= 0 && calls[opening] == ONE_CLUB;
        const bool strongClub = index == opening && call == ONE_CLUB;
        const bool negative = call == ONE_DIAMOND && clubOpening && index == opening + 2;
        const bool relay =
            call == TWO_CLUBS && clubOpening && index == opening + 4 && calls[opening + 2] == ONE_NOTRUMP;
        const int type = index == opening ? TYPE_OPENING_BID : relay ? TYPE_PRECISION_1NT_RELAY : TYPE_NONE;
        typed.push_back({call, type, strongClub || negative || relay ? artificial : nullptr});
    }
    return typed;
}

// ---- Auctions -----------------------------------------------------------------------------

// What a player has shown after a call: the call's own meaning where the
// test gives one (kLastCall), or that meaning joined to what the player
// showed before, as the table's record of each player's calls keeps it
// (kAllCalls).
enum class eShown { kLastCall, kAllCalls };

// The calls from the dealer (North) on. North-South play the system with
// their agreements; East-West play `theirs`: a clean card of that system,
// or, when it is North-South's own, North-South's card, agreements and all.
struct sPrecisionAuction : sResponseAuction {
    explicit sPrecisionAuction(std::vector<sRespCall> const& calls, tSlotValues const& ours = {},
                               eBiddingConventionCardValue system = PRECISION,
                               eBiddingConventionCardValue theirs = STANDARD_AMERICAN,
                               eShown shown = eShown::kLastCall)
        : sResponseAuction(sAgreements{ours}, system)
    {
        if (theirs != system) mSet(EAST_WEST, BIDDING_SYSTEM, theirs);
        for (sRespCall const& c : calls) {
            if (shown == eShown::kAllCalls) {
                mAdd(c);
            } else {
                mCall(c);
            }
        }
    }

    // Adds the call; what it shows joins what its caller showed before.
    void mAdd(sRespCall const& c)
    {
        const ePlayer caller = table.mToAct();
        const CMeaning before = table.m_meanings[caller];
        mCall(c);
        table.m_meanings[caller] = before;
        table.m_meanings[caller] &= (*table.m_callMeanings)[table.m_numCalls - 1];
    }

    // The call made `index` calls after the dealer's first forced to game.
    sPrecisionAuction& mForcedToGame(int index)
    {
        if (index < table.m_numCalls) (*table.m_callInfos)[index].m_gameForcing = true;
        return *this;
    }
};

// The auction in which every call's meaning joins what its caller showed
// before: the opener's rebids and the asking bids read the whole story.
struct sPrecisionStory : sPrecisionAuction {
    explicit sPrecisionStory(std::vector<sRespCall> const& calls, tSlotValues const& ours = {},
                             eBiddingConventionCardValue system = PRECISION)
        : sPrecisionAuction(calls, ours, system, STANDARD_AMERICAN, eShown::kAllCalls)
    {
    }
};

// The call is open to the player to act.
inline bool LegalNow(CBiddingSituation const& situation, int call)
{
    return call == PASS || (call == DBL && situation.m_doubleAllowed) ||
           (call == REDOUBLE && situation.m_redoubleAllowed) || (mIsBid(call) && call >= situation.m_lowestBid);
}

// ---- Choices ------------------------------------------------------------------------------

// (auction, North-South's agreements, hand) -> (call, path). Where the chart
// hands over to another, the path names only the chart's own letters ahead
// of it and the call is not checked.
struct sPrecisionCase {
    sPrecisionCase(const char* what, std::vector<sRespCall> calls, tSlotValues ours, const char* hand, int call,
                   const char* path, bool handOver = false)
        : what(what), calls(std::move(calls)), ours(std::move(ours)), hand(hand), call(call), path(path),
          handOver(handOver)
    {
    }
    // The same without agreements of the test's own.
    sPrecisionCase(const char* what, std::vector<sRespCall> calls, const char* hand, int call, const char* path,
                   bool handOver = false)
        : sPrecisionCase(what, std::move(calls), {}, hand, call, path, handOver)
    {
    }

    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    const char* hand;
    int call;
    const char* path;
    bool handOver;
};

// Each hand makes the call by the path, through the chart named; TAuction
// builds the auction from a case's calls and agreements.
template <class TAuction = sPrecisionAuction>
void ExpectPrecisionCalls(std::vector<sPrecisionCase> const& cases, std::string const& chart)
{
    for (sPrecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        TAuction auction(c.calls, c.ours);
        const CBiddingSituation analysed = auction.table.mAnalysed(c.hand);
        SCOPED_TRACE("HCP " + std::to_string(analysed.m_HCP) + " TP " + std::to_string(analysed.m_TP));
        sRespChoice choice;
        try {
            choice = auction.mChoose(c.hand);
        } catch (const char* text) {
            ADD_FAILURE() << text;
            continue;
        }
        EXPECT_EQ(choice.chart, chart);
        if (c.handOver) {
            EXPECT_EQ(choice.path.substr(0, std::string(c.path).size()), c.path) << choice.path;
        } else {
            EXPECT_EQ(choice.call, c.call);
            EXPECT_EQ(choice.path, c.path);
        }
    }
}

// The chart that chooses the call of the player to act; empty when none does.
inline std::string ChartFor(std::vector<sRespCall> const& calls, tSlotValues const& ours, const char* hand,
                            eBiddingConventionCardValue system = PRECISION)
{
    sPrecisionAuction auction(calls, ours, system);
    try {
        return auction.mChoose(hand).chart;
    } catch (const char*) {
        return "";
    }
}

// ---- Suitability --------------------------------------------------------------------------

struct sSuitabilityCase {
    sSuitabilityCase(const char* what, std::vector<sRespCall> calls, bool suitable)
        : sSuitabilityCase(what, std::move(calls), PRECISION, suitable)
    {
    }
    sSuitabilityCase(const char* what, std::vector<sRespCall> calls, eBiddingConventionCardValue system,
                     bool suitable)
        : what(what), calls(std::move(calls)), system(system), suitable(suitable)
    {
    }

    const char* what;
    std::vector<sRespCall> calls;
    // North-South's system.
    eBiddingConventionCardValue system;
    bool suitable;
};

// The test (on the situation of the player to act holding the hand) takes
// the auctions marked suitable and no other.
template <class TAuction = sPrecisionAuction>
void ExpectSuitability(std::vector<sSuitabilityCase> const& cases, const char* hand,
                       std::function<bool(CBiddingSituation const&)> const& test)
{
    for (sSuitabilityCase const& c : cases) {
        SCOPED_TRACE(c.what);
        TAuction auction(c.calls, tSlotValues{}, c.system);
        CBiddingSituation situation = auction.table.mAnalysed(hand);
        EXPECT_EQ(test(situation), c.suitable);
    }
}

// The module's own test of its view TView.
template <class TView>
bool ViewSuitable(CBiddingSituation const& situation)
{
    CTestMarks marks;
    return TView(situation).mSuitable(marks);
}

// ---- Explanations -------------------------------------------------------------------------

// The one alternative of an explanation, which must be the only one.
inline CMeaning Only(CCallInfo const& info)
{
    EXPECT_EQ(info.m_alternatives.size(), 1u);
    return info.m_alternatives.empty() ? CMeaning() : info.m_alternatives.front();
}

// (auction, agreements, call) -> the explanation the table gives it.
struct sPrecisionExplanation {
    sPrecisionExplanation(const char* what, std::vector<sRespCall> calls, tSlotValues ours, int call, int type,
                          int convention, std::function<void(CCallInfo const&, CMeaning const&)> check)
        : what(what), calls(std::move(calls)), ours(std::move(ours)), call(call), type(type),
          convention(convention), check(std::move(check))
    {
    }
    sPrecisionExplanation(const char* what, std::vector<sRespCall> calls, int call, int type, int convention,
                          std::function<void(CCallInfo const&, CMeaning const&)> check)
        : sPrecisionExplanation(what, std::move(calls), {}, call, type, convention, std::move(check))
    {
    }

    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    int call;
    int type;
    int convention;
    // What the explanation and its one meaning show.
    std::function<void(CCallInfo const&, CMeaning const&)> check;
};

// Each call is explained with one meaning, the type and the convention
// given, and as the check expects, through the interpretation charts and
// their critic.
template <class TAuction = sPrecisionAuction>
void ExpectPrecisionExplanations(std::vector<sPrecisionExplanation> const& cases)
{
    for (sPrecisionExplanation const& c : cases) {
        SCOPED_TRACE(c.what);
        TAuction auction(c.calls, c.ours);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        c.check(info, info.m_alternatives.front());
    }
}

// (auction, agreements, call) -> what one module's view makes of the call.
struct sViewExplanation {
    const char* what;
    std::vector<sRespCall> calls;
    tSlotValues ours;
    int call;
    int type;
    int convention;
    bool alert;
    // What the one meaning shows; none is expected where it is empty.
    std::function<void(CMeaning const&)> check;
};

// Each call is explained by the module's view TView with the codes and the
// meaning given (and forcing where the module makes every call forcing); the
// table's explanation comes from the same module.
template <class TView, class TAuction = sPrecisionStory>
void ExpectViewExplanations(std::vector<sViewExplanation> const& cases, bool forcing = false)
{
    for (sViewExplanation const& c : cases) {
        SCOPED_TRACE(c.what);
        TAuction auction(c.calls, c.ours);
        CBiddingSituation situation = auction.table.mAnalysed("AK43.KQ4.AJ4.K43");
        CTestMarks marks;
        const CCallInfo info = TView(situation).mInterpret(c.call, marks);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_EQ(info.m_alert, c.alert);
        if (forcing) {
            EXPECT_TRUE(info.m_forcing);
        }
        EXPECT_EQ(auction.mExplain(c.call).m_type, c.type);
        ASSERT_EQ(info.m_alternatives.size(), c.check ? 1u : 0u);
        if (c.check) c.check(info.m_alternatives.front());
    }
}

// ---- Sweeps -------------------------------------------------------------------------------

// A hand dealt at random (PBN, spades first).
inline std::string RandomHand(std::mt19937& random)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), random);
    std::sort(deck.begin(), deck.begin() + 13, std::greater<int>());
    std::string suits[4];
    const char* ranks = "23456789TJQKA";
    for (int i = 0; i < 13; ++i) suits[deck[i] / 13] += ranks[deck[i] % 13];
    return suits[3] + "." + suits[2] + "." + suits[1] + "." + suits[0];
}

// Deterministic hands for sweeps that share one series across auctions: a
// deck shuffled by a generator of its own, dealt thirteen at a time.
class CHandSweep {
public:
    explicit CHandSweep(unsigned seed) : m_state(seed) {}

    std::string mNext()
    {
        int deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 51; i > 0; --i) {
            const int j = static_cast<int>(mDraw() % static_cast<unsigned>(i + 1));
            std::swap(deck[i], deck[j]);
        }
        std::string suits[4];
        static constexpr const char* kRanks = "AKQJT98765432";
        bool held[52] = {};
        for (int i = 0; i < 13; ++i) held[deck[i]] = true;
        for (int card = 0; card < 52; ++card)
            if (held[card]) suits[card / 13] += kRanks[card % 13];
        return suits[0] + "." + suits[1] + "." + suits[2] + "." + suits[3];
    }

private:
    unsigned mDraw()
    {
        m_state = m_state * 1103515245u + 12345u;
        return m_state >> 8;
    }
    unsigned m_state;
};

// For each of `count` hands from `deal`, the walk of the compute situation
// TCompute (before any critic) throws nothing and names a call open to the
// player.
template <class TCompute>
void ExpectLegalWalks(sResponseAuction& auction, std::function<std::string()> const& deal, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string hand = deal();
        SCOPED_TRACE(hand);
        CBiddingSituation situation = auction.table.mAnalysed(hand);
        CTestMarks marks;
        std::string path;
        int call = INVALID_BID;
        EXPECT_NO_THROW(call = TCompute(situation).mCompute(marks, true, path));
        EXPECT_TRUE(LegalNow(situation, call)) << "call " << call << " path " << path;
    }
}

// ... with the hands of a sweep.
template <class TCompute>
void ExpectLegalWalks(sResponseAuction& auction, CHandSweep& hands, int count)
{
    ExpectLegalWalks<TCompute>(auction, [&hands] { return hands.mNext(); }, count);
}

// The same for each auction with random hands, and every legal call of the
// auction is explained without a throw.
template <class TCompute>
void ExpectLegalWalks(std::vector<std::vector<sRespCall>> const& auctions, unsigned seed, int hands = 40)
{
    std::mt19937 random(seed);
    for (auto const& calls : auctions) {
        SCOPED_TRACE(std::to_string(calls.size()) + " calls, the last " + std::to_string(calls.back().call));
        sPrecisionAuction auction(calls);
        ExpectLegalWalks<TCompute>(auction, [&random] { return RandomHand(random); }, hands);
        ExpectEveryCallExplained(auction);
    }
}

// In each auction, with each of the cards, the registered chart named is
// suitable and, for 200 random hands, chooses a legal call by itself.
inline void ExpectLegalCalls(std::vector<std::vector<sRespCall>> const& auctions,
                             std::vector<tSlotValues> const& cards, const char* name)
{
    CComputeChart const* chart = nullptr;
    ASSERT_NO_THROW(chart = &CComputeChart::mRegistered(name));
    std::mt19937 random(46);
    for (tSlotValues const& ours : cards) {
        for (auto const& calls : auctions) {
            sPrecisionAuction auction(calls, ours);
            for (int deal = 0; deal < 200; ++deal) {
                const std::string hand = RandomHand(random);
                SCOPED_TRACE(std::to_string(calls.size()) + " calls, " + hand);
                CBiddingSituation situation = auction.table.mAnalysed(hand);
                CTestMarks marks;
                ASSERT_TRUE(chart->mSuitable(situation, marks));
                std::string path;
                int call = INVALID_BID;
                try {
                    call = chart->mCompute(situation, marks, true, path);
                } catch (const char* text) {
                    ADD_FAILURE() << "threw " << text;
                    continue;
                }
                EXPECT_TRUE(LegalNow(situation, call)) << "call " << call << " path " << path;
            }
        }
    }
}

}  // namespace precision_test

using namespace precision_test;
