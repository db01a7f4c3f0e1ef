#include "engine/bidding/precision/pgf.h"

CPGFComputeChart::CPGFComputeChart()
    : CPendingComputeChart(20000, 41000, CPGFInterpChart::m_name, "Continuations in Game Forcing Precision Auctions")
{
}

CPGFInterpChart::CPGFInterpChart() : CPendingInterpChart(20000) {}
