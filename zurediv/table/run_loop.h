// One-shot delayed calls on the main run loop, cancellable by the object they
// are for and their kind: the lesson table's computer moves and the marks of
// the user's turn. The program runs them on Qt timers; tests run them on a
// clock of their own, so that every delay is seen and nothing sleeps.
#pragma once

#include <functional>
#include <list>

#include <QPointer>
#include <QTimer>

class CRunLoop {
public:
    // The kinds of delayed call.
    enum eKind { COMPUTER_TURN = 1, USER_TURN = 2, FLOW_STEP = 3 };

    virtual ~CRunLoop() = default;
    // Runs the call after that many seconds.
    virtual void mPerformAfter(void const* target, eKind kind, double seconds, std::function<void()> call) = 0;
    // Forgets every pending call of that target and kind.
    virtual void mCancel(void const* target, eKind kind) = 0;
    // Forgets every pending call of that target.
    virtual void mCancelAll(void const* target) = 0;

    // The run loop in use: the program's Qt timers unless a test installed its own.
    static CRunLoop& mMain();
    // Installs a run loop (nullptr: the Qt timers again); returns the previous one.
    static CRunLoop* mInstall(CRunLoop* loop);
};

// The program's: one single-shot Qt timer per pending call.
class CQtRunLoop : public CRunLoop {
public:
    ~CQtRunLoop() override;
    void mPerformAfter(void const* target, eKind kind, double seconds, std::function<void()> call) override;
    void mCancel(void const* target, eKind kind) override;
    void mCancelAll(void const* target) override;

private:
    struct sPending {
        void const* target;
        eKind kind;
        QPointer<QTimer> timer;  // freed with the application when it ends first
    };
    std::list<sPending> m_pending;
};
