// Small charts for tests of the chart framework and the critics: each links
// itself into the chart lists while it exists, beside the registered modules
// (which are never suitable until their flowcharts are built).
#pragma once

#include <functional>
#include <string>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

// A compute chart that is suitable or not and chooses a fixed call, or the
// call its walk function returns.
class CTestComputeChart : public CComputeChart {
public:
    using tWalk = std::function<int(CBiddingSituation const&, CTestMarks&, bool const&, std::string&)>;

    CTestComputeChart(int priority, std::string const& name, bool suitable, int call, int displayOrder = 100000)
        : CComputeChart(priority, displayOrder, name, "A chart of the tests"), m_suitable(suitable), m_call(call)
    {
    }

    bool mSuitable(CBiddingSituation const&, CTestMarks&) const override { return m_suitable; }
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override
    {
        mTraceFlowchart(situation);
        return m_walk ? m_walk(situation, marks, recordPath, path) : m_call;
    }

    bool m_suitable;
    int m_call;
    tWalk m_walk;
};

// An interpretation chart that is suitable or not and gives a fixed
// explanation (with the explained call filled in).
class CTestInterpChart : public CInterpChart {
public:
    CTestInterpChart(int priority, bool suitable, CCallInfo const& explanation = CCallInfo())
        : CInterpChart(priority), m_suitable(suitable), m_explanation(explanation)
    {
    }

    bool mSuitable(CInterpSituation const&, CTestMarks&) const override { return m_suitable; }
    CCallInfo mInterpret(CInterpSituation const&, int const& call, CTestMarks&) const override
    {
        CCallInfo info = m_explanation;
        info.m_call = call;
        return info;
    }

    bool m_suitable;
    CCallInfo m_explanation;
};
