// The Reopen module: "Responding to a Reopening Double".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CReopenComputeChart : public CPendingComputeChart {
public:
    CReopenComputeChart();
};

class CReopenInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Reopen";
    CReopenInterpChart();
};
