// The Reverse module: "Response and Rebid After a Reverse".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CReverseComputeChart : public CPendingComputeChart {
public:
    CReverseComputeChart();
};

class CReverseInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Reverse";
    CReverseInterpChart();
};
