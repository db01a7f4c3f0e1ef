#include "engine/bidding/competitive/overcall.h"

COvercallComputeChart::COvercallComputeChart()
    : CPendingComputeChart(25000, 4000, COvercallInterpChart::m_name,
                           "Bidding or Doubling After an Opening Bid on Your Right")
{
}

COvercallInterpChart::COvercallInterpChart() : CPendingInterpChart(25000) {}
