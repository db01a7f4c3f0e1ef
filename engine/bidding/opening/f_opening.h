// The FOpening module: "Deciding on an Opening Bid (Forum D)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CFOpeningComputeChart : public CPendingComputeChart {
public:
    CFOpeningComputeChart();
};

class CFOpeningInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "FOpening";
    CFOpeningInterpChart();
};
