// The P2D module: "Responding to a Precision 2D Opening Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP2DComputeChart : public CPendingComputeChart {
public:
    CP2DComputeChart();
};

class CP2DInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P2D";
    CP2DInterpChart();
};
