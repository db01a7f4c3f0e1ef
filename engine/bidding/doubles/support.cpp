#include "engine/bidding/doubles/support.h"

CSupportComputeChart::CSupportComputeChart()
    : CPendingComputeChart(18000, 12000, CSupportInterpChart::m_name, "Support Doubles")
{
}

CSupportInterpChart::CSupportInterpChart() : CPendingInterpChart(18000) {}
