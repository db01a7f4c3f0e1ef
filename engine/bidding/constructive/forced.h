// The Forced module: "Bidding After Partner Has Made a Forcing Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CForcedComputeChart : public CPendingComputeChart {
public:
    CForcedComputeChart();
};

class CForcedInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Forced";
    CForcedInterpChart();
};
