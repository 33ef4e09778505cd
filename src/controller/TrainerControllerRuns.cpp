// The run lifecycle of TrainerController: the start and cancel commands, the operations every
// pipeline calls, the elapsed-time clock and the three endings of a run.
#include "controller/TrainerController.h"

#include "controller/ControllerRunReporter.h"
#include "controller/MainThreadHop.h"
#include "controller/RunTexts.h"
#include "log/TrainingConsole.h"
#include "platform/Localization.h"
#include "run/CreateMLJobHandle.h"

#include <QTimer>

#include <algorithm>

namespace scorvane {

// The dataset is scanned again first, so the decision rests on the files as they are now. A
// refusal leaves by the early return with its texts set and no run opened.
void TrainerController::startTraining()
{
    if (isTraining_)
        return;
    scanDataset();
    // The details name one cause, tried in this order: the confirmer's own sample rule, then
    // missing RT-DETR tools, then the general dataset rule.
    if (!canStartTraining()) {
        status_ = localized("Training cannot start yet.");
        if (modelKind_ == TrainerModelKind::confirmer)
            details_ = localized("The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, "
                                 "with no malformed labels. Collect them with AI Training Mode in ScorvaneLive.");
        else if (usesRTDETR() && !rtdetrToolsInstalled())
            details_ = localized(
                "The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).");
        else
            details_ =
                localized("At least 10 valid images and 5 positive samples are recommended, with no malformed labels.");
        notify();
        Q_EMIT soundRequested(SoundRequest::alert);
        return;
    }
    if (modelKind_ == TrainerModelKind::confirmer) {
        startCreateMLRun(pipelines_.confirmer,
                         localized("The shot confirmer learns from small before/after pictures around each shot. "
                                   "Nothing is downloaded, and the model carries no third-party licence."),
                         confirmerIterations_, 10, 500);
    } else if (!usesRTDETR()) {
        startCreateMLRun(pipelines_.detector,
                         localized("Create ML trains on this Mac with Apple’s own object-detection network. Nothing "
                                   "is downloaded, and the model carries no third-party licence."),
                         iterations_, 100, 20000);
    } else {
        // False asks for a full training rather than a conversion. The RT-DETR path makes its own
        // checks of the tools and scripts before it opens a run.
        startRTDETRTraining(false);
    }
}

// The limits come from the caller because the two models differ: a setting of 50 stays 50 for the
// confirmer (10 to 500) but becomes 100 for the detector (100 to 20000).
void TrainerController::startCreateMLRun(const CreateMLPipeline& pipeline, const QString& details, qint64 iterations,
                                         qint64 minimumIterations, qint64 maximumIterations)
{
    CreateMLRunInputs inputs;
    inputs.handle = openRun(localized("Preparing the Apple Create ML training workflow…"), details);
    inputs.options = preparationOptions();
    inputs.selectedTarget = selectedTargetModel_;
    inputs.allTargetsLabel = allTargetModelsLabel;
    inputs.iterations = std::clamp(iterations, minimumIterations, maximumIterations);

    // An empty pipeline is reported from the worker as a failed run, so the run opened above still
    // gets its ending and isTraining_ does not stay set.
    startWorker([pipeline, inputs](ControllerRunReporter& reporter) {
        if (pipeline)
            pipeline(reporter, inputs);
        else
            reporter.endFailed(localized("Training failed."), localized("This kind of training is not available."));
    });
}

// Marks the controller busy and hands out the handle that cancels the run. Whoever calls this must
// see to it that an ending follows, since nothing else here lowers isTraining_. The handle is made
// anew for each run, so an earlier cancellation cannot carry over.
std::shared_ptr<CreateMLJobHandle> TrainerController::openRun(const QString& status, const QString& details)
{
    isTraining_ = true;
    status_ = status;
    details_ = details;
    notify();
    beginRun();
    activeJob_ = std::make_shared<CreateMLJobHandle>();
    return activeJob_;
}

// The previous worker is joined first, because assigning to a std::thread that is still joinable
// ends the program. Each run gets its own hop, and the body is skipped if the reporter is no
// longer connected when the thread begins.
void TrainerController::startWorker(std::function<void(ControllerRunReporter& reporter)> body)
{
    joinWorker();
    hop_ = std::make_shared<MainThreadHop>(this);
    worker_ = std::thread([reporter = std::make_shared<ControllerRunReporter>(hop_, *this), body = std::move(body)] {
        if (reporter->isConnected())
            body(*reporter);
    });
}

// Blocks the calling thread until the worker's body has returned. It must not be called from
// within a report that the worker is waiting on, or both would wait for each other.
void TrainerController::joinWorker()
{
    if (worker_.joinable())
        worker_.join();
}

// This only requests the end. isTraining_ stays set until the worker notices and reports its
// ending, so no new run can start in between.
void TrainerController::cancelTraining()
{
    if (!isTraining_ || !activeJob_)
        return;
    trainingStage_ = localized("Cancelling…");
    status_ = localized("Cancelling training…");
    notify();
    // The handle may be dropped by a run ending while the action runs; keep it alive.
    const std::shared_ptr<CreateMLJobHandle> job = activeJob_;
    job->cancel();
}

// Puts the clock, progress, console and results back to their starting state, so nothing of the
// previous run shows in the new one.
void TrainerController::beginRun()
{
    if (progressTimer_) {
        progressTimer_->stop();
        // Deletion is left to the event loop, so the timer is not destroyed while one of its own
        // signals may still be in delivery.
        progressTimer_->deleteLater();
        progressTimer_ = nullptr;
    }
    overallTrainingStartedAt_ = QDateTime::currentDateTimeUtc();
    trainingProgress_ = 0.01;
    trainingStage_ = localized("Starting");
    elapsedTrainingTime_ = 0;
    estimatedRemainingTime_.reset();
    remainingTime_.reset();
    progressIsEstimated_ = true;
    console_->reset();
    resetTrainingResults();
    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(1000);
    // The elapsed time is measured from the start time rather than counted in ticks, so late or
    // skipped ticks add no error.
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        if (!overallTrainingStartedAt_)
            return;
        elapsedTrainingTime_ =
            static_cast<double>(overallTrainingStartedAt_->msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
        notify();
    });
    progressTimer_->start();
    notify();
}

