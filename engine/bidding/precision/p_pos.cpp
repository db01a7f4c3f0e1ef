#include "engine/bidding/precision/p_pos.h"

CPPosComputeChart::CPPosComputeChart()
    : CPendingComputeChart(11000, 33000, CPPosInterpChart::m_name,
                           "Opener's Rebid after a Precision 1C Positive Response")
{
}

CPPosInterpChart::CPPosInterpChart() : CPendingInterpChart(11000) {}
