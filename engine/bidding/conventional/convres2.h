// The Convres2 module: "Responding to, and Rebidding after, Conventions (II)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CConvres2ComputeChart : public CPendingComputeChart {
public:
    CConvres2ComputeChart();
};

class CConvres2InterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Convres2";
    CConvres2InterpChart();
};
