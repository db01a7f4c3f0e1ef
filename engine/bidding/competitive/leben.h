// The Leben module: "Lebensohl".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CLebenComputeChart : public CPendingComputeChart {
public:
    CLebenComputeChart();
};

class CLebenInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Leben";
    CLebenInterpChart();
};
