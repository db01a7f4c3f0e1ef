// The Constr1 module: "Bidding When Partner Has Bid (I)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CConstr1ComputeChart : public CPendingComputeChart {
public:
    CConstr1ComputeChart();
};

class CConstr1InterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Constr1";
    CConstr1InterpChart();
};
