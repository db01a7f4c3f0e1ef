// The PJumps module: "Opener's Rebid after a Precision 1C Jump Response".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPJumpsComputeChart : public CPendingComputeChart {
public:
    CPJumpsComputeChart();
};

class CPJumpsInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PJumps";
    CPJumpsInterpChart();
};
