// What the opening charts' tests share: a table with some passes made, the
// bidder's side playing a system with a few slots changed, and the runners
// of the tables of cases: (hand, seat, agreements) -> (call, path) and
// (seat, agreements, call) -> what the call shows.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"

using tSlotValues = std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>>;

// The agreements of the bidder's side: the system's card with these slots
// changed.
struct sAgreements {
    tSlotValues m_slots;
    int m_openingRiskiness = 0;
    int m_preemptingRiskiness = 0;
};

enum eVul { kNone, kWe, kThey, kBoth };

// A table with `seat` passes made (North deals), the bidder's side playing
// the system with the agreements and the opponents the plain system.
inline void SetUpTable(sSituationTable& table, int seat, sAgreements const& agreements, eVul vul,
                       eBiddingConventionCardValue system = SAYC)
{
    table.mPlaySystem(system);
    for (int i = 0; i < seat; ++i) table.mCall(PASS);
    const ePartnership ours = mPartnershipOf(table.mToAct());
    sPairProfile& profile = table.m_profiles[ours];
    for (auto const& [slot, value] : agreements.m_slots) {
        try {
            profile.m_conventionCard.mSet(slot, value, false);
        } catch (const char* text) {
            ADD_FAILURE() << "slot " << slot << " value " << value << ": " << text;
        }
    }
    profile.m_openingRiskiness = agreements.m_openingRiskiness;
    profile.m_preemptingRiskiness = agreements.m_preemptingRiskiness;
    table.m_vulnerability[ours] = vul == kWe || vul == kBoth;
    table.m_vulnerability[1 - ours] = vul == kThey || vul == kBoth;
}

struct sOpeningCase {
    const char* what;
    const char* hand;
    int seat;
    sAgreements agreements;
    eVul vul;
    int call;
    const char* path;
};

// Each hand opens with the call by the path, through the named chart, and
// no test mark is set.
template <size_t N>
void ExpectOpenings(sOpeningCase const (&cases)[N], eBiddingConventionCardValue system, const char* chart)
{
    for (sOpeningCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand + " seat " + std::to_string(c.seat));
        sSituationTable table;
        SetUpTable(table, c.seat, c.agreements, c.vul, system);
        CBiddingSituation situation = table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string chartName, path;
        EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call);
        EXPECT_EQ(chartName, chart);
        EXPECT_EQ(path, c.path);
        EXPECT_TRUE(marks.mMarks().empty());
    }
}

struct sMeaningCase {
    const char* what;
    int seat;
    sAgreements agreements;
    eVul vul;
    int call;
    std::function<void(CCallInfo const&)> check;
};

// Each call, made in the seat, is explained as the check expects.
template <size_t N>
void ExpectMeanings(sMeaningCase const (&cases)[N], eBiddingConventionCardValue system)
{
    for (sMeaningCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        SetUpTable(table, c.seat, c.agreements, c.vul, system);
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        situation.mInterpretCall(c.call, marks, info);
        EXPECT_EQ(info.m_call, c.call);
        c.check(info);
    }
}

inline bool Denies(CCallInfo const& info, std::function<bool(CMeaning const&)> const& test)
{
    return std::any_of(info.m_denied.begin(), info.m_denied.end(), test);
}
