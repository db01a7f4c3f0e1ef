// The RespNT module: "Responding to an Opening No Trump Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CRespNTComputeChart : public CPendingComputeChart {
public:
    CRespNTComputeChart();
};

class CRespNTInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "RespNT";
    CRespNTInterpChart();
};
