/*
 * Pairs a stop flag with a condition variable, so that a waiting worker learns of a request
 * without polling.
 */
#include "orvell/table/worker_stop.h"

#include <algorithm>
#include <cmath>

void CWorkerStop::mClear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requested.store(false, std::memory_order_release);
}

void CWorkerStop::mRequest() {
    {
        // Stored under the lock: without it the request could fall between a waiter's check and
        // its sleep, and the notify would be lost.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requested.store(true, std::memory_order_release);
    }
    m_wake.notify_all();
}

bool CWorkerStop::mWaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_wake.wait_until(lock, deadline, [this] { return mRequested(); });
}

void CWorkerStop::mWait(std::function<bool()> const& done) {
    std::unique_lock<std::mutex> lock(m_mutex);
    m_wake.wait(lock, [&] { return mRequested() || done(); });
}

// The empty locked block waits out a worker that has tested its condition but is not yet asleep,
// so the notify reaches it.
void CWorkerStop::mWake() {
    { std::lock_guard<std::mutex> lock(m_mutex); }
    m_wake.notify_all();
}

double uHoldBackSeconds(bool call, double delay) {
    // Rounds down: a delay of 2.7 holds back 2 seconds, and a negative one counts as 0.
    double const whole = delay > 0 ? std::floor(delay) : 0;
    return call ? whole : std::max(whole, 0.1);
}
