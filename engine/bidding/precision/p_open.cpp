#include "engine/bidding/precision/p_open.h"

CPOpenComputeChart::CPOpenComputeChart()
    : CPendingComputeChart(500, 26000, CPOpenInterpChart::m_name, "Deciding on an Opening Bid (Precision)")
{
}

CPOpenInterpChart::CPOpenInterpChart() : CPendingInterpChart(500) {}
