#include "engine/bidding/rebids/open_rbd.h"

COpenRbdComputeChart::COpenRbdComputeChart()
    : CPendingComputeChart(30000, 11000, COpenRbdInterpChart::m_name, "Opener's Rebid")
{
}

COpenRbdInterpChart::COpenRbdInterpChart() : CPendingInterpChart(30000) {}
