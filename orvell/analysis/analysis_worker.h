// A search of an analysis window on a worker thread of its own. While it
// runs the table belongs to it: the session's analysis guard is up, so the
// game window steps nothing and no other search starts. The guard comes down
// once the worker has been joined, and the session tells its listeners.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class COrvellState;

class CAnalysisWorker {
public:
    explicit CAnalysisWorker(COrvellState& session);
    // Waits for a task still running (its window asks it to stop first).
    ~CAnalysisWorker();
    CAnalysisWorker(CAnalysisWorker const&) = delete;
    CAnalysisWorker& operator=(CAnalysisWorker const&) = delete;

    // Whether a search may start now: the session has a table, no computer's
    // worker steps it and no other analysis holds it.
    static bool uTableFree(COrvellState const& session);

    // Main thread: runs the task on the worker; false, with nothing started,
    // when the table is not free. Once the task has returned, finished (when
    // given) runs on the main thread after the worker has been joined, unless
    // this object is gone by then.
    bool mStart(std::function<void()> task, std::function<void()> finished = {});
    // From mStart until the task has returned; what the task wrote may be
    // read once this is false.
    bool mRunning() const { return m_running.load(std::memory_order_acquire); }
    // Main thread: waits for the task, joins the worker and lowers the guard.
    void mJoin();

private:
    COrvellState& m_session;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    bool m_guarding = false;
    // The finished task's way back to this object; gone with it.
    std::shared_ptr<CAnalysisWorker*> m_self;
};
