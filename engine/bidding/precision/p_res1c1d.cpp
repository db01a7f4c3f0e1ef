#include "engine/bidding/precision/p_res1c1d.h"

CPRes1C1DComputeChart::CPRes1C1DComputeChart()
    : CPendingComputeChart(7000, 38000, CPRes1C1DInterpChart::m_name,
                           "Responder's Rebid after a 1C-1D Precision Auction")
{
}

CPRes1C1DInterpChart::CPRes1C1DInterpChart() : CPendingInterpChart(7000) {}
