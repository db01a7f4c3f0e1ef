#include "engine/bidding/precision/p1d_rebid.h"

CP1DRebidComputeChart::CP1DRebidComputeChart()
    : CPendingComputeChart(2000, 37000, CP1DRebidInterpChart::m_name, "Opener's Rebid after a Precision 1D Opening Bid")
{
}

CP1DRebidInterpChart::CP1DRebidInterpChart() : CPendingInterpChart(2000) {}
