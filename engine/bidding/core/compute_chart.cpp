/*
 * Keeps compute charts in two linked lists, one by priority for choosing and one by display order,
 * and lets the first suitable chart choose a call that the critic may still change. The chart
 * objects are linked by their constructor and unlinked by their destructor, and the lists do not
 * own them. The situation base class gives flowchart nodes their trace, path letters and test
 * points. The lists have no lock, so no chart may be built or destroyed while another thread walks
 * them.
 */
#include "engine/bidding/core/compute_chart.h"

#include <iostream>

#include "engine/bidding/core/bidding_situation.h"
#include "engine/bidding/core/chart_list.h"

CComputeChart* CComputeChart::m_pHeadCompute = nullptr;
CComputeChart* CComputeChart::m_pHeadDisplay = nullptr;

using orvell_chart_list::Link;
using orvell_chart_list::Unlink;

CComputeChart::CComputeChart(int const& priority, int const& displayOrder, std::string const& shortName,
                             std::string const& description)
    : m_priority(priority), m_displayOrder(displayOrder), m_shortName(shortName), m_description(description)
{
    // The derived part of the chart does not exist yet while this runs, so the list must not be
    // asked for a call until construction is complete.
    Link(m_pHeadCompute, this, [](CComputeChart const& c) { return c.m_priority; },
         [](CComputeChart& c) -> CComputeChart*& { return c.m_pNextCompute; });
    Link(m_pHeadDisplay, this, [](CComputeChart const& c) { return c.m_displayOrder; },
         [](CComputeChart& c) -> CComputeChart*& { return c.m_pNextDisplay; });
}

CComputeChart::~CComputeChart()
{
    const bool inCompute =
        Unlink(m_pHeadCompute, this, [](CComputeChart& c) -> CComputeChart*& { return c.m_pNextCompute; });
    const bool inDisplay =
        Unlink(m_pHeadDisplay, this, [](CComputeChart& c) -> CComputeChart*& { return c.m_pNextDisplay; });
    // A destructor must not throw; a chart missing from its lists cannot
    // happen while charts are built only through this constructor.
    if (!inCompute || !inDisplay) std::cerr << "CComputeChart::~CComputeChart()" << std::endl;
}

CComputeChart const* CComputeChart::mHeadCompute() { return m_pHeadCompute; }

CComputeChart const* CComputeChart::mHeadDisplay() { return m_pHeadDisplay; }

CComputeChart const& CComputeChart::mRegistered(std::string const& shortName)
{
    // If two charts share a name, the one earlier in priority order is returned.
    for (CComputeChart const* chart = m_pHeadCompute; chart; chart = chart->m_pNextCompute)
        if (chart->m_shortName == shortName) return *chart;
    throw kNotRegistered;
}

int CComputeChart::mChooseAndCompute(CBiddingSituation const& situation, CTestMarks& marks, bool const& recordPath,
                                     std::string& chartName, std::string& path)
{
    for (CComputeChart const* chart = mHeadCompute(); chart; chart = chart->m_pNextCompute) {
        if (!chart->mSuitable(situation, marks)) continue;
        // Set before the chart runs, so if mCompute throws, the name tells which chart failed and
        // the path shows how far it got.
        chartName = chart->m_shortName;
        path.clear();
        const int call = chart->mCompute(situation, marks, recordPath, path);
        return mComputeCritic(situation, call, marks);
    }
    throw kNoSuitableChart;
}

void CComputeChart::mTraceFlowchart(CBiddingSituation const& situation) const
{
    if (situation.m_ourProfile.m_traceFlowcharts) std::cout << "flowchart " << m_shortName << std::endl;
}

void CChartComputeSituation::mEnterNode(std::string const& name) const
{
    if (m_situation.m_ourProfile.m_traceFlowcharts) std::cout << name << std::endl;
}

bool CChartComputeSituation::mBranch(bool answer, bool const& recordPath, std::string& path)
{
    if (recordPath) path += answer ? 'y' : 'n';
    return answer;
}

bool CChartComputeSituation::mTestPoint(int const& n, CTestMarks& marks) const
{
    if (!m_situation.m_ourProfile.mTestKind(n)) return false;
    // The mark is set whether or not the switch is on, so it records that the point was reached,
    // not that the decision was turned.
    marks.mMark(n);
    return m_situation.m_ourProfile.m_testSwitch;
}
