// The Overcall module: "Bidding or Doubling After an Opening Bid on Your Right".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class COvercallComputeChart : public CPendingComputeChart {
public:
    COvercallComputeChart();
};

class COvercallInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Overcall";
    COvercallInterpChart();
};
