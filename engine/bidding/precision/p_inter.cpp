#include "engine/bidding/precision/p_inter.h"

CPInterComputeChart::CPInterComputeChart()
    : CPendingComputeChart(3000, 29000, CPInterInterpChart::m_name,
                           "Responding to a Precision 1C Opening after Interference")
{
}

CPInterInterpChart::CPInterInterpChart() : CPendingInterpChart(3000) {}
