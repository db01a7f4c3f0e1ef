#include "engine/bidding/competitive/leben.h"

CLebenComputeChart::CLebenComputeChart()
    : CPendingComputeChart(28000, 7000, CLebenInterpChart::m_name, "Lebensohl")
{
}

CLebenInterpChart::CLebenInterpChart() : CPendingInterpChart(28000) {}
