// The interpretation charts: the charts that explain a call. The
// interpretation situation hands over to mChooseAndInterpret, which lets the
// first suitable chart explain the call and the interpretation critic
// complete the explanation.
//
// A module M's CMInterpChart derives from CInterpChart with the priority of
// M's compute chart, keeps the module's short name in a static m_name, and
// is built by the chart registry (engine/bidding/registry) with the compute chart. Its
// mInterpret builds CMInterpSituation, a view of the interpretation situation
// with the module's own facts, and returns its explanation; a hand-over to
// another module builds that module's view over the same situation and
// returns its explanation.
#pragma once

#include <string>

class CCallInfo;
class CInterpSituation;
class CTestMarks;

class CInterpChart {
public:
    // Links the chart into the list by priority; among equal priorities the
    // chart built last comes first.
    explicit CInterpChart(int const& priority);
    CInterpChart(const CInterpChart&) = delete;
    CInterpChart& operator=(const CInterpChart&) = delete;
    virtual ~CInterpChart();

    virtual bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const = 0;
    virtual CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const = 0;

    // Lets the first suitable chart explain the call, reviewed by the
    // interpretation critic, into info (alternatives, denials, flags and
    // codes); throws "CInterpChart::mChooseAndInterpret()" with info
    // untouched when no chart is suitable.
    static void mChooseAndInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks,
                                    CCallInfo& info);
    // Completes a chart's explanation in place and returns a copy: best fit,
    // forcing, the inferences from what the call did not do, controls and
    // penalty doubles.
    static CCallInfo mInterpCritic(CInterpSituation const& situation, int const& call, CCallInfo& info,
                                   CTestMarks& marks);

    // The head of the list, in which the chart registry links every module's
    // interpretation chart when it is built (see CComputeChart::mHeadCompute).
    static CInterpChart const* mHeadInterp();

    // What mRegistered throws when the registry has not built the chart asked for.
    static constexpr const char* kNotRegistered = "CInterpChart::mRegistered()";
    // The registered chart of class Chart, for a module that hands the
    // explanation over to another module's chart.
    template <class Chart>
    static Chart const& mRegistered()
    {
        for (CInterpChart const* chart = m_pHeadInterp; chart; chart = chart->m_pNextInterp)
            if (auto const* found = dynamic_cast<Chart const*>(chart)) return *found;
        throw kNotRegistered;
    }
    // The registered chart of the module with that short name (a module's two
    // charts share its priority).
    static CInterpChart const& mRegistered(std::string const& shortName);

    int m_priority;
    CInterpChart* m_pNextInterp = nullptr;

private:
    static CInterpChart* m_pHeadInterp;
};
