#include "engine/bidding/constructive/solo.h"

CSoloComputeChart::CSoloComputeChart()
    : CPendingComputeChart(40000, 20000, CSoloInterpChart::m_name, "Bidding When Partner Has Passed Throughout")
{
}

CSoloInterpChart::CSoloInterpChart() : CPendingInterpChart(40000) {}
