// The PResp module: "Responding to a Precision 1C Opening Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CPRespComputeChart : public CPendingComputeChart {
public:
    CPRespComputeChart();
};

class CPRespInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "PResp";
    CPRespInterpChart();
};
