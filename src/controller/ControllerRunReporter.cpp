/*
 * Forwards each report of a run to the controller through MainThreadHop::run, which blocks the
 * worker until the main thread has done the work. Reports made by one worker therefore reach the
 * controller in the order they were made. Once the hop is closed the calls return without effect
 * and their false result is dropped, so a run has to ask isConnected to learn of it.
 */
#include "controller/ControllerRunReporter.h"

#include "controller/MainThreadHop.h"
#include "controller/TrainerController.h"
#include "learning/TrainingProgressLog.h"
#include "results/ValidationEvaluation.h"

namespace scorvane {

ControllerRunReporter::ControllerRunReporter(std::shared_ptr<MainThreadHop> hop, TrainerController& controller)
    : hop_(std::move(hop))
    , controller_(&controller)
{}

bool ControllerRunReporter::isConnected() const
{
    // Holds only for this moment: the controller can close the hop right afterwards, so each
    // report still depends on the hop's own check.
    return hop_->isOpen();
}

void ControllerRunReporter::reportStage(const QString& stage, double progress, bool estimated)
{
    // The arguments are captured by copy, here and in the reports below, because posted work can
    // still sit in the queue after close() has let the worker go on.
    hop_->run([=, this] { controller_->reportStage(stage, progress, estimated); });
}

void ControllerRunReporter::appendConsole(const QString& text)
{
    hop_->run([=, this] { controller_->appendConsole(text); });
}

void ControllerRunReporter::setStatus(const QString& status, const QString& details)
{
    // Both texts travel in one hop, so no other main-thread event can run between them and see the
    // new status with the old details.
    hop_->run([=, this] {
        controller_->setStatus(status);
        controller_->setDetails(details);
    });
}

void ControllerRunReporter::reportTrainingProgress(const ProgressBand& band, double fraction, double secondsSinceStart)
{
    hop_->run([=, this] { controller_->applyTrainingProgress(band, fraction, secondsSinceStart); });
}

void ControllerRunReporter::reportTrainingCurve(const std::vector<learning::TrainingProgressEntry>& entries)
{
    hop_->run([=, this] { controller_->addTrainingProgress(entries); });
}

void ControllerRunReporter::reportValidationPass(qint64 pass, std::optional<double> recall,
                                                 std::optional<double> falseAcceptRate)
{
    hop_->run([=, this] { controller_->addValidationPass(pass, recall, falseAcceptRate); });
}

void ControllerRunReporter::reportTrainedModel(const results::TrainedModel& model)
{
    hop_->run([=, this] { controller_->evaluateTrainedModel(model); });
}

void ControllerRunReporter::reportPackingProgress(double fraction)
{
    hop_->run([=, this] { controller_->applyPackingProgress(fraction); });
}

void ControllerRunReporter::rememberExportName(const QString& exportName)
{
    hop_->run([=, this] { controller_->rememberExportName(exportName); });
}

void ControllerRunReporter::endSucceeded(const std::optional<QString>& installedPath, const QString& status,
                                         const QString& details)
{
    hop_->run([=, this] { controller_->endRunSucceeded(installedPath, status, details); });
}

void ControllerRunReporter::endFailed(const QString& status, const QString& details)
{
    hop_->run([=, this] { controller_->endRunFailed(status, details); });
}

void ControllerRunReporter::endCancelled(const QString& status, const QString& details)
{
    hop_->run([=, this] { controller_->endRunCancelled(status, details); });
}

void ControllerRunReporter::onMain(const std::function<void(TrainerController&)>& work)
{
    // The reference is meant for use inside work only; kept for later, it would bypass the check
    // that the hop is still open.
    hop_->run([this, work] { work(*controller_); });
}

} // namespace scorvane
