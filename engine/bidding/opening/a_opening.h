// The AOpening module: "Deciding on an Opening Bid (Acol)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CAOpeningComputeChart : public CPendingComputeChart {
public:
    CAOpeningComputeChart();
};

class CAOpeningInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "AOpening";
    CAOpeningInterpChart();
};
