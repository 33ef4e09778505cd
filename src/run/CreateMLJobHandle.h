#pragma once

#include <functional>
#include <memory>
#include <mutex>

namespace scorvane {

// The cancellable handle on whatever a run is training right now. Shared by the main thread
// (Cancel), the pipeline task (attach, isCancelled), the progress watcher (fraction) and the
// framework's result callbacks (any thread). Every field is guarded by one lock; the cancel
// action always runs after the lock is released.
class CreateMLJobHandle {
public:
    using CancelAction = std::function<void()>;
    // Reads the attached job's fraction completed, 0 to 1.
    using ProgressSource = std::function<double()>;

    // Flags the handle as cancelled (for good) and runs the attached job's cancel action, if any.
    void cancel();
    [[nodiscard]] bool isCancelled() const;

    // Attaches a job: its progress and its cancel action replace earlier ones. When the handle was
    // cancelled before, the job is stopped at once.
    void attach(ProgressSource progress, CancelAction cancelAction);
    // Keeps the result subscription alive for as long as the handle lives.
    void keepSubscription(std::shared_ptr<void> subscription);
    // The attached job's fraction completed; 0 while no job is attached.
    [[nodiscard]] double fractionCompleted() const;

    // Asks the run to stop because the process is quitting: unlike Cancel, this also ends a
    // dataset preparation at its next sample. It does not cancel the job by itself.
    void requestStop();
    [[nodiscard]] bool isStopRequested() const;

private:
    mutable std::mutex lock_;
    CancelAction cancelAction_;
    ProgressSource progress_;
    std::shared_ptr<void> subscription_;
    bool cancelled_ = false;
    bool stopRequested_ = false;
};

} // namespace scorvane
