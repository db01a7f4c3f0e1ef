// Stand-ins for the chart choice until the charts are built: every hint and
// every explanation fails with a text naming the function, which the table
// supervisor turns into a pass and an empty explanation.
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_chart.h"

int CComputeChart::mChooseAndCompute(CBiddingSituation const&, CTestMarks&, bool const&, std::string&, std::string&)
{
    throw "CComputeChart::mChooseAndCompute(): charts not built";
}

void CInterpChart::mChooseAndInterpret(CInterpSituation const&, int const&, CTestMarks&, CCallInfo&)
{
    throw "CInterpChart::mChooseAndInterpret(): charts not built";
}
