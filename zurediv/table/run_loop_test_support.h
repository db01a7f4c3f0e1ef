// The tests' run loop: delayed calls wait on a clock of their own until the
// test runs them, so that every delay is seen and nothing sleeps.
#pragma once

#include <algorithm>

#include "zurediv/table/run_loop.h"

// Installed for its lifetime.
class CFakeRunLoop : public CRunLoop {
public:
    CFakeRunLoop();
    ~CFakeRunLoop() override;

    void mPerformAfter(void const* target, eKind kind, double seconds, std::function<void()> call) override;
    void mCancel(void const* target, eKind kind) override;
    void mCancelAll(void const* target) override;

    // Runs the earliest pending call, moving the clock to its time; false when none waits.
    bool mRunNext();
    // The delay after which the earliest pending call was asked for, and its kind.
    double mNextDelay() const;
    eKind mNextKind() const;
    int mPendingCount() const { return static_cast<int>(m_pending.size()); }
    double mNow() const { return m_now; }

private:
    struct sPending {
        double due;
        double delay;
        long order;
        void const* target;
        eKind kind;
        std::function<void()> call;
    };
    std::list<sPending>::const_iterator mEarliest() const;
    std::list<sPending> m_pending;
    double m_now = 0;
    long m_order = 0;
    CRunLoop* m_previous;
};

inline CFakeRunLoop::CFakeRunLoop() : m_previous(CRunLoop::mInstall(this)) {}

inline CFakeRunLoop::~CFakeRunLoop() { CRunLoop::mInstall(m_previous); }

inline void CFakeRunLoop::mPerformAfter(void const* target, eKind kind, double seconds, std::function<void()> call)
{
    m_pending.push_back({m_now + seconds, seconds, m_order++, target, kind, std::move(call)});
}

inline void CFakeRunLoop::mCancel(void const* target, eKind kind)
{
    m_pending.remove_if([&](sPending const& p) { return p.target == target && p.kind == kind; });
}

inline void CFakeRunLoop::mCancelAll(void const* target)
{
    m_pending.remove_if([&](sPending const& p) { return p.target == target; });
}

inline std::list<CFakeRunLoop::sPending>::const_iterator CFakeRunLoop::mEarliest() const
{
    return std::min_element(m_pending.begin(), m_pending.end(), [](sPending const& a, sPending const& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
}

inline bool CFakeRunLoop::mRunNext()
{
    if (m_pending.empty()) return false;
    auto const it = mEarliest();
    m_now = it->due;
    std::function<void()> const call = it->call;
    m_pending.erase(it);
    call();
    return true;
}

inline double CFakeRunLoop::mNextDelay() const { return m_pending.empty() ? -1 : mEarliest()->delay; }

inline CFakeRunLoop::eKind CFakeRunLoop::mNextKind() const { return m_pending.empty() ? COMPUTER_TURN : mEarliest()->kind; }
