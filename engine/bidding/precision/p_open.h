// The POpen module: "Deciding on an Opening Bid (Precision)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPOpenComputeChart : public CPendingComputeChart {
public:
    CPOpenComputeChart();
};

class CPOpenInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "POpen";
    CPOpenInterpChart();
};
