// The P1C2NT module: "Precision 1C-2NT and 1C-3NT Auctions".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CP1C2NTComputeChart : public CPendingComputeChart {
public:
    CP1C2NTComputeChart();
};

class CP1C2NTInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "P1C2NT";
    CP1C2NTInterpChart();
};
