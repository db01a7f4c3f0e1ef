#include "engine/bidding/precision/p1c1d.h"

CP1C1DComputeChart::CP1C1DComputeChart()
    : CPendingComputeChart(10000, 32000, CP1C1DInterpChart::m_name, "Continuations in a Precision 1C-1D Auction")
{
}

CP1C1DInterpChart::CP1C1DInterpChart() : CPendingInterpChart(10000) {}
