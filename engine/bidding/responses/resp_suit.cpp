#include "engine/bidding/responses/resp_suit.h"

CRespSuitComputeChart::CRespSuitComputeChart()
    : CPendingComputeChart(26000, 5000, CRespSuitInterpChart::m_name, "Responding to an Opening Suit Bid")
{
}

CRespSuitInterpChart::CRespSuitInterpChart() : CPendingInterpChart(26000) {}
