// What the response charts' tests share: a table whose auction is made with
// the type codes of its calls, the agreements of both sides, and the runners
// of the tables of cases: (hand, auction, agreements) -> (call, path) and
// (auction, agreements, call) -> what the call shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/situation_test_table.h"


using tSlots = std::vector<std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>>;

struct sCall {
    int call;
    int type = 0;
};


// A table whose calls are made, both sides playing Standard American and the
// slots changed (a slot BIDDING_SYSTEM first resets the side's card to that
// system), partner known to hold the HCP range given.
struct sResponseTable : sSituationTable {
    sResponseTable(std::vector<sCall> const& calls, tSlots const& ours, tSlots const& theirs = {},
             sRange partnerHCP = {15, 17})
    {
        mPlaySystem(STANDARD_AMERICAN);
        for (sCall const& c : calls) mCall(c.call, c.type);
        const ePlayer bidder = mToAct();
        mSetSlots(m_profiles[mPartnershipOf(bidder)], ours);
        mSetSlots(m_profiles[1 - mPartnershipOf(bidder)], theirs);
        CMeaning& partner = m_meanings[(bidder + 2) % 4];
        partner.m_HCP = partnerHCP;
        partner.m_TP = partnerHCP;
    }

    static void mSetSlots(sPairProfile& profile, tSlots const& slots)
    {
        for (auto const& [slot, value] : slots) {
            try {
                profile.m_conventionCard.mSet(slot, value, false);
            } catch (const char* text) {
                ADD_FAILURE() << "slot " << slot << " value " << value << ": " << text;
            }
        }
    }

    CBiddingSituation mAnalysedSituation() const
    {
        CBiddingSituation situation = mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        return situation;
    }
};


inline tSlots With(tSlots slots, tSlots const& more)
{
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

struct sComputeCase {
    const char* what;
    std::vector<sCall> calls;
    tSlots ours;
    tSlots theirs;
    const char* hand;
    int call;
    const char* path;
    sRange partnerHCP{15, 17};
};

// Each hand calls the call by the path, through the chart named.
inline void ExpectCalls(std::vector<sComputeCase> const& cases, const char* chartName)
{
    for (sComputeCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sResponseTable table(c.calls, c.ours, c.theirs, c.partnerHCP);
        CBiddingSituation situation = table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string chart, path;
        EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chart, path), c.call);
        EXPECT_EQ(chart, chartName);
        EXPECT_EQ(path, c.path);
    }
}

struct sMeaningCase {
    const char* what;
    std::vector<sCall> calls;
    tSlots ours;
    tSlots theirs;
    int call;
    int type;
    int label;
    std::function<void(CCallInfo const&)> check;
};

// Each call is explained, through the interpretation charts and their critic,
// with the type and label given and as the check expects.
inline void ExpectMeanings(std::vector<sMeaningCase> const& cases)
{
    for (sMeaningCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sResponseTable table(c.calls, c.ours, c.theirs);
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        situation.mInterpretCall(c.call, marks, info);
        EXPECT_EQ(info.m_call, c.call);
        EXPECT_EQ(info.m_type, c.type);
        EXPECT_EQ(info.m_convention, c.label);
        ASSERT_FALSE(info.m_alternatives.empty());
        if (c.check) c.check(info);
    }
}

inline CMeaning const& Only(CCallInfo const& info) { return info.m_alternatives.front(); }
