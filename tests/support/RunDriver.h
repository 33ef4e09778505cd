#pragma once

#include "controller/TrainerController.h"

#include <optional>
#include <vector>

namespace scorvane::testing {

// Drives a controller's run operations directly on the main thread, as a run's reporter does, so
// that a test can put the controller (and the window watching it) into any state of a run.
struct RunDriver {
    TrainerController& controller;

    void beginRun() { controller.beginRun(); }
    void reportStage(const QString& stage, double progress, bool estimated)
    {
        controller.reportStage(stage, progress, estimated);
    }
    void finishRun(bool succeeded) { controller.finishRun(succeeded); }
    void applyTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart)
    {
        controller.applyTrainingProgress(band, fraction, secondsSinceStart);
    }
    void endRunSucceeded(const std::optional<QString>& installedPath, const QString& status, const QString& details)
    {
        controller.endRunSucceeded(installedPath, status, details);
    }
    void endRunFailed(const QString& status, const QString& details) { controller.endRunFailed(status, details); }
    void endRunCancelled(const QString& status, const QString& details) { controller.endRunCancelled(status, details); }
    void addTrainingProgress(const std::vector<learning::TrainingProgressEntry>& entries)
    {
        controller.addTrainingProgress(entries);
    }
    void evaluateTrainedModel(const results::TrainedModel& model) { controller.evaluateTrainedModel(model); }
};

} // namespace scorvane::testing
