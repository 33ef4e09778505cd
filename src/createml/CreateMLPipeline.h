#pragma once

#include "createml/FirstResult.h"
#include "createml/ModelCopy.h"
#include "createml/ModelMetadataEntries.h"
#include "createml/ProgressWatcher.h"
#include "createml/TrainingFramework.h"
#include "dataset/PreparationStop.h"
#include "dataset/PreparedDataset.h"
#include "install/ModelInstaller.h"
#include "platform/Localization.h"
#include "platform/TrainerError.h"
#include "results/ValidationEvaluation.h"
#include "run/CreateMLJobHandle.h"
#include "run/CreateMLRun.h"
#include "run/CreateMLWorkingFolder.h"
#include "run/RunReporter.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

namespace scorvane {

// The session folders the trainings write inside the working folder.
inline constexpr const char* detectorSessionFolderName = "Session";
inline constexpr const char* confirmerSessionFolderName = "ConfirmerSession";

// The session folder a model's training writes, inside the working folder.
template <class Model> QString sessionFolderName()
{
    if constexpr (std::is_same_v<Model, createml::ObjectDetector>)
        return QString::fromLatin1(detectorSessionFolderName);
    else
        return QString::fromLatin1(confirmerSessionFolderName);
}

// The model and its validation pictures, for the validation results.
inline results::TrainedModel trainedModel(std::shared_ptr<const createml::ObjectDetector> detector,
                                          const PreparedDataset& dataset, const QString& workingFolder)
{
    return {std::move(detector), nullptr, dataset.validation, workingFolder};
}

inline results::TrainedModel trainedModel(std::shared_ptr<const createml::ImageClassifier> classifier,
                                          const PreparedDataset& dataset, const QString& workingFolder)
{
    return {nullptr, std::move(classifier), dataset.validation, workingFolder};
}

// What distinguishes one Create ML pipeline from the other; the shared sequence of stages,
// log lines and endings is runCreateMLPipeline.
template <class Model> struct CreateMLPipelineRecipe {
    // Stage text while the training data is prepared.
    QString preparingStage;
    std::function<PreparedDataset(const CreateMLRunInputs& inputs, const std::optional<QString>& modelFilter,
                                  const QString& workingFolder, const PreparationStopRequest& stop)>
        prepare;
    // The log line announcing training, given the iteration count.
    std::function<QString(qint64 iterations)> trainingStartedLine;
    // Starts the training and returns its job at once (trainDetector, trainConfirmer).
    std::function<std::shared_ptr<createml::TrainingJob<Model>>(const PreparedDataset& dataset, qint64 iterations,
                                                                const QString& workingFolder)>
        startTraining;
    // The "Training: ..." and "Validation: ..." lines, after any notes of the training.
    std::function<QStringList(const Model& model, const PreparedDataset& dataset)> metricLines;
    // Writes the model with its metadata into the working folder and returns its path
    // (writeDetectorModel, writeConfirmerModel).
    std::function<QString(const Model& model, const ModelTrainingInfo& info, const QString& workingFolder)> write;
    // The names the installed model is exported and listed under.
    QString exportName;
    QString libraryLabel;
    // Status and details of the installed ending.
    std::function<std::pair<QString, QString>(const Model& model)> successTexts;
};

// The body of a Create ML run, on the run's worker thread: prepare the data, train while the
// progress watcher maps the job's fraction onto the bar, write and install the model (or only
// save it, when the inputs say so), and end the run succeeded, failed or cancelled.
template <class Model>
void runCreateMLPipeline(RunReporter& reporter, const CreateMLRunInputs& inputs,
                         const CreateMLPipelineRecipe<Model>& recipe)
{
    if (!reporter.isConnected())
        return;
    const auto fail = [&](const QString& details) { reporter.endFailed(localized("Training failed."), details); };
    try {
        reporter.reportStage(recipe.preparingStage, 0.03, true);
        const std::optional<QString> filter = inputs.selectedTarget == inputs.allTargetsLabel
                                                  ? std::nullopt
                                                  : std::optional<QString>(inputs.selectedTarget);
        const QString workingFolder = createMLWorkingFolder();
        const PreparedDataset dataset = recipe.prepare(inputs, filter, workingFolder,
                                                       [handle = inputs.handle] { return handle->isStopRequested(); });
        for (const QString& line : dataset.report)
            reporter.appendConsole(line);
        reporter.setStatus(localized("Dataset prepared."), dataset.report.join(u' '));

        reporter.reportStage(localized("Training with Apple Create ML"), 0.12, true);
        reporter.appendConsole(recipe.trainingStartedLine(inputs.iterations));

        const auto trainingStart = std::chrono::steady_clock::now();
        std::shared_ptr<const Model> model;
        try {
            const auto watcher = watchJobProgress(inputs.handle, reporter, trainingStart,
                                                  QDir(workingFolder).filePath(sessionFolderName<Model>()));
            model = firstResult(recipe.startTraining(dataset, inputs.iterations, workingFolder), *inputs.handle);
        } catch (const std::exception& error) {
            if (inputs.handle->isCancelled()) {
                reporter.endCancelled(localized("Training cancelled."), localized("No new model was installed."));
                return;
            }
            fail(withSourcePaths(errorDescription(error), dataset));
            return;
        }
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - trainingStart).count();
        reporter.appendConsole(
            localizedFormat("[ScorvaneLive] Training finished in %@ s.", {QString::number(seconds)}));
        for (const QString& line : recipe.metricLines(*model, dataset))
            reporter.appendConsole(line);
        // The validation results are made beside the rest of the run, whether it installs or not.
        reporter.reportTrainedModel(trainedModel(model, dataset, workingFolder));

        reporter.reportStage(localized("Saving and installing the Core ML model"), 0.96, false);
        const QString written = recipe.write(*model, dataset.info, workingFolder);
        if (inputs.modelCopyPath)
            saveModelCopy(written, *inputs.modelCopyPath);
        if (!inputs.installForCompanion) {
            reporter.endSucceeded(std::nullopt, localized("Model trained and saved."),
                                  localizedFormat("Saved %@. Nothing was installed for ScorvaneLive.",
                                                  {inputs.modelCopyPath.value_or(written)}));
            return;
        }
        const QString installed =
            installModelExclusively(written, recipe.exportName, recipe.libraryLabel, [&](const InstalledModel& result) {
                reporter.rememberExportName(result.lastExportName);
            }).path;
        const auto [status, details] = recipe.successTexts(*model);
        reporter.endSucceeded(installed, status, details);
    } catch (const PreparationStopped&) {
        reporter.endCancelled(localized("Training cancelled."), localized("No new model was installed."));
    } catch (const std::exception& error) {
        fail(errorDescription(error));
    }
}

// Writes a trained model with its metadata into the working folder under fileName, replacing an
// earlier file of that name; returns its path.
template <class Model>
QString writeModelFile(const Model& model, const QString& fileName, const QString& shortDescription,
                       const ModelTrainingInfo& info, const QString& workingFolder)
{
    const QString path = QDir(workingFolder).filePath(fileName);
    QFile::remove(path);
    model.write(path, createMLModelMetadata(shortDescription, info));
    return path;
}

// Deletes the folder name inside the working folder with everything in it (a previous run's
// session), then returns the parameters of a new session in that folder.
inline createml::TrainingSessionParameters newSessionAfterDeletingFolder(const QString& workingFolder,
                                                                         const QString& name, qint64 reportInterval,
                                                                         qint64 checkpointInterval, qint64 iterations)
{
    const QString folder = QDir(workingFolder).filePath(name);
    QDir(folder).removeRecursively();
    createml::TrainingSessionParameters session;
    session.sessionDirectory = folder;
    session.reportInterval = reportInterval;
    session.checkpointInterval = checkpointInterval;
    session.iterations = iterations;
    return session;
}

} // namespace scorvane
