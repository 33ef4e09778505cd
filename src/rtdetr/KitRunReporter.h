#pragma once

#include <QString>

#include <optional>

namespace scorvane {

// How a kit run on its worker thread reports to the controller. Every call is carried out on
// the main thread and returns when it is done, so log lines, stages and progress keep the order
// of the script's output. Once the controller is gone, calls do nothing and isConnected() is false.
class KitRunReporter {
public:
    virtual ~KitRunReporter() = default;

    [[nodiscard]] virtual bool isConnected() const = 0;
    virtual void appendConsole(const QString& text) = 0;
    virtual void reportStage(const QString& stage, double progress, bool estimated) = 0;
    // Measured training progress: the bar rises within the kit's training band (8 % to 90 %) and
    // above 2 % the remaining time is estimated from the seconds since the pipeline started.
    virtual void reportTrainingProgress(double fraction, double secondsSinceStart) = 0;
    // The figures of one validation pass, for the training curve: the share of holes found and the
    // share of false objects accepted, each absent when the pass did not report it. A reporter that
    // shows no curve may leave them.
    virtual void reportValidationPass(qint64 /*pass*/, std::optional<double> /*recall*/,
                                      std::optional<double> /*falseAcceptRate*/)
    {}
    // Packing progress of the Windows export: the bar rises within its second half.
    virtual void reportPackingProgress(double fraction) = 0;
    // Remembers the export name of the model just installed.
    virtual void rememberExportName(const QString& exportName) = 0;
};

} // namespace scorvane
