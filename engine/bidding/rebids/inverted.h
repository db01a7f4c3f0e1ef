// The Inverted module: "Inverted Minor Raise Auctions".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/pending_chart.h"

class CInvertedComputeChart : public CPendingComputeChart {
public:
    CInvertedComputeChart();
};

class CInvertedInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Inverted";
    CInvertedInterpChart();
};
