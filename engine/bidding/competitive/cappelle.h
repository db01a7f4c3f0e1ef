// The Cappelle module: "Response and Rebid After Cappelletti".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CCappelleComputeChart : public CPendingComputeChart {
public:
    CCappelleComputeChart();
};

class CCappelleInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Cappelle";
    CCappelleInterpChart();
};
