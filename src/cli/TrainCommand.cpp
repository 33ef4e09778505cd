/*
 * Takes one training from a command-line request to an exit status. The output path is settled
 * first, so a bad one throws before a trainer exists; then the controller is set up, the run
 * started, and a local event loop turns until the controller stops training. The stage text at
 * that point decides the status, and the JSON and text results are built from it. The save path
 * and install flag reach the pipelines through a wrapper around their inputs.
 */
#include "cli/CommandOutput.h"
#include "cli/Commands.h"
#include "cli/HeadlessTrainer.h"
#include "cli/InterruptWatch.h"
#include "cli/TerminalOutput.h"
#include "controller/TrainerController.h"
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "install/ModelFileNames.h"
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>

namespace scorvane::cli {

namespace {

// The pipeline of the window, told where to save the model and whether to install it.
CreateMLPipeline savingPipeline(void (*run)(RunReporter&, const CreateMLRunInputs&), std::optional<QString> outputPath,
                                bool install)
{
    // Captures by value because the pipeline is called after this function has returned. The
    // inputs arrive const, so the two fields are set on a copy.
    return [=](RunReporter& reporter, const CreateMLRunInputs& inputs) {
        CreateMLRunInputs saving = inputs;
        saving.modelCopyPath = outputPath;
        saving.installForCompanion = install;
        run(reporter, saving);
    };
}

// The model file the command line names, or without --install the model's own name here.
std::optional<QString> outputPathOf(const CommandLineRequest& request)
{
    if (!request.outputPath) {
        if (request.install)
            return std::nullopt;
        const QString& name =
            request.modelKind == TrainerModelKind::detector ? detectorModelFileName : confirmerModelFileName;
        return QDir::current().absoluteFilePath(name);
    }
    // A relative path is taken from the current folder: models/a.bin in /work becomes
    // /work/models/a.bin, and /work/models must already exist. An existing file at that path is
    // not refused here.
    const QFileInfo file(*request.outputPath);
    if (!file.absoluteDir().exists())
        throw UsageError(QStringLiteral("--out: the folder “%1” does not exist.").arg(file.absolutePath()));
    if (file.isDir())
        throw UsageError(QStringLiteral("--out: “%1” is a folder.").arg(*request.outputPath));
    return file.absoluteFilePath();
}

QString outcomeName(ExitStatus status)
{
    switch (status) {
    case ExitStatus::success:
        return QStringLiteral("succeeded");
    case ExitStatus::interrupted:
        return QStringLiteral("cancelled");
    // runTrain never passes badArguments; it shares the name of a failure so that every status has
    // one.
    case ExitStatus::failed:
    case ExitStatus::badArguments:
        break;
    }
    return QStringLiteral("failed");
}

} // namespace

ExitStatus runTrain(const CommandLineRequest& request)
{
    const std::optional<QString> outputPath = outputPathOf(request);
    HeadlessTrainer trainer(TrainingPipelines{savingPipeline(&runDetectorTraining, outputPath, request.install),
                                              savingPipeline(&runConfirmerTraining, outputPath, request.install)});
    TrainerController& c = trainer.controller();
    c.setModelKind(request.modelKind);
    if (request.modelKind == TrainerModelKind::detector)
        c.setDetectorEngine(DetectorEngine::createML);
    trainer.applyDatasetChoices(request.dataset);
    if (request.iterations) {
        if (request.modelKind == TrainerModelKind::detector)
            c.setIterations(*request.iterations);
        else
            c.setConfirmerIterations(*request.iterations);
    }

    // JSON wins even on a terminal. Otherwise redirecting standard error is enough to select plain
    // lines.
    const TerminalOutput::Mode mode = request.progressJson                        ? TerminalOutput::Mode::json
                                      : TerminalOutput::standardErrorIsTerminal() ? TerminalOutput::Mode::interactive
                                                                                  : TerminalOutput::Mode::plain;
    // This and the interrupt watch are declared after the trainer, so they are destroyed before
    // the controller they refer to.
    TerminalOutput output(c, mode);
    InterruptWatch interrupt([&] { c.cancelTraining(); });

    ExitStatus status = ExitStatus::failed;
    c.startTraining();
    // When startTraining leaves no run active, the loop is skipped, since no end of a run would
    // come to quit it. The outcome then reads "refused" while the exit status stays failed.
    const bool started = c.isTraining();
    if (started) {
        QEventLoop loop;
        // The loop is the context of the connection, so the connection ends with the loop and the
        // lambda cannot use it afterwards.
        QObject::connect(&c, &TrainerController::changed, &loop, [&] {
            if (!c.isTraining())
                loop.quit();
        });
        // An interrupt that came before the run began may have found nothing to cancel, so the
        // request is repeated before the loop starts to wait.
        if (interrupt.wasInterrupted())
            c.cancelTraining();
        loop.exec();
        // The stage is display text, so it is compared in its localized form. Any other final
        // stage leaves the status at failed; a changed stage name in the controller must be
        // changed here too.
        if (c.trainingStage() == localized("Complete"))
            status = ExitStatus::success;
        else if (c.trainingStage() == localized("Cancelled"))
            status = ExitStatus::interrupted;
    }
    if (status == ExitStatus::success && request.install)
        // The window's "Show Model for iPhone/iPad" finds the model this run exported.
        trainer.settings().writeBack(settings_keys::lastExportName);

    QJsonObject json{{QStringLiteral("command"), QStringLiteral("train")},
                     {QStringLiteral("kind"), rawValue(request.modelKind)},
                     {QStringLiteral("outcome"), started ? outcomeName(status) : QStringLiteral("refused")},
                     {QStringLiteral("status"), c.status()},
                     {QStringLiteral("details"), c.details()},
                     {QStringLiteral("elapsedSeconds"), c.elapsedTrainingTime()}};
    if (status == ExitStatus::success) {
        // With --install and no --out both entries name the installed file. With both options
        // "model" is the copy at the requested path and "installed" the other one.
        json.insert(QStringLiteral("model"), outputPath.value_or(c.lastModelPath()));
        if (request.install)
            json.insert(QStringLiteral("installed"), c.lastModelPath());
    }
    if (status == ExitStatus::failed)
        printError(c.status() + u' ' + c.details());
    printResult(request, json, {c.status(), c.details()});
    return status;
}

} // namespace scorvane::cli
