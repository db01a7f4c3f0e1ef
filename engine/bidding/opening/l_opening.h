// The LOpening module: "Deciding on an Opening Bid (La Majeure Cinquième)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CLOpeningComputeChart : public CPendingComputeChart {
public:
    CLOpeningComputeChart();
};

class CLOpeningInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "LOpening";
    CLOpeningInterpChart();
};
