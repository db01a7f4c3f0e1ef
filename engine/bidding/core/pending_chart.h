// The charts of a module whose flowcharts are not built yet: registered under
// the module's priority, display order and names, and never suitable, so the
// choice passes them by.
#pragma once

#include <string>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

class CPendingComputeChart : public CComputeChart {
public:
    using CComputeChart::CComputeChart;
    bool mSuitable(CBiddingSituation const& situation, CTestMarks& marks) const override;
    // Never asked, since the chart is never suitable.
    int mCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                 std::string& path) const override;
};

class CPendingInterpChart : public CInterpChart {
public:
    using CInterpChart::CInterpChart;
    bool mSuitable(CInterpSituation const& situation, CTestMarks& marks) const override;
    // Never asked, since the chart is never suitable.
    CCallInfo mInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks) const override;
};

// Hands a walk over to a module through its registered compute chart, without
// its suitability test. While the module's own flowchart is not built, the
// charts of priority above `after` are asked in turn, as the chooser would ask
// them, and Pass is the call when none applies.
int HandOverToModule(CComputeChart const& chart, int const& after, CBiddingSituation const& situation,
                     CTestMarks& marks, bool const& recordPath, std::string& path);
// The same for a module's explanation; the unconstrained meaning when no
// chart applies.
CCallInfo ExplainThroughModule(CInterpChart const& chart, int const& after, CInterpSituation const& situation,
                               int const& call, CTestMarks& marks);
