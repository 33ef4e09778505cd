#pragma once

#include "run/RunReporter.h"

#include <functional>
#include <memory>

namespace scorvane {

class MainThreadHop;
class TrainerController;

// The RunReporter every run gets, a Create ML pipeline or a kit run: each call hops to the main
// thread and applies it to the controller. Created on the main thread, used on the run's worker
// thread.
class ControllerRunReporter : public RunReporter {
public:
    ControllerRunReporter(std::shared_ptr<MainThreadHop> hop, TrainerController& controller);

    bool isConnected() const override;
    void reportStage(const QString& stage, double progress, bool estimated) override;
    void appendConsole(const QString& text) override;
    void setStatus(const QString& status, const QString& details) override;
    void reportTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart) override;
    void reportTrainingCurve(const std::vector<learning::TrainingProgressEntry>& entries) override;
    void reportValidationPass(qint64 pass, std::optional<double> recall,
                              std::optional<double> falseAcceptRate) override;
    void reportTrainedModel(const results::TrainedModel& model) override;
    void reportPackingProgress(double fraction) override;
    void rememberExportName(const QString& exportName) override;
    void endSucceeded(const std::optional<QString>& installedPath, const QString& status,
                      const QString& details) override;
    void endFailed(const QString& status, const QString& details) override;
    void endCancelled(const QString& status, const QString& details) override;

    // Runs work with the controller on the main thread and waits for it; does nothing once the
    // controller is gone. For the endings of kit runs that are not one of the three above.
    void onMain(const std::function<void(TrainerController&)>& work);

private:
    std::shared_ptr<MainThreadHop> hop_;
    // Dereferenced only inside the hop, which runs nothing once the controller has closed it.
    TrainerController* controller_;
};

} // namespace scorvane
