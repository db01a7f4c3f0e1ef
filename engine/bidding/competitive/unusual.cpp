#include "engine/bidding/competitive/unusual.h"

CUnusualComputeChart::CUnusualComputeChart()
    : CPendingComputeChart(15000, 9000, CUnusualInterpChart::m_name,
                           "Responding to, and Rebidding after, a Two-Suited Bid")
{
}

CUnusualInterpChart::CUnusualInterpChart() : CPendingInterpChart(15000) {}
