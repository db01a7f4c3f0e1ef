// The window's request that its worker stop thinking and holding back.
// The engine's own stop flag is cleared at the start of every step, so a
// request made before the worker has entered its step would be lost there;
// this one stays until the window clears it for the next worker, and it
// wakes a worker that is holding its move back at once.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class CWorkerStop {
public:
    // Main thread, before a worker starts.
    void mClear();
    // Any thread: the worker is to finish now; a waiting worker wakes.
    void mRequest();
    bool mRequested() const { return m_requested.load(std::memory_order_acquire); }
    // Worker: waits until the deadline or a request; true when requested.
    bool mWaitUntil(std::chrono::steady_clock::time_point deadline);
    // Worker: waits until a request or until done() holds; done() is asked
    // again after each mWake.
    void mWait(std::function<bool()> const& done);
    // Any thread: a waiting worker asks its condition again.
    void mWake();

private:
    std::atomic<bool> m_requested{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
};

// How long a computer's move is held back, in seconds, counted from its
// worker's start, for the "Delay" preference in whole seconds: a card takes
// at least 0.1 s and at least the delay; a call takes the delay, and at a
// delay of 0 it is made as soon as it is found.
double uHoldBackSeconds(bool call, double delay);
