// The DblRebid module: "Rebidding After a Take-Out Double".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CDblRebidComputeChart : public CPendingComputeChart {
public:
    CDblRebidComputeChart();
};

class CDblRebidInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "DblRebid";
    CDblRebidInterpChart();
};
