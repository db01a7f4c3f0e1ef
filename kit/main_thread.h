// The main thread: windows, timers and message boxes belong to it. Worker
// threads never touch them; they post what is to happen there instead, and
// the main thread's event loop runs it.
#pragma once

#include <functional>

class QObject;

namespace NMainThread {

// True on the thread of the application object (false when there is none).
bool IsMainThread();

// Runs the task on the main thread's event loop, after the tasks posted
// before it. Safe from any thread; from the main thread it runs later, never
// at once. False when there is no application object to run it.
bool Post(std::function<void()> task);

// True for the object that receives the posted tasks' wake-ups. It and its
// events are made on worker threads and handed over under its own lock, so
// an event filter of the application's must not look into either.
bool IsTaskReceiver(QObject const* object);

}  // namespace NMainThread
