// The P1C1D module: "Continuations in a Precision 1C-1D Auction".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP1C1DComputeChart : public CPendingComputeChart {
public:
    CP1C1DComputeChart();
};

class CP1C1DInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P1C1D";
    CP1C1DInterpChart();
};
