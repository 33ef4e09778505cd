/*
 * Runs the generator on its own thread and turns its progress calls and its end into queued
 * signals, emitted on the thread this object lives on. The stop request travels back as the
 * progress callback's return value: the destructor sets stopping_, the next call returns false,
 * and join waits for the thread to end.
 */
#include "controller/DemoDatasetCreation.h"

#include <QMetaObject>

namespace scorvane {

DemoDatasetCreation::DemoDatasetCreation(demo::DemoOptions options, demo::DemoRoots roots, QObject* parent)
    : QObject(parent)
{
    options.progress = [this](qint64 done, qint64 total) {
        // 30 of 120 gives 0.25; a total of zero counts as complete instead of dividing by zero.
        const double fraction = total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 1.0;
        // Queued to this object: once it is gone, calls still on their way are dropped.
        QMetaObject::invokeMethod(
            this, [this, fraction] { Q_EMIT progress(fraction); }, Qt::QueuedConnection);
        return !stopping_.load();
    };
    thread_ = std::thread([this, options = std::move(options), roots = std::move(roots)] {
        QString error;
        // A failure without a message gets one here, because receivers take an empty error for
        // success.
        if (!demo::generateDemoDatasets(options, roots, &error) && error.isEmpty())
            error = QStringLiteral("The demo dataset could not be written.");
        QMetaObject::invokeMethod(
            this, [this, error] { Q_EMIT finished(error); }, Qt::QueuedConnection);
    });
}

DemoDatasetCreation::~DemoDatasetCreation()
{
    stopping_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace scorvane
