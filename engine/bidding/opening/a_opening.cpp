#include "engine/bidding/opening/a_opening.h"

CAOpeningComputeChart::CAOpeningComputeChart()
    : CPendingComputeChart(22000, 1000, CAOpeningInterpChart::m_name, "Deciding on an Opening Bid (Acol)")
{
}

CAOpeningInterpChart::CAOpeningInterpChart() : CPendingInterpChart(22000) {}
