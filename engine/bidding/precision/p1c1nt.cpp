#include "engine/bidding/precision/p1c1nt.h"

CP1C1NTComputeChart::CP1C1NTComputeChart()
    : CPendingComputeChart(8000, 34000, CP1C1NTInterpChart::m_name, "Continuations in a Precision 1C-1NT Auction")
{
}

CP1C1NTInterpChart::CP1C1NTInterpChart() : CPendingInterpChart(8000) {}
