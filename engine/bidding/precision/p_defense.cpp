#include "engine/bidding/precision/p_defense.h"

CPDefenseComputeChart::CPDefenseComputeChart()
    : CPendingComputeChart(1000, 27000, CPDefenseInterpChart::m_name, "Defending against a Precision Opening")
{
}

CPDefenseInterpChart::CPDefenseInterpChart() : CPendingInterpChart(1000) {}
