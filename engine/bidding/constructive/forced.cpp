#include "engine/bidding/constructive/forced.h"

CForcedComputeChart::CForcedComputeChart()
    : CPendingComputeChart(34000, 17000, CForcedInterpChart::m_name, "Bidding After Partner Has Made a Forcing Bid")
{
}

CForcedInterpChart::CForcedInterpChart() : CPendingInterpChart(34000) {}
