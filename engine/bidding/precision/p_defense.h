// The PDefense module: "Defending against a Precision Opening".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPDefenseComputeChart : public CPendingComputeChart {
public:
    CPDefenseComputeChart();
};

class CPDefenseInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PDefense";
    CPDefenseInterpChart();
};
