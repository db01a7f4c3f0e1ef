#include "engine/bidding/rebids/reverse.h"

CReverseComputeChart::CReverseComputeChart()
    : CPendingComputeChart(33500, 13500, CReverseInterpChart::m_name, "Response and Rebid After a Reverse")
{
}

CReverseInterpChart::CReverseInterpChart() : CPendingInterpChart(33500) {}
