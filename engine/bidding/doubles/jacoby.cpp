#include "engine/bidding/doubles/jacoby.h"

CJacobyComputeChart::CJacobyComputeChart()
    : CPendingComputeChart(15500, 7500, CJacobyInterpChart::m_name, "Rebids and continuations after a Jacoby Transfer")
{
}

CJacobyInterpChart::CJacobyInterpChart() : CPendingInterpChart(15500) {}
