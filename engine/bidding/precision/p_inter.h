// The PInter module: "Responding to a Precision 1C Opening after Interference".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPInterComputeChart : public CPendingComputeChart {
public:
    CPInterComputeChart();
};

class CPInterInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PInter";
    CPInterInterpChart();
};
