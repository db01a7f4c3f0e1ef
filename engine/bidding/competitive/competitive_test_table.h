// What the competitive charts' tests share: an auction set up call by call
// (North deals), the bidder's side and the opponents each playing SAYC with
// a few slots changed, and the runners of the tables of cases:
// (hand, auction, agreements) -> (call, chart, path) through the real chooser
// and critics, and (auction, agreements, call) -> its explanation.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/bidding/competitive/meaning_builder.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/situation_test_table.h"
#include "engine/bidding/opening/opening_test_table.h"

// One call of the auction and its type code.
struct sTypedCall {
    int m_call;
    int m_type = 0;
    sTypedCall(int call) : m_call(call) {}  // NOLINT: a plain call has no type.
    sTypedCall(int call, int type) : m_call(call), m_type(type) {}
};

struct sSides {
    sSides(tSlotValues ours = {}, tSlotValues theirs = {}, int overcalling = 0, int preempting = 0,
           bool explainCalls = false)
        : m_ours(std::move(ours)),
          m_theirs(std::move(theirs)),
          m_overcallingRiskiness(overcalling),
          m_preemptingRiskiness(preempting),
          m_explainCalls(explainCalls)
    {
    }
    tSlotValues m_ours;
    tSlotValues m_theirs;
    int m_overcallingRiskiness;
    int m_preemptingRiskiness;
    // Each call is explained by the charts as the table does, so that what
    // the players showed is known; a type given with a call replaces the
    // explanation's.
    bool m_explainCalls;
    // Run on the table once the auction is set up (for instance to give a
    // player what he has shown).
    std::function<void(sSituationTable&)> m_then;
};

// Adds the call with its explanation as the table does: typed by it, and what
// its caller has shown updated.
inline void AddCallWithExplanation(sSituationTable& table, int call, CCallInfo info)
{
    const ePlayer caller = table.mToAct();
    const int n = table.m_numCalls;
    table.mCall(call, info.m_type);
    info.m_call = call;
    (*table.m_callInfos)[n] = info;
    (*table.m_callMeanings)[n] = info.mCombineMeanings();
    CTestMarks marks;
    table.m_interpretations[caller] &= info;
    table.m_interpretations[caller].mDeducePoints(marks, table.m_profiles[mPartnershipOf(caller)]);
    table.m_meanings[caller] = table.m_interpretations[caller].mCombineMeanings();
}

// Adds the call as the table does: explained by the charts (a failure leaves
// it unexplained), then what its caller has shown updated.
inline void AddExplainedCall(sSituationTable& table, sTypedCall const& call)
{
    CCallInfo info;
    try {
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        situation.mInterpretCall(call.m_call, marks, info);
    } catch (...) {
        info = CCallInfo();
    }
    if (call.m_type != 0) info.m_type = static_cast<eType>(call.m_type);
    AddCallWithExplanation(table, call.m_call, info);
}

// The calls made (an opening carries type 1, the bidder's side's calls the
// types given), with the bidder's side playing `ours` and the other side
// `theirs`; vulnerability as seen by the bidder.
inline void SetUpAuction(sSituationTable& table, std::vector<sTypedCall> const& calls, sSides const& sides,
                         eVul vul)
{
    table.mPlaySystem(SAYC);
    const int bidder = (table.m_dealer + static_cast<int>(calls.size())) % 4;
    const ePartnership ours = mPartnershipOf(static_cast<ePlayer>(bidder));
    auto set = [](sPairProfile& profile, tSlotValues const& slots) {
        for (auto const& [slot, value] : slots) {
            try {
                profile.m_conventionCard.mSet(slot, value, false);
            } catch (const char* text) {
                ADD_FAILURE() << "slot " << slot << " value " << value << ": " << text;
            }
        }
    };
    set(table.m_profiles[ours], sides.m_ours);
    set(table.m_profiles[1 - ours], sides.m_theirs);
    table.m_profiles[ours].m_overcallingRiskiness = sides.m_overcallingRiskiness;
    table.m_profiles[ours].m_preemptingRiskiness = sides.m_preemptingRiskiness;
    table.m_vulnerability[ours] = vul == kWe || vul == kBoth;
    table.m_vulnerability[1 - ours] = vul == kThey || vul == kBoth;
    if (sides.m_explainCalls) {
        for (sTypedCall const& call : calls) AddExplainedCall(table, call);
    } else {
        bool opened = false;
        for (sTypedCall const& call : calls) {
            const bool opening = !opened && call.m_call >= ONE_CLUB;
            opened = opened || opening;
            table.mCall(call.m_call, opening && call.m_type == 0 ? 1 : call.m_type);
        }
    }
    if (sides.m_then) sides.m_then(table);
}

