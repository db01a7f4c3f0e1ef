#include "engine/bidding/opening/opening.h"

COpeningComputeChart::COpeningComputeChart()
    : CPendingComputeChart(21000, 0, COpeningInterpChart::m_name, "Deciding on an Opening Bid")
{
}

COpeningInterpChart::COpeningInterpChart() : CPendingInterpChart(21000) {}
