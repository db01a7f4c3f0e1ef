#include "engine/bidding/competitive/reopen.h"

CReopenComputeChart::CReopenComputeChart()
    : CPendingComputeChart(14000, 16000, CReopenInterpChart::m_name, "Responding to a Reopening Double")
{
}

CReopenInterpChart::CReopenInterpChart() : CPendingInterpChart(14000) {}
