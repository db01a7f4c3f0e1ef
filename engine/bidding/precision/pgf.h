// The PGF module: "Continuations in Game Forcing Precision Auctions".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPGFComputeChart : public CPendingComputeChart {
public:
    CPGFComputeChart();
};

class CPGFInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PGF";
    CPGFInterpChart();
};
