#include "engine/bidding/precision/p_resp.h"

CPRespComputeChart::CPRespComputeChart()
    : CPendingComputeChart(4000, 28000, CPRespInterpChart::m_name, "Responding to a Precision 1C Opening Bid")
{
}

CPRespInterpChart::CPRespInterpChart() : CPendingInterpChart(4000) {}
