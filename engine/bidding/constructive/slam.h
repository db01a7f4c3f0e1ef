// The Slam module: "Bidding When a Slam is Likely".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CSlamComputeChart : public CPendingComputeChart {
public:
    CSlamComputeChart();
};

class CSlamInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Slam";
    CSlamInterpChart();
};
