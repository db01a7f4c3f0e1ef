#include "engine/bidding/doubles/dbl_resp.h"

CDblRespComputeChart::CDblRespComputeChart()
    : CPendingComputeChart(29000, 8000, CDblRespInterpChart::m_name, "Responding to a Take-Out Double")
{
}

CDblRespInterpChart::CDblRespInterpChart() : CPendingInterpChart(29000) {}
