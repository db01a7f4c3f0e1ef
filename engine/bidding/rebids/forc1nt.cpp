#include "engine/bidding/rebids/forc1nt.h"

CForc1NTComputeChart::CForc1NTComputeChart()
    : CPendingComputeChart(33000, 13000, CForc1NTInterpChart::m_name, "Response and Rebid After a Forcing 1NT")
{
}

CForc1NTInterpChart::CForc1NTInterpChart() : CPendingInterpChart(33000) {}
