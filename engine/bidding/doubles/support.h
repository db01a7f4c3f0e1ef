// The Support module: "Support Doubles".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CSupportComputeChart : public CPendingComputeChart {
public:
    CSupportComputeChart();
};

class CSupportInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Support";
    CSupportInterpChart();
};
