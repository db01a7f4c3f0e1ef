// The Slam module: "Bidding When a Slam is Likely".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/pending_chart.h"

class CInterpSituation;
class CTestMarks;

class CSlamComputeChart : public CPendingComputeChart {
public:
    CSlamComputeChart();
};

class CSlamInterpChart : public CPendingInterpChart {
public:
    static constexpr const char* m_name = "Slam";
    CSlamInterpChart();
};

// The slam view of an interpretation situation, through which other modules
// hand their slam conventions over (control cue bids, ace and control asks,
// the grand slam force). Until the slam explanations are built it explains
// every call as showing nothing, with no type of its own.
class CSlamInterpSituation {
public:
    explicit CSlamInterpSituation(CInterpSituation const& situation);
    CCallInfo mInterpret(int const& call, CTestMarks& marks);

    CInterpSituation const& m_situation;
};
