#include "engine/bidding/precision/p2c.h"

CP2CComputeChart::CP2CComputeChart()
    : CPendingComputeChart(6000, 30000, CP2CInterpChart::m_name, "Responding to a Precision 2C Opening Bid")
{
}

CP2CInterpChart::CP2CInterpChart() : CPendingInterpChart(6000) {}
