#include "engine/bidding/conventional/convresp.h"

CConvrespComputeChart::CConvrespComputeChart()
    : CPendingComputeChart(16000, 22000, CConvrespInterpChart::m_name,
                           "Responding to, and Rebidding after, Conventions (I)")
{
}

CConvrespInterpChart::CConvrespInterpChart() : CPendingInterpChart(16000) {}
