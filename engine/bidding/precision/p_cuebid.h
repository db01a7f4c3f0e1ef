// The PCuebid module: "Cue Bids in a Precision Auction".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPCuebidComputeChart : public CPendingComputeChart {
public:
    CPCuebidComputeChart();
};

class CPCuebidInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PCuebid";
    CPCuebidInterpChart();
};
