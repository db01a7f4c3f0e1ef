#include "engine/bidding/competitive/balance.h"

CBalanceComputeChart::CBalanceComputeChart()
    : CPendingComputeChart(32000, 10000, CBalanceInterpChart::m_name, "Balancing After an Opening Bid and Two Passes")
{
}

CBalanceInterpChart::CBalanceInterpChart() : CPendingInterpChart(32000) {}
