#pragma once

#include "createml/TrainingFramework.h"
#include "run/RunReporter.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace scorvane {

class CreateMLJobHandle;

// Once a second, turns the attached job's fraction completed into the progress bar and the
// remaining-time estimate, and passes on the training curve points the session folder's progress
// log gained (a last time when stopped). Runs on its own thread from construction until stop() or
// destruction.
class ProgressWatcher {
public:
    ProgressWatcher(std::shared_ptr<CreateMLJobHandle> handle, RunReporter& reporter,
                    std::chrono::steady_clock::time_point trainingStart, ProgressBand band = createMLProgressBand,
                    const QString& sessionFolder = {});
    ~ProgressWatcher();
    ProgressWatcher(const ProgressWatcher&) = delete;
    ProgressWatcher& operator=(const ProgressWatcher&) = delete;

    // Ends the watcher and waits for its thread; a report in progress completes first.
    void stop();

private:
    void watch();
    void reportNewCurvePoints();

    std::shared_ptr<CreateMLJobHandle> handle_;
    RunReporter& reporter_;
    std::chrono::steady_clock::time_point trainingStart_;
    ProgressBand band_;
    std::optional<createml::TrainingProgressLog> curveLog_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

// Watches a Create ML training: maps the handle's job fraction onto the Create ML band of the bar
// and passes on the curve points of the session folder, until the returned watcher goes.
[[nodiscard]] std::unique_ptr<ProgressWatcher> watchJobProgress(std::shared_ptr<CreateMLJobHandle> handle,
                                                                RunReporter& reporter,
                                                                std::chrono::steady_clock::time_point trainingStart,
                                                                const QString& sessionFolder);

} // namespace scorvane
