/*
 * Refuses on behalf of the placeholder charts and lets a walk enter a module's chart directly.
 * Both hand-over functions ask the given chart at once unless dynamic_cast shows it to be a
 * placeholder; only then do they search the registered list.
 */
#include "engine/bidding/core/pending_chart.h"

#include "engine/bidding/core/call_info.h"
#include "engine/model/calls.h"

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

int HandOverToModule(CComputeChart const& chart, int const& after, CBiddingSituation const& situation,
                     CTestMarks& marks, bool const& recordPath, std::string& path)
{
    if (dynamic_cast<CPendingComputeChart const*>(&chart) == nullptr)
        return chart.mCompute(situation, marks, recordPath, path);
    // The first match in list order wins. The test is strict, so with `after` at 5 a chart of
    // priority 5 is passed by, and placeholders are skipped before their suitability is asked.
    for (CComputeChart const* c = CComputeChart::mHeadCompute(); c != nullptr; c = c->m_pNextCompute)
        if (c->m_priority > after && dynamic_cast<CPendingComputeChart const*>(c) == nullptr &&
            c->mSuitable(situation, marks))
            return c->mCompute(situation, marks, recordPath, path);
    return PASS;
}

CCallInfo ExplainThroughModule(CInterpChart const& chart, int const& after, CInterpSituation const& situation,
                               int const& call, CTestMarks& marks)
{
    if (dynamic_cast<CPendingInterpChart const*>(&chart) == nullptr) return chart.mInterpret(situation, call, marks);
    for (CInterpChart const* c = CInterpChart::mHeadInterp(); c != nullptr; c = c->m_pNextInterp)
        if (c->m_priority > after && dynamic_cast<CPendingInterpChart const*>(c) == nullptr &&
            c->mSuitable(situation, marks))
            return c->mInterpret(situation, call, marks);
    CCallInfo info;
    info.m_call = call;
    // One default meaning, not an empty list, so that a reader of the alternatives finds an entry.
    info.m_alternatives = {CMeaning()};
    return info;
}
