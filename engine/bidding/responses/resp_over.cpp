#include "engine/bidding/responses/resp_over.h"

CRespOverComputeChart::CRespOverComputeChart()
    : CPendingComputeChart(29500, 8500, CRespOverInterpChart::m_name, "Responding to your partner's overcall")
{
}

CRespOverInterpChart::CRespOverInterpChart() : CPendingInterpChart(29500) {}
