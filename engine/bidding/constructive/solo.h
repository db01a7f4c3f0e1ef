// The Solo module: "Bidding When Partner Has Passed Throughout".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CSoloComputeChart : public CPendingComputeChart {
public:
    CSoloComputeChart();
};

class CSoloInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Solo";
    CSoloInterpChart();
};