// The stage text changes each time, but the bar does not go back: a report of 0.4 after 0.6 leaves
// it at 0.6.
void TrainerController::reportStage(const QString& stage, double progress, bool estimated)
{
    trainingStage_ = stage;
    trainingProgress_ = std::max(trainingProgress_, progress);
    progressIsEstimated_ = estimated;
    notify();
}

// The part shared by the endings: it stops the clock and drops the controller's reference to the
// job. It does not touch isTraining_ or the status texts, which the callers set.
void TrainerController::finishRun(bool succeeded)
{
    if (progressTimer_) {
        progressTimer_->stop();
        progressTimer_->deleteLater();
        progressTimer_ = nullptr;
    }
    // The last tick may be up to a second old, so the final duration is taken once more, before
    // the start time is cleared below.
    if (overallTrainingStartedAt_)
        elapsedTrainingTime_ =
            static_cast<double>(overallTrainingStartedAt_->msecsTo(QDateTime::currentDateTimeUtc())) / 1000.0;
    estimatedRemainingTime_.reset();
    remainingTime_.reset();
    if (succeeded) {
        trainingProgress_ = 1.0;
        trainingStage_ = localized("Complete");
    } else if (trainingStage_ != localized("Cancelled")) {
        trainingStage_ = localized("Stopped");
    }
    overallTrainingStartedAt_.reset();
    activeJob_.reset();
    notify();
}

// Maps a phase's own fraction into its share of the whole bar: with base 0.1 and span 0.6, a
// fraction of 0.5 gives 0.1 + 0.6 * 0.5 = 0.4. The remaining time is worked out from the unmapped
// fraction, with the band's tail seconds for what follows.
void TrainerController::applyTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart)
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    trainingProgress_ = std::max(trainingProgress_, band.base + band.span * f);
    progressIsEstimated_ = false;
    estimatedRemainingTime_ = remainingTime_.update(f, secondsSinceStart, band.tailSeconds);
    notify();
}

// Without an installed path the last model and its date are kept. The texts are set after
// finishRun and announced by a second notify.
void TrainerController::endRunSucceeded(const std::optional<QString>& installedPath, const QString& status,
                                        const QString& details)
{
    isTraining_ = false;
    finishRun(true);
    if (installedPath) {
        lastModelPath_ = *installedPath;
        lastTrainingDate_ = QDateTime::currentDateTime();
    }
    status_ = status;
    details_ = details;
    notify();
    Q_EMIT soundRequested(SoundRequest::glass);
}

void TrainerController::endRunFailed(const QString& status, const QString& details)
{
    isTraining_ = false;
    finishRun(false);
    status_ = status;
    details_ = details;
    notify();
    Q_EMIT soundRequested(SoundRequest::alert);
}

// The stage must be set before finishRun, which would otherwise write the stopped text. No alert
// is played, since the user asked for this ending.
void TrainerController::endRunCancelled(const QString& status, const QString& details)
{
    isTraining_ = false;
    trainingStage_ = localized("Cancelled");
    finishRun(false);
    status_ = status;
    details_ = details;
    notify();
}

QString TrainerController::progressPercentText() const
{
    // The namespace is needed: inside the class the member's name hides the free function of the
    // same name.
    return scorvane::progressPercentText(trainingProgress_);
}

QString TrainerController::remainingTimeText() const
{
    return scorvane::remainingTimeText(isTraining_, estimatedRemainingTime_);
}

// The console keeps the whole text, while the signal carries just the new piece, so a listener can
// append instead of reloading.
void TrainerController::appendConsole(const QString& text)
{
    console_->append(text);
    Q_EMIT consoleAppended(text);
}

} // namespace scorvane
