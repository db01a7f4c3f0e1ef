// A test table for the constructive charts: an auction dealt by North with
// each call's type and forcing flags, both partnerships' card settings, what
// the test says the players have shown, and the analysed situation of the
// player to act (with his hand, when one is given).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/bidding/constructive/constr1.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"
#include "engine/bidding/core/situation_test_table.h"

// One call with the type its explanation carried and whether it was
// forcing ('F') or forcing to game ('G').
struct sTestCall {
    int call;
    int type = 0;
    char force = ' ';
};

using tTestSetting = std::pair<eBiddingConventionCardSlot, eBiddingConventionCardValue>;
using tTestShown = std::function<void(sSituationTable&, ePlayer player, ePlayer partner)>;

// One walk case: the hand, the auction, the card, what was shown, and the
// call and y/n path expected.
struct sTestWalk {
    const char* what;
    const char* hand;
    std::vector<sTestCall> calls;
    std::vector<tTestSetting> card;
    tTestShown shown;
    int call;
    const char* path;
};

// Partner's shown lengths (clubs to spades, minimum) and total points (also
// taken as his HCP range).
inline tTestShown PartnerShown(std::vector<int> lengths, sRange tp = {12, 21})
{
    return [=](sSituationTable& t, ePlayer, ePlayer p) {
        for (std::size_t s = 0; s < lengths.size(); ++s) t.m_meanings[p].m_length[s] = {lengths[s], 13};
        t.m_meanings[p].m_TP = tp;
        t.m_meanings[p].m_HCP = tp;
    };
}

// An auction continued by more calls.
inline std::vector<sTestCall> Then(std::vector<sTestCall> calls, std::vector<sTestCall> const& more)
{
    calls.insert(calls.end(), more.begin(), more.end());
    return calls;
}

struct sChartTestTable {
    sSituationTable table;
    std::unique_ptr<CBiddingSituation> situation;

    // The plain settings first, then the case's own; a slot the system fixes keeps its value.
    sChartTestTable(const char* hand, std::vector<sTestCall> const& calls, std::vector<tTestSetting> const& plain,
                    std::vector<tTestSetting> const& card, tTestShown const& shown)
    {
        for (sPairProfile& profile : table.m_profiles)
            for (auto const* settings : {&plain, &card})
                for (auto [slot, value] : *settings) {
                    try {
                        profile.m_conventionCard.mSet(slot, value, false);
                    } catch (const char*) {
                    }
                }
        for (sTestCall const& c : calls) {
            const int i = table.m_numCalls;
            table.mCall(c.call, c.type);
            (*table.m_callInfos)[i].m_forcing = c.force != ' ';
            (*table.m_callInfos)[i].m_gameForcing = c.force == 'G';
        }
        if (shown) shown(table, table.mToAct(), static_cast<ePlayer>((table.mToAct() + 2) % 4));
        if (hand && (!ParsePbnHand(hand, table.m_hand) || table.m_hand.mCountTotalLength() != 13))
            throw "sChartTestTable: bad hand";
        situation = std::make_unique<CBiddingSituation>(table.mSituation());
        CTestMarks marks;
        situation->mGeneralCaseAnalysis(marks);
        situation->mInterpAnalysis(marks);
        if (hand) situation->mBiddingSpecificAnalysis(marks);
    }

    // The choice of the chart list and the critic: call, chart and path.
    std::tuple<int, std::string, std::string> mChoose()
    {
        CTestMarks marks;
        std::string chart, path;
        const int call = CComputeChart::mChooseAndCompute(*situation, marks, true, chart, path);
        return {call, chart, path};
    }

    // The explanation through the interpretation charts and their critic.
    CCallInfo mExplain(int call)
    {
        CTestMarks marks;
        CCallInfo info;
        CInterpChart::mChooseAndInterpret(*situation, call, marks, info);
        return info;
    }
};

// Whether one alternative of the explanation holds the bidder's HCP, TP and
// suit lengths as the charts counted them.
inline bool HoldsTheHand(CCallInfo const& info, CBiddingSituation const& s)
{
    auto in = [](sRange const& r, int v) { return r.m_min <= v && v <= r.m_max; };
    for (CMeaning const& m : info.m_alternatives) {
        bool holds = in(m.m_HCP, s.m_HCP) && in(m.m_TP, s.m_TP);
        for (int suit = CLUBS; suit <= SPADES; ++suit) holds = holds && in(m.m_length[suit], s.m_length[suit]);
        if (holds) return true;
    }
    return false;
}

// Each walk case (with the members of sTestWalk) through the chart list and
// the critic: the chart named takes the auction and makes the call, on the
// y/n path when the case gives one.
template <class Case>
void ExpectChartWalks(const char* chartName, std::vector<tTestSetting> const& plain, std::vector<Case> const& cases)
{
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        sChartTestTable t(c.hand, c.calls, plain, c.card, c.shown);
        const auto [call, chart, path] = t.mChoose();
        EXPECT_EQ(chart, chartName);
        EXPECT_EQ(call, c.call);
        if (c.path) {
            EXPECT_EQ(path, c.path);
        }
    }
}

// The chart named takes the auction and hands it to Constr1 after the y/n
// answers given: the call is Constr1's, reviewed by the critic, and Constr1's
// walk goes on on the same path.
inline void ExpectHandedToConstr1(sChartTestTable& t, const char* chartName, std::string const& before)
{
    const auto [call, chart, path] = t.mChoose();
    EXPECT_EQ(chart, chartName);
    CTestMarks marks;
    std::string constr1Path;
    const int constr1 = CConstr1ComputeSituation(*t.situation).mCompute(marks, true, constr1Path);
    EXPECT_EQ(call, CComputeChart::mComputeCritic(*t.situation, constr1, marks));
    EXPECT_EQ(path, before + constr1Path);
}
