// The Stayman module: "Rebidding After a Response to Stayman 2C".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CStaymanComputeChart : public CPendingComputeChart {
public:
    CStaymanComputeChart();
};

class CStaymanInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Stayman";
    CStaymanInterpChart();
};
