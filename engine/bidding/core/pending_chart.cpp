#include "engine/bidding/core/pending_chart.h"

#include "engine/bidding/core/call_info.h"

bool CPendingComputeChart::mSuitable(CBiddingSituation const&, CTestMarks&) const { return false; }

int CPendingComputeChart::mCompute(CBiddingSituation const&, CTestMarks&, bool const&, std::string&) const
{
    throw "CPendingComputeChart::mCompute()";
}

bool CPendingInterpChart::mSuitable(CInterpSituation const&, CTestMarks&) const { return false; }

CCallInfo CPendingInterpChart::mInterpret(CInterpSituation const&, int const&, CTestMarks&) const
{
    throw "CPendingInterpChart::mInterpret()";
}
