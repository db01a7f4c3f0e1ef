#include "engine/bidding/precision/p1c2nt.h"

CP1C2NTComputeChart::CP1C2NTComputeChart()
    : CPendingComputeChart(9000, 35000, CP1C2NTInterpChart::m_name, "Precision 1C-2NT and 1C-3NT Auctions")
{
}

CP1C2NTInterpChart::CP1C2NTInterpChart() : CPendingInterpChart(9000) {}
