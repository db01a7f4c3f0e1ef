// The Convresp module: "Responding to, and Rebidding after, Conventions (I)".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CConvrespComputeChart : public CPendingComputeChart {
public:
    CConvrespComputeChart();
};

class CConvrespInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Convresp";
    CConvrespInterpChart();
};
