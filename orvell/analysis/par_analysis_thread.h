// The worker of the par-contract window: the table supervisor's par analysis
// (twenty double-dummy searches) on a thread of its own, stopped through the
// window's communicator. The window polls mRunning and reads the result once
// it has cleared.
#pragma once

#include <functional>

#include "engine/supervisor/analysis_records.h"
#include "orvell/analysis/analysis_worker.h"

class COrvellState;
class CTableSupervisor;
class CThreadCommunicator;

class CParAnalysisThread {
public:
    // The analysis the worker runs; tests put a search of their own in its place.
    using tAnalysis = std::function<sParContractAnalysis(CTableSupervisor const&, CThreadCommunicator&)>;
    static void SetAnalysis(tAnalysis analysis);

    CParAnalysisThread(COrvellState& session, CThreadCommunicator& communicator);

    // Main thread: starts the analysis of the session's table; false when
    // the table is taken (a computer thinking, another analysis running).
    bool mStart();
    // Set from the start until the result has been stored.
    bool mRunning() const { return m_worker.mRunning(); }
    // Main thread: waits for the worker to return completely.
    void mJoin() { m_worker.mJoin(); }
    // After mJoin: the analysis (par contract 133 when it did not finish).
    sParContractAnalysis const& mGetResult() const { return m_result; }

private:
    COrvellState& m_session;
    CThreadCommunicator& m_communicator;
    sParContractAnalysis m_result;
    CAnalysisWorker m_worker;
};
