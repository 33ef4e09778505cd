#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace scorvane {

namespace learning {
struct TrainingProgressEntry;
} // namespace learning
namespace results {
struct TrainedModel;
} // namespace results

// The part of the progress bar a measured training fraction fills, and the seconds added to the
// remaining-time estimate for the work after training.
struct ProgressBand {
    double base;
    double span;
    double tailSeconds;
};

inline constexpr ProgressBand createMLProgressBand{0.12, 0.83, 10.0};
inline constexpr ProgressBand kitProgressBand{0.08, 0.82, 30.0};

// How a run on its worker thread (a Create ML pipeline or a kit run) reports to the controller.
// Every call is carried out on the main thread and returns when it is done, so log lines, stages
// and progress keep their order. Once the controller is gone (the window closed), calls do
// nothing and isConnected() is false. The reports a kind of run never makes have empty defaults.
class RunReporter {
public:
    virtual ~RunReporter() = default;

    [[nodiscard]] virtual bool isConnected() const = 0;
    virtual void reportStage(const QString& stage, double progress, bool estimated) = 0;
    virtual void appendConsole(const QString& text) = 0;
    virtual void setStatus(const QString& status, const QString& details) = 0;
    // Measured training progress: the bar rises to at least base + span x fraction, and above 2 %
    // the remaining time is estimated from the seconds since training started.
    virtual void reportTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart) = 0;
    // Training curve points the session logged since the last report, in order.
    virtual void reportTrainingCurve(const std::vector<learning::TrainingProgressEntry>& /*entries*/) {}
    // The figures of one validation pass of a kit training, for the training curve: the share of
    // holes found and the share of false objects accepted, each absent when the pass did not
    // report it.
    virtual void reportValidationPass(qint64 /*pass*/, std::optional<double> /*recall*/,
                                      std::optional<double> /*falseAcceptRate*/)
    {}
    // The model training delivered, before it is written and installed, for the validation results.
    virtual void reportTrainedModel(const results::TrainedModel& /*model*/) {}
    // Packing progress of the Windows export: the bar rises within its second half.
    virtual void reportPackingProgress(double /*fraction*/) {}
    // Remembers the export name of the model just installed ("trainer.lastExportName").
    virtual void rememberExportName(const QString& exportName) = 0;

    // The three endings of a run. installedPath is absent when the run installed no model.
    virtual void endSucceeded(const std::optional<QString>& installedPath, const QString& status,
                              const QString& details) = 0;
    virtual void endFailed(const QString& status, const QString& details) = 0;
    virtual void endCancelled(const QString& status, const QString& details) = 0;
};

} // namespace scorvane
