#include "engine/bidding/doubles/stayman.h"

CStaymanComputeChart::CStaymanComputeChart()
    : CPendingComputeChart(38000, 24000, CStaymanInterpChart::m_name, "Rebidding After a Response to Stayman 2C")
{
}

CStaymanInterpChart::CStaymanInterpChart() : CPendingInterpChart(38000) {}
