// The P2C module: "Responding to a Precision 2C Opening Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP2CComputeChart : public CPendingComputeChart {
public:
    CP2CComputeChart();
};

class CP2CInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P2C";
    CP2CInterpChart();
};
