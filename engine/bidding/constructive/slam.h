// The Slam module: "Bidding When a Slam is Likely".
// Its charts are not built yet: the module is registered under its name and
// priority and is never suitable.
#pragma once

#include <string>

#include "engine/bidding/core/call_info.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/pending_chart.h"

class CBiddingSituation;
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

// The slam walk other charts hand over to. Until the slam flowchart is built
// it bids six in the partnership's longest combined trump suit of eight or
// more cards (the higher-ranking among equals), else six notrump, and passes
// when that bid is no longer legal. It decides nothing else and adds nothing
// to the path.
class CSlamComputeSituation : public CChartComputeSituation {
public:
    explicit CSlamComputeSituation(CBiddingSituation const& situation) : CChartComputeSituation(situation) {}
    int mCompute(CTestMarks& marks, bool const& recordPath, std::string& path) const;
};
