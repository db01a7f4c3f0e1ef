// What the tests of the strong-club continuation charts share: an auction
// opened 1C by North in a Precision partnership (the opponents play Standard
// American), tables of (auction, agreements, hand) -> (call, path) and of
// (auction, agreements, call) -> explanation, and a sweep of dealt hands whose
// calls must be legal before any critic sees them.
#pragma once

#include <gtest/gtest.h>
#include "engine/bidding/precision/precision_types.h"

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/responses/resp_test_fixture.h"

// Each test fixture of this binary keeps its names apart from the others'.
namespace strong_club_cases {

namespace strong_club_test {

// The calls from the dealer (North) on; the first 1C of the auction carries
// the opening type. Both sides' cards are set to the system, then the
// opponents' to Standard American; the agreements are North-South's.
struct sPrecisionAuction : sResponseAuction {
    sPrecisionAuction(std::vector<int> const& calls, tSlotValues const& slots,
                      eBiddingConventionCardValue system = PRECISION)
        : sResponseAuction(sAgreements{slots}, system)
    {
        mSet(EAST_WEST, BIDDING_SYSTEM, STANDARD_AMERICAN);
        // The strong 1C, the negative 1D and the relay name no suit.
        const tShows artificial = [](CMeaning& m) { m.m_strainShown = CFixedLenVecSuit5<bool>(); };
        int opening = -1;
        for (int call : calls) {
            const int index = table.m_numCalls;
            if (opening < 0 && mIsBid(call)) opening = index;
            const bool strongClub = index == opening && call == ONE_CLUB;
            const bool negative = call == ONE_DIAMOND && opening >= 0 && index == opening + 2 &&
                                  (*table.m_calls)[opening] == ONE_CLUB;
            // The opener's 2C relay over the 1NT positive carries its type.
            const bool relay = call == TWO_CLUBS && opening >= 0 && index == opening + 4 &&
                               (*table.m_calls)[opening] == ONE_CLUB &&
                               (*table.m_calls)[opening + 2] == ONE_NOTRUMP;
            const int type = index == opening ? TYPE_OPENING_BID : relay ? TYPE_PRECISION_1NT_RELAY : TYPE_NONE;
            mCall({call, type, strongClub || negative || relay ? artificial : nullptr});
        }
    }
};

struct sPrecisionCase {
    const char* what;
    std::vector<int> calls;
    tSlotValues slots;
    const char* hand;
    int call;
    const char* path;
};

// Each hand makes the call by the path, through the chart named.
inline void ExpectChoices(std::vector<sPrecisionCase> const& cases, const char* chart)
{
    for (sPrecisionCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sPrecisionAuction auction(c.calls, c.slots);
        const sRespChoice choice = auction.mChoose(c.hand);
        EXPECT_EQ(choice.call, c.call);
        EXPECT_EQ(choice.chart, chart);
        EXPECT_EQ(choice.path, c.path);
    }
}

// The chart that chooses the call of the player to act; empty when none does.
inline std::string ChartFor(std::vector<int> const& calls, tSlotValues const& slots, const char* hand,
                            eBiddingConventionCardValue system = PRECISION)
{
    sPrecisionAuction auction(calls, slots, system);
    try {
        return auction.mChoose(hand).chart;
    } catch (const char*) {
        return "";
    }
}

struct sPrecisionMeaning {
    const char* what;
    std::vector<int> calls;
    tSlotValues slots;
    int call;
    int type;
    int convention;
    std::function<void(CCallInfo const&)> check;
};

inline CMeaning const& Only(CCallInfo const& info)
{
    static const CMeaning none;
    return info.m_alternatives.empty() ? none : info.m_alternatives.front();
}

// Each call is explained with the type and convention given and as the
// check expects, through the interpretation charts and their critic.
inline void ExpectMeanings(std::vector<sPrecisionMeaning> const& cases)
{
    for (sPrecisionMeaning const& c : cases) {
        SCOPED_TRACE(c.what);
        sPrecisionAuction auction(c.calls, c.slots);
        const CCallInfo info = auction.mExplain(c.call);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.convention);
        EXPECT_FALSE(info.m_alternatives.empty());
        if (c.check) c.check(info);
    }
}

// A dealt hand in the text form the table reads (spades first).
inline std::string DealtHand(std::mt19937& random)
{
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[i] = i;
    std::shuffle(deck.begin(), deck.end(), random);
    std::sort(deck.begin(), deck.begin() + 13);
    static const char ranks[] = "23456789TJQKA";
    std::string suits[4];
    for (int i = 12; i >= 0; --i) suits[deck[i] / 13] += ranks[deck[i] % 13];
    return suits[3] + "." + suits[2] + "." + suits[1] + "." + suits[0];
}

inline CComputeChart const* ComputeChartNamed(std::string const& name)
{
    for (CComputeChart const* chart = CComputeChart::mHeadCompute(); chart; chart = chart->m_pNextCompute)
        if (chart->m_shortName == name) return chart;
    return nullptr;
}

// In each auction the chart is suitable and, for 200 dealt hands, chooses a
// legal call by itself.
template <size_t N>
void ExpectLegalCalls(std::vector<int> const (&auctions)[N], std::vector<tSlotValues> const& cards,
                      const char* name)
{
    CComputeChart const* chart = ComputeChartNamed(name);
    ASSERT_NE(chart, nullptr);
    std::mt19937 random(46);
    for (tSlotValues const& slots : cards) {
        for (auto const& calls : auctions) {
            sPrecisionAuction auction(calls, slots);
            for (int deal = 0; deal < 200; ++deal) {
                const std::string hand = DealtHand(random);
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
                const bool legal = call == PASS || (call == DBL && situation.m_doubleAllowed) ||
                                   (call == REDOUBLE && situation.m_redoubleAllowed) ||
                                   (mIsBid(call) && call >= situation.m_lowestBid);
                EXPECT_TRUE(legal) << "call " << call << " path " << path;
            }
        }
    }
}

}  // namespace strong_club_test

}  // namespace strong_club_cases

using namespace strong_club_cases;
