#include "engine/bidding/opening/f_opening.h"

CFOpeningComputeChart::CFOpeningComputeChart()
    : CPendingComputeChart(24000, 3000, CFOpeningInterpChart::m_name, "Deciding on an Opening Bid (Forum D)")
{
}

CFOpeningInterpChart::CFOpeningInterpChart() : CPendingInterpChart(24000) {}
