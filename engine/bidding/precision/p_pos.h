// The PPos module: "Opener's Rebid after a Precision 1C Positive Response".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPPosComputeChart : public CPendingComputeChart {
public:
    CPPosComputeChart();
};

class CPPosInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PPos";
    CPPosInterpChart();
};
