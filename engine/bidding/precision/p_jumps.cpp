#include "engine/bidding/precision/p_jumps.h"

CPJumpsComputeChart::CPJumpsComputeChart()
    : CPendingComputeChart(13000, 36000, CPJumpsInterpChart::m_name,
                           "Opener's Rebid after a Precision 1C Jump Response")
{
}

CPJumpsInterpChart::CPJumpsInterpChart() : CPendingInterpChart(13000) {}
