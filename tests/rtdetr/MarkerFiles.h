#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

namespace scorvane::testing {

// The trimmed text of a file the test kits write, or empty when it cannot be read.
inline QString readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).trimmed() : QString();
}

// The file's text once it equals expected, or what it holds when the time is up. A child that
// notes a signal in a marker file may still be writing it when its parent has already ended.
inline QString waitForFileText(const QString& path, const QString& expected, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    QString text = readFile(path);
    while (text != expected && !deadline.hasExpired()) {
        QThread::msleep(10);
        text = readFile(path);
    }
    return text;
}

} // namespace scorvane::testing
