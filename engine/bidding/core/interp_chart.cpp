/*
 * Keeps the interpretation charts in one list threaded through the charts themselves, and walks it
 * from the head to choose who explains a call. Construction links a chart and destruction unlinks
 * it, so the list owns nothing and holds only living charts.
 */
#include "engine/bidding/core/interp_chart.h"

#include <iostream>

#include "engine/bidding/core/chart_list.h"
#include "engine/bidding/core/compute_chart.h"
#include "engine/bidding/core/interp_situation.h"

// Constant-initialized, so a chart built during another file's static initialization already finds
// an empty list.
CInterpChart* CInterpChart::m_pHeadInterp = nullptr;

namespace {
CInterpChart*& Next(CInterpChart& chart) { return chart.m_pNextInterp; }
}  // namespace

CInterpChart::CInterpChart(int const& priority) : m_priority(priority)
{
    orvell_chart_list::Link(m_pHeadInterp, this, [](CInterpChart const& c) { return c.m_priority; }, Next);
}

CInterpChart::~CInterpChart()
{
    // A destructor must not throw; a chart missing from its list cannot
    // happen while charts are built only through this constructor.
    if (!orvell_chart_list::Unlink(m_pHeadInterp, this, Next))
        std::cerr << "CInterpChart::~CInterpChart()" << std::endl;
}

CInterpChart const* CInterpChart::mHeadInterp() { return m_pHeadInterp; }

CInterpChart const& CInterpChart::mRegistered(std::string const& shortName)
{
    // Priority is the join key between the two lists; if interpretation charts shared one, the
    // first linked would be returned.
    const int priority = CComputeChart::mRegistered(shortName).m_priority;
    for (CInterpChart const* chart = m_pHeadInterp; chart; chart = chart->m_pNextInterp)
        if (chart->m_priority == priority) return *chart;
    throw kNotRegistered;
}

void CInterpChart::mChooseAndInterpret(CInterpSituation const& situation, int const& call, CTestMarks& marks,
                                       CCallInfo& info)
{
    for (CInterpChart const* chart = mHeadInterp(); chart; chart = chart->m_pNextInterp) {
        if (!chart->mSuitable(situation, marks)) continue;
        // A local copy, because the critic edits its argument in place; info is assigned only once
        // both calls have returned, so a throw from either leaves it unchanged.
        CCallInfo explained = chart->mInterpret(situation, call, marks);
        info = mInterpCritic(situation, call, explained, marks);
        return;
    }
    throw "CInterpChart::mChooseAndInterpret()";
}
