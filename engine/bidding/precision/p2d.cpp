#include "engine/bidding/precision/p2d.h"

CP2DComputeChart::CP2DComputeChart()
    : CPendingComputeChart(5000, 31000, CP2DInterpChart::m_name, "Responding to a Precision 2D Opening Bid")
{
}

CP2DInterpChart::CP2DInterpChart() : CPendingInterpChart(5000) {}
