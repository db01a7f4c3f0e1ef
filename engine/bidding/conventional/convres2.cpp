#include "engine/bidding/conventional/convres2.h"

CConvres2ComputeChart::CConvres2ComputeChart()
    : CPendingComputeChart(17000, 23000, CConvres2InterpChart::m_name,
                           "Responding to, and Rebidding after, Conventions (II)")
{
}

CConvres2InterpChart::CConvres2InterpChart() : CPendingInterpChart(17000) {}
