#include "engine/bidding/rebids/inverted.h"

CInvertedComputeChart::CInvertedComputeChart()
    : CPendingComputeChart(35000, 14000, CInvertedInterpChart::m_name, "Inverted Minor Raise Auctions")
{
}

CInvertedInterpChart::CInvertedInterpChart() : CPendingInterpChart(35000) {}
