#include "engine/bidding/constructive/constr2.h"

CConstr2ComputeChart::CConstr2ComputeChart()
    : CPendingComputeChart(37000, 19000, CConstr2InterpChart::m_name, "Bidding When Partner Has Bid (II)")
{
}

CConstr2InterpChart::CConstr2InterpChart() : CPendingInterpChart(37000) {}
