/*
 * Runs one task at a time on its own thread, holding the session's analysis flag from mStart until
 * mJoin. A given finished callback is posted to the main thread, where the join, the flag's fall
 * and the broadcast come before it.
 */
#include "orvell/analysis/analysis_worker.h"

#include "kit/main_thread.h"
#include "orvell/base/orvell_state.h"

CAnalysisWorker::CAnalysisWorker(COrvellState& session)
    : m_session(session), m_self(std::make_shared<CAnalysisWorker*>(this)) {}

CAnalysisWorker::~CAnalysisWorker() {
    // A callback still queued then finds its weak pointer expired and returns.
    m_self.reset();
    mJoin();
}

bool CAnalysisWorker::uTableFree(COrvellState const& session) {
    return session.m_tableSupervisor != nullptr && !session.m_workerStepping && !session.m_analysisRunning;
}

bool CAnalysisWorker::mStart(std::function<void()> task, std::function<void()> finished) {
    if (m_thread.joinable() || !uTableFree(m_session)) return false;
    m_session.m_analysisRunning = true;
    m_guarding = true;
    m_running.store(true, std::memory_order_release);
    std::weak_ptr<CAnalysisWorker*> self = m_self;
    m_thread = std::thread([this, task = std::move(task), finished = std::move(finished), self]() mutable {
        task();
        std::function<void()> back;
        if (finished) {
            back = [self, finished = std::move(finished)] {
                std::shared_ptr<CAnalysisWorker*> const worker = self.lock();
                if (!worker) return;
                (*worker)->mJoin();
                finished();
            };
        }
        // The last the worker does with this object.
        m_running.store(false, std::memory_order_release);
        // Without finished nothing is posted: the flag stays up until the owner calls mJoin or
        // destroys this object.
        if (back) NMainThread::Post(std::move(back));
    });
    return true;
}

void CAnalysisWorker::mJoin() {
    if (m_thread.joinable()) m_thread.join();
    if (!m_guarding) return;
    m_guarding = false;
    // Lowered before the broadcast, so listeners already see the table released.
    m_session.m_analysisRunning = false;
    m_session.BroadcastMessage(kMsgAnalysisEnded);
}
