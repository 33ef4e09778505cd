#pragma once

#include "demo/DemoDataset.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <thread>

namespace scorvane {

// Writes the demo datasets on a thread of its own and reports on the main thread: progress()
// as the pictures are rendered, then finished() once. Destroying it stops the generator and
// waits for its thread. Created and destroyed on the main thread.
class DemoDatasetCreation : public QObject {
    Q_OBJECT

public:
    DemoDatasetCreation(demo::DemoOptions options, demo::DemoRoots roots, QObject* parent = nullptr);
    ~DemoDatasetCreation() override;

Q_SIGNALS:
    // The fraction of the pictures written, 0 to 1.
    void progress(double fraction);
    // error is empty when both datasets were written.
    void finished(const QString& error);

private:
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace scorvane
