#include "engine/bidding/precision/p_cuebid.h"

CPCuebidComputeChart::CPCuebidComputeChart()
    : CPendingComputeChart(19000, 40000, CPCuebidInterpChart::m_name, "Cue Bids in a Precision Auction")
{
}

CPCuebidInterpChart::CPCuebidInterpChart() : CPendingInterpChart(19000) {}
