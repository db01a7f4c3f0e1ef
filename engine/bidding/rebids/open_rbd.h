// The OpenRbd module: "Opener's Rebid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class COpenRbdComputeChart : public CPendingComputeChart {
public:
    COpenRbdComputeChart();
};

class COpenRbdInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "OpenRbd";
    COpenRbdInterpChart();
};
