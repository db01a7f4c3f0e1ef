/*
 * Runs delayed calls on single-shot Qt timers and lets a test put another loop in their place.
 * Installed holds the replacement, and mMain looks there on each call, so an installed loop takes
 * effect at once. A pending call leaves m_pending when its timer fires or when mCancel takes it
 * out, whichever comes first.
 */
#include "zurediv/table/run_loop.h"

#include <algorithm>

#include <QCoreApplication>
#include <QTimer>

namespace {

CRunLoop*& Installed()
{
    static CRunLoop* loop = nullptr;
    return loop;
}

}  // namespace

CRunLoop& CRunLoop::mMain()
{
    static CQtRunLoop qt;
    return Installed() ? *Installed() : qt;
}

CRunLoop* CRunLoop::mInstall(CRunLoop* loop)
{
    CRunLoop* previous = Installed();
    Installed() = loop;
    return previous;
}

CQtRunLoop::~CQtRunLoop()
{
    for (sPending const& p : m_pending) delete p.timer.data();
}

void CQtRunLoop::mPerformAfter(void const* target, eKind kind, double seconds, std::function<void()> call)
{
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setSingleShot(true);
    // Rounded to the nearest millisecond: 0.0126 seconds gives 12.6 + 0.5, cut to 13.
    timer->setInterval(static_cast<int>(seconds * 1000 + 0.5));
    m_pending.push_back({target, kind, timer});
    QObject::connect(timer, &QTimer::timeout, [this, timer, call = std::move(call)] {
        // Forgotten before it runs, so that the call may schedule and cancel freely.
        auto const it = std::find_if(m_pending.begin(), m_pending.end(),
                                     [timer](sPending const& p) { return p.timer == timer; });
        if (it == m_pending.end()) return;
        m_pending.erase(it);
        timer->deleteLater();
        call();
    });
    timer->start();
}

void CQtRunLoop::mCancel(void const* target, eKind kind)
{
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->target == target && it->kind == kind) {
            if (it->timer) {
                // Stopped at once, as deleteLater frees the timer only when control is back in the
                // event loop.
                it->timer->stop();
                it->timer->deleteLater();
            }
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
}

void CQtRunLoop::mCancelAll(void const* target)
{
    for (eKind kind : {COMPUTER_TURN, USER_TURN, FLOW_STEP}) mCancel(target, kind);
}
