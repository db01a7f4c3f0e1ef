// What the Precision modules' tests share: an auction North deals with the
// North-South card playing Precision (East-West Standard American), the runners
// of the tables of cases (hand -> call and path through the real chooser and
// critic; call -> explanation through the interpretation charts and critic),
// and random hands for the sweeps.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/bidding/responses/resp_test_fixture.h"

// Each test fixture of this binary keeps its names apart from the others'.
namespace precision_fixture_cases {

struct sPrecisionAuction : sResponseAuction {
    explicit sPrecisionAuction(std::vector<sRespCall> const& calls, eBiddingConventionCardValue system = PRECISION)
        : sResponseAuction({}, system)
    {
        mSet(EAST_WEST, BIDDING_SYSTEM, STANDARD_AMERICAN);
        for (sRespCall const& c : calls) mCall(c);
    }
};

struct sSuitabilityCase {
    const char* what;
    std::vector<sRespCall> calls;
    eBiddingConventionCardValue system;
    bool suitable;
};

// The module's view TView takes the auctions marked suitable and no other.
template <class TView>
void ExpectSuitability(std::vector<sSuitabilityCase> const& cases)
{
    for (sSuitabilityCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionAuction auction(c.calls, c.system);
        CBiddingSituation situation = auction.table.mAnalysed("K842.Q842.J4.432");
        CTestMarks marks;
        EXPECT_EQ(TView(situation).mSuitable(marks), c.suitable);
    }
}

struct sPrecisionCase {
    const char* what;
    std::vector<sRespCall> calls;
    const char* hand;
    int call;
    const char* path;
};

// Each hand makes the call by the path through the chart named.
inline void ExpectPrecisionCalls(const char* chart, std::vector<sPrecisionCase> const& cases)
{
    for (sPrecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sPrecisionAuction auction(c.calls);
        const CBiddingSituation analysed = auction.table.mAnalysed(c.hand);
        SCOPED_TRACE("HCP " + std::to_string(analysed.m_HCP) + " TP " + std::to_string(analysed.m_TP));
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.chart, chart);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.path, c.path);
    }
}

struct sPrecisionExplanation {
    const char* what;
    std::vector<sRespCall> calls;
    int call;
    int type;
    int convention;
    std::function<void(CCallInfo const&, CMeaning const&)> check;
};

// Each call is explained with one meaning, the type and the convention
// given, and as the check expects.
inline void ExpectPrecisionExplanations(std::vector<sPrecisionExplanation> const& cases)
{
    for (sPrecisionExplanation const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionAuction auction(c.calls);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        ASSERT_EQ(info.m_alternatives.size(), 1u);
        c.check(info, info.m_alternatives.front());
    }
}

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

// The call is legal for the player to act.
inline bool IsLegalNow(CBiddingSituation const& situation, int call)
{
    return call == PASS || (call == DBL && situation.m_doubleAllowed) ||
           (call == REDOUBLE && situation.m_redoubleAllowed) || (mIsBid(call) && call >= situation.m_lowestBid);
}

// With random hands in each auction, the walk of the compute situation
// TCompute (before any critic) chooses a legal call, and every legal call
// of the auction is explained without a throw.
template <class TCompute>
void ExpectLegalWalks(std::vector<std::vector<sRespCall>> const& auctions, unsigned seed, int hands = 40)
{
    std::mt19937 random(seed);
    for (auto const& calls : auctions) {
        sPrecisionAuction auction(calls);
        for (int round = 0; round < hands; ++round) {
            const std::string hand = RandomHand(random);
            SCOPED_TRACE(hand + " after " + std::to_string(calls[calls.size() - 2].call) + " " +
                         std::to_string(calls.back().call));
            CBiddingSituation situation = auction.table.mAnalysed(hand);
            CTestMarks marks;
            std::string path;
            const int call = TCompute(situation).mCompute(marks, true, path);
            EXPECT_TRUE(IsLegalNow(situation, call)) << "call " << call << " path " << path;
        }
        ExpectEveryCallExplained(auction);
    }
}

}  // namespace precision_fixture_cases

using namespace precision_fixture_cases;
