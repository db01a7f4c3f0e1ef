// The Forc1NT module: "Response and Rebid After a Forcing 1NT".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CForc1NTComputeChart : public CPendingComputeChart {
public:
    CForc1NTComputeChart();
};

class CForc1NTInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Forc1NT";
    CForc1NTInterpChart();
};
