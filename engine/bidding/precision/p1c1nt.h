// The P1C1NT module: "Continuations in a Precision 1C-1NT Auction".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP1C1NTComputeChart : public CPendingComputeChart {
public:
    CP1C1NTComputeChart();
};

class CP1C1NTInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P1C1NT";
    CP1C1NTInterpChart();
};
