#include "engine/bidding/competitive/cappelle.h"

CCappelleComputeChart::CCappelleComputeChart()
    : CPendingComputeChart(41000, 25000, CCappelleInterpChart::m_name, "Response and Rebid After Cappelletti")
{
}

CCappelleInterpChart::CCappelleInterpChart() : CPendingInterpChart(41000) {}
