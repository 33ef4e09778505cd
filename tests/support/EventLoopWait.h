#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace scorvane::testing {

// Processes events until condition() holds or the time runs out; returns whether it held.
// Workers that hop to the main thread need the events processed while a test waits for them.
template <typename Condition> bool processEventsUntil(Condition condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace scorvane::testing
