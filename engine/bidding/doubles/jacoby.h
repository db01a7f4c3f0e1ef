// The Jacoby module: "Rebids and continuations after a Jacoby Transfer".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CJacobyComputeChart : public CPendingComputeChart {
public:
    CJacobyComputeChart();
};

class CJacobyInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Jacoby";
    CJacobyInterpChart();
};
