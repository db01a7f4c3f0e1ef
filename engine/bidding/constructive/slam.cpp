#include "engine/bidding/constructive/slam.h"

CSlamComputeChart::CSlamComputeChart()
    : CPendingComputeChart(0, 21000, CSlamInterpChart::m_name, "Bidding When a Slam is Likely")
{
}

CSlamInterpChart::CSlamInterpChart() : CPendingInterpChart(0) {}

CSlamInterpSituation::CSlamInterpSituation(CInterpSituation const& situation) : m_situation(situation) {}

CCallInfo CSlamInterpSituation::mInterpret(int const& call, CTestMarks&)
{
    CCallInfo info;
    info.m_call = call;
    info.m_alternatives = {CMeaning()};
    return info;
}
