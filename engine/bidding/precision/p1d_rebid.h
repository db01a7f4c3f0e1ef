// The P1DRebid module: "Opener's Rebid after a Precision 1D Opening Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP1DRebidComputeChart : public CPendingComputeChart {
public:
    CP1DRebidComputeChart();
};

class CP1DRebidInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P1DRebid";
    CP1DRebidInterpChart();
};
