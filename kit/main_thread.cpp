#include "kit/main_thread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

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
    // A queued call on the application object runs on its thread, in the order posted.
    return QMetaObject::invokeMethod(app, std::move(task), Qt::QueuedConnection);
}

}  // namespace NMainThread
