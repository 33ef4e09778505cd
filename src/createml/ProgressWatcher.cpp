/*
 * Polls a running training job from a background thread and hands its progress to the reporter.
 * The loop sleeps on a condition variable, so a stop request cuts the wait short. stop() joins the
 * thread before it reads the curve log one last time, which keeps the log in the hands of one
 * thread at a time.
 */
#include "createml/ProgressWatcher.h"

#include "run/CreateMLJobHandle.h"

namespace scorvane {

// The thread starts in the last initialiser; thread_ must stay the last member, since watch() uses
// the others at once. The reporter is held by reference and must outlive the watcher.
ProgressWatcher::ProgressWatcher(std::shared_ptr<CreateMLJobHandle> handle, RunReporter& reporter,
                                 std::chrono::steady_clock::time_point trainingStart, ProgressBand band,
                                 const QString& sessionFolder)
    : handle_(std::move(handle))
    , reporter_(reporter)
    , trainingStart_(trainingStart)
    , band_(band)
    , curveLog_(sessionFolder.isEmpty() ? std::nullopt : std::optional<createml::TrainingProgressLog>(sessionFolder))
    , thread_([this] { watch(); })
{}

ProgressWatcher::~ProgressWatcher()
{
    stop();
}

void ProgressWatcher::stop()
{
    {
        std::lock_guard guard(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // A repeated call, such as the destructor's after an explicit stop(), ends here.
    if (!thread_.joinable())
        return;
    thread_.join();
    reportNewCurvePoints();
}

void ProgressWatcher::reportNewCurvePoints()
{
    if (!curveLog_)
        return;
    const std::vector<createml::TrainingProgressEntry> entries = curveLog_->readNew();
    if (!entries.empty())
        reporter_.reportTrainingCurve(entries);
}

void ProgressWatcher::watch()
{
    for (;;) {
        {
            std::unique_lock guard(mutex_);
            // True only once stopping_ is set; a timeout falls through to a report, made after
            // mutex_ is released.
            if (wake_.wait_for(guard, std::chrono::seconds(1), [this] { return stopping_; }))
                return;
        }
        const double fraction = handle_->fractionCompleted();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - trainingStart_;
        reporter_.reportTrainingProgress(band_, fraction, elapsed.count());
        reportNewCurvePoints();
    }
}

std::unique_ptr<ProgressWatcher> watchJobProgress(std::shared_ptr<CreateMLJobHandle> handle, RunReporter& reporter,
                                                  std::chrono::steady_clock::time_point trainingStart,
                                                  const QString& sessionFolder)
{
    return std::make_unique<ProgressWatcher>(std::move(handle), reporter, trainingStart, createMLProgressBand,
                                             sessionFolder);
}

} // namespace scorvane
