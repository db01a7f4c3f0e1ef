// The par contract of the deal as dealt, from the double-dummy table of the
// supervisor's solver.
#include "engine/search/double_dummy_table.h"
#include "engine/supervisor/par_search.h"
#include "engine/supervisor/table_supervisor.h"

sParContractAnalysis CTableSupervisor::mComputeParContract(CThreadCommunicator& communicator) const
{
    sParContractAnalysis analysis;
    communicator.mReset();
    if (!m_deal.mValidFullDeal() || static_cast<unsigned>(m_dealer) > 3u) return analysis;

    // The table solver takes the strains notrump to clubs and clears its
    // table first; the solver is left filled for clubs.
    m_solverTrump = NO_SUIT;
    sDoubleDummyTable table;
    const bool finished = SolveDoubleDummyTable(*m_solver, m_deal, communicator, table);
    m_solverTrump = CLUBS;
    if (!finished) {
        m_solverTrump = NO_SUIT;
        return analysis;
    }
    for (int row = 0; row < 5; ++row)
        for (int seat = NORTH; seat <= WEST; ++seat)
            analysis.m_tricks[static_cast<ePlayer>(seat)][kTableStrains[row]] = table.m_tricks[row][seat];

    CParSearch::mComplete(analysis, m_dealer, m_vulnerable);
    return analysis;
}
