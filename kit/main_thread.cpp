#include "kit/main_thread.h"

#include <deque>
#include <mutex>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

namespace {

// The tasks waiting for the main thread. The queue is ours, under a standard
// mutex, so that each task is handed over with a plain lock; the event posted
// to the main thread carries nothing but the wake-up.
std::mutex gMutex;
std::deque<std::function<void()>> gTasks;

QEvent::Type TaskEventType() {
    static QEvent::Type const type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

class CTaskReceiver : public QObject {
public:
    bool event(QEvent* e) override {
        // The wake-up event was made under the mutex: take it before touching the event.
        { std::lock_guard lock(gMutex); }
        if (e->type() != TaskEventType()) {
            return QObject::event(e);
        }
        while (true) {
            std::function<void()> task;
            {
                std::lock_guard lock(gMutex);
                if (gTasks.empty()) break;
                task = std::move(gTasks.front());
                gTasks.pop_front();
            }
            task();
        }
        return true;
    }
};

// Lives on the main thread whichever thread first asks for it.
QObject* Receiver(QCoreApplication* app) {
    static CTaskReceiver* const receiver = [app] {
        auto* made = new CTaskReceiver;
        made->moveToThread(app->thread());
        return made;
    }();
    return receiver;
}

}  // namespace

namespace NMainThread {

bool IsMainThread() {
    QCoreApplication const* const app = QCoreApplication::instance();
    return app != nullptr && QThread::currentThread() == app->thread();
}

bool Post(std::function<void()> task) {
    QCoreApplication* const app = QCoreApplication::instance();
    if (app == nullptr || !task) {
        return false;
    }
    QObject* const receiver = Receiver(app);
    QEvent* wakeUp = nullptr;
    {
        std::lock_guard lock(gMutex);
        gTasks.push_back(std::move(task));
        wakeUp = new QEvent(TaskEventType());
    }
    QCoreApplication::postEvent(receiver, wakeUp);
    return true;
}

bool IsTaskReceiver(QObject const* object) {
    QCoreApplication* const app = QCoreApplication::instance();
    return app != nullptr && object == Receiver(app);
}

}  // namespace NMainThread
