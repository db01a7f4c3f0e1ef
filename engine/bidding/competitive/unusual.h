// The Unusual module: "Responding to, and Rebidding after, a Two-Suited Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CUnusualComputeChart : public CPendingComputeChart {
public:
    CUnusualComputeChart();
};

class CUnusualInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Unusual";
    CUnusualInterpChart();
};