struct sCallCase {
    const char* what;
    const char* hand;
    std::vector<sTypedCall> auction;
    sSides sides;
    eVul vul;
    int call;
    const char* chart;
    const char* path;
};

// Each hand makes the call through the chart, and either by the path or
// with an explanation that holds the hand (the path then not asked).
inline void ExpectCallsOf(std::vector<sCallCase> const& cases, bool insideTheExplanation)
{
    for (sCallCase const& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + c.hand);
        sSituationTable table;
        SetUpAuction(table, c.auction, c.sides, c.vul);
        CBiddingSituation situation = table.mAnalysed(c.hand);
        CTestMarks marks;
        std::string chartName, path;
        EXPECT_EQ(CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path), c.call);
        EXPECT_EQ(chartName, c.chart);
        if (!insideTheExplanation) {
            EXPECT_EQ(path, c.path);
            continue;
        }
        CCallInfo info;
        table.mSituation().mInterpretCall(c.call, marks, info);
        EXPECT_EQ(ExplanationLeavesOut(info, situation), "");
    }
}

inline void ExpectCalls(std::vector<sCallCase> const& cases) { ExpectCallsOf(cases, false); }

inline void ExpectCallsInsideTheirExplanations(std::vector<sCallCase> const& cases) { ExpectCallsOf(cases, true); }

struct sExplainCase {
    const char* what;
    std::vector<sTypedCall> auction;
    sSides sides;
    eVul vul;
    int call;
    std::function<void(CCallInfo const&)> check;
};

// Each call, made after the auction, is explained as the check expects.
inline void ExpectExplanations(std::vector<sExplainCase> const& cases)
{
    for (sExplainCase const& c : cases) {
        SCOPED_TRACE(c.what);
        sSituationTable table;
        SetUpAuction(table, c.auction, c.sides, c.vul);
        CBiddingSituation situation = table.mSituation();
        CTestMarks marks;
        CCallInfo info;
        situation.mInterpretCall(c.call, marks, info);
        EXPECT_EQ(info.m_call, c.call);
        c.check(info);
    }
}

// After every opening (the auction around it given by auctionOf), with every
// hand and agreement, at both vulnerabilities: the chart decides without
// failing, its call is legal, and the call can be explained.
inline void ExpectLegalCallsAfterEveryOpening(std::function<std::vector<sTypedCall>(int)> const& auctionOf,
                                              std::vector<sSides> const& agreements,
                                              std::vector<const char*> const& hands, const char* chart)
{
    for (int opening = ONE_CLUB; opening <= 116; ++opening) {
        if (!mIsBid(opening)) continue;
        for (sSides const& sides : agreements)
            for (const char* hand : hands)
                for (eVul vul : {kNone, kWe}) {
                    SCOPED_TRACE(std::to_string(opening) + " " + hand);
                    sSituationTable table;
                    SetUpAuction(table, auctionOf(opening), sides, vul);
                    CBiddingSituation situation = table.mAnalysed(hand);
                    CTestMarks marks;
                    std::string chartName, path;
                    int call = -1;
                    try {
                        call = CComputeChart::mChooseAndCompute(situation, marks, true, chartName, path);
                    } catch (const char* text) {
                        ADD_FAILURE() << text;
                        continue;
                    }
                    EXPECT_EQ(chartName, chart);
                    const bool legal = call == PASS || (call == DBL && situation.m_doubleAllowed) ||
                                       (mIsBid(call) && call >= situation.m_lowestBid);
                    EXPECT_TRUE(legal) << call;
                    CCallInfo info;
                    EXPECT_NO_THROW(situation.mInterpretCall(call, marks, info));
                }
    }
}
