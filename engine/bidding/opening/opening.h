// The Opening module: "Deciding on an Opening Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class COpeningComputeChart : public CPendingComputeChart {
public:
    COpeningComputeChart();
};

class COpeningInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Opening";
    COpeningInterpChart();
};
