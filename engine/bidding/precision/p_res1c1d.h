// The PRes1C1D module: "Responder's Rebid after a 1C-1D Precision Auction".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPRes1C1DComputeChart : public CPendingComputeChart {
public:
    CPRes1C1DComputeChart();
};

class CPRes1C1DInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PRes1C1D";
    CPRes1C1DInterpChart();
};
