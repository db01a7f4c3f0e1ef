// The DblResp module: "Responding to a Take-Out Double".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CDblRespComputeChart : public CPendingComputeChart {
public:
    CDblRespComputeChart();
};

class CDblRespInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "DblResp";
    CDblRespInterpChart();
};
