#include "engine/bidding/precision/p_tr_ask.h"

CPTrAskComputeChart::CPTrAskComputeChart()
    : CPendingComputeChart(12000, 39000, CPTrAskInterpChart::m_name, "Precision Asking Bids")
{
}

CPTrAskInterpChart::CPTrAskInterpChart() : CPendingInterpChart(12000) {}
