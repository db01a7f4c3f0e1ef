// The PTrAsk module: "Precision Asking Bids".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPTrAskComputeChart : public CPendingComputeChart {
public:
    CPTrAskComputeChart();
};

class CPTrAskInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PTrAsk";
    CPTrAskInterpChart();
};
