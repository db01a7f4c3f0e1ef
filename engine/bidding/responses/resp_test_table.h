// The notrump and overcall responders' tests over the shared response
// auction: auctions given as calls with their type codes, the opponents'
// own slots and partner's range, and the runners of the tables of cases:
// (hand, auction, agreements) -> (call, path) and (auction, agreements,
// call) -> what the call shows.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/responses/resp_test_fixture.h"

struct sCall {
    int call;
    int type = 0;
};


// The shared response auction with the calls made: both sides play Standard
// American with the agreements (a slot BIDDING_SYSTEM first resets the card
// to that system), the opponents of the player to act also the slots of
// theirs, and partner is known to hold the HCP range given.
struct sResponseTable : sResponseAuction {
    sResponseTable(std::vector<sCall> const& calls, tSlotValues const& ours, tSlotValues const& theirs = {},
                   sRange partnerHCP = {15, 17})
        : sResponseAuction(sAgreements{ours}, STANDARD_AMERICAN)
    {
        for (sCall const& c : calls) mCall({c.call, c.type});
        const ePlayer bidder = table.mToAct();
        for (auto const& [slot, value] : theirs) {
            try {
                mSet(static_cast<ePartnership>(1 - mPartnershipOf(bidder)), slot, value);
            } catch (const char* text) {
                ADD_FAILURE() << "slot " << slot << " value " << value << ": " << text;
            }
        }
        CMeaning& partner = table.m_meanings[(bidder + 2) % 4];
        partner.m_HCP = partnerHCP;
        partner.m_TP = partnerHCP;
    }

    CBiddingSituation mAnalysed(std::string_view hand) { return table.mAnalysed(hand); }
    CBiddingSituation mSituation() const { return table.mSituation(); }

    CBiddingSituation mAnalysedSituation() const
    {
        CBiddingSituation situation = mSituation();
        CTestMarks marks;
        situation.mGeneralCaseAnalysis(marks);
        situation.mInterpAnalysis(marks);
        return situation;
    }
};


inline tSlotValues With(tSlotValues slots, tSlotValues const& more)
{
    slots.insert(slots.end(), more.begin(), more.end());
    return slots;
}

struct sComputeCase {
    const char* what;
    std::vector<sCall> calls;
    tSlotValues ours;
    tSlotValues theirs;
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

struct sExplainCase {
    const char* what;
    std::vector<sCall> calls;
    tSlotValues ours;
    tSlotValues theirs;
    int call;
    int type;
    int label;
    std::function<void(CCallInfo const&)> check;
};

// Each call is explained, through the interpretation charts and their critic,
// with the type and label given and as the check expects.
inline void ExpectExplanations(std::vector<sExplainCase> const& cases)
{
    for (sExplainCase const& c : cases) {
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
