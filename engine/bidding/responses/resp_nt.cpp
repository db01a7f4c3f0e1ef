#include "engine/bidding/responses/resp_nt.h"

CRespNTComputeChart::CRespNTComputeChart()
    : CPendingComputeChart(27000, 6000, CRespNTInterpChart::m_name, "Responding to an Opening No Trump Bid")
{
}

CRespNTInterpChart::CRespNTInterpChart() : CPendingInterpChart(27000) {}
