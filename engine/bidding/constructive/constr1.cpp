#include "engine/bidding/constructive/constr1.h"

CConstr1ComputeChart::CConstr1ComputeChart()
    : CPendingComputeChart(36000, 18000, CConstr1InterpChart::m_name, "Bidding When Partner Has Bid (I)")
{
}

CConstr1InterpChart::CConstr1InterpChart() : CPendingInterpChart(36000) {}
