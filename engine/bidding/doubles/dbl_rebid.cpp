#include "engine/bidding/doubles/dbl_rebid.h"

CDblRebidComputeChart::CDblRebidComputeChart()
    : CPendingComputeChart(31000, 15000, CDblRebidInterpChart::m_name, "Rebidding After a Take-Out Double")
{
}

CDblRebidInterpChart::CDblRebidInterpChart() : CPendingInterpChart(31000) {}
