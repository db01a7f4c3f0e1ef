// The RespOver module: "Responding to your partner's overcall".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CRespOverComputeChart : public CPendingComputeChart {
public:
    CRespOverComputeChart();
};

class CRespOverInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "RespOver";
    CRespOverInterpChart();
};
