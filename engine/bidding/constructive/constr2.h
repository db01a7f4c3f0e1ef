// The Constr2 module: "Bidding When Partner Has Bid (II)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CConstr2ComputeChart : public CPendingComputeChart {
public:
    CConstr2ComputeChart();
};

class CConstr2InterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Constr2";
    CConstr2InterpChart();
};
