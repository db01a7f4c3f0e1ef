// The RespSuit module: "Responding to an Opening Suit Bid".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CRespSuitComputeChart : public CPendingComputeChart {
public:
    CRespSuitComputeChart();
};

class CRespSuitInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "RespSuit";
    CRespSuitInterpChart();
};
