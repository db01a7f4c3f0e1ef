/*
 * Runs the par analysis on a worker thread: mStart picks up the supervisor and the installed
 * analysis on the calling thread, and the worker leaves its result in m_result, to be read after
 * mJoin.
 */
#include "orvell/analysis/par_analysis_thread.h"

#include "engine/supervisor/table_supervisor.h"
#include "orvell/base/orvell_state.h"

namespace {
CParAnalysisThread::tAnalysis& Analysis() {
    static CParAnalysisThread::tAnalysis analysis;
    return analysis;
}
}  // namespace

void CParAnalysisThread::SetAnalysis(tAnalysis analysis) { Analysis() = std::move(analysis); }

CParAnalysisThread::CParAnalysisThread(COrvellState& session, CThreadCommunicator& communicator)
    : m_session(session), m_communicator(communicator), m_worker(session) {}

bool CParAnalysisThread::mStart() {
    // The supervisor is taken on the main thread; the worker only reads it.
    CTableSupervisor const* table = m_session.m_tableSupervisor.get();
    // The worker gets its own copy, so a later SetAnalysis does not affect a running search.
    tAnalysis analysis = Analysis();
    return m_worker.mStart([this, table, analysis = std::move(analysis)] {
        // An empty function selects the supervisor's own analysis.
        m_result = analysis ? analysis(*table, m_communicator) : table->mComputeParContract(m_communicator);
    });
}
