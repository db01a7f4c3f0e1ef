#include "engine/bidding/constructive/slam.h"

CSlamComputeChart::CSlamComputeChart()
    : CPendingComputeChart(0, 21000, CSlamInterpChart::m_name, "Bidding When a Slam is Likely")
{
}

CSlamInterpChart::CSlamInterpChart() : CPendingInterpChart(0) {}
