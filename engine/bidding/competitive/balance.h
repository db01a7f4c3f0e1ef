// The Balance module: "Balancing After an Opening Bid and Two Passes".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CBalanceComputeChart : public CPendingComputeChart {
public:
    CBalanceComputeChart();
};

class CBalanceInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Balance";
    CBalanceInterpChart();
};
