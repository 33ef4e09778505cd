/*
 * Supplies the image classifier's half of a Create ML run as a recipe of callbacks and hands it to
 * runCreateMLPipeline, which owns the order of the stages. The prepared dataset goes to
 * trainConfirmer, the model that comes out of the job is read for its metrics, and
 * writeConfirmerModel turns it into the file that is installed. The callbacks capture nothing:
 * what they need arrives as arguments.
 */
#include "createml/ConfirmerPipeline.h"

#include "createml/ConfirmerDataset.h"
#include "createml/CreateMLPipeline.h"
#include "createml/TrainingFramework.h"
#include "install/ModelFileNames.h"
#include "run/CreateMLWorkingFolder.h"

namespace scorvane {

using createml::ImageClassifier;

// Integer division drops the remainder: 99 iterations give 19, 200 give 40. Both branches yield 10
// at 50, so the interval never falls below 10.
qint64 confirmerCheckpointInterval(qint64 iterations)
{
    return iterations < 50 ? 10 : iterations / 5;
}

// The star takes the precision from decimals and the value is rounded, so an error of 0.004 reads
// "99.6%" with one decimal but "100%" with none.
QString accuracyText(double classificationError, int decimals)
{
    return QString::asprintf("%.*f%%", decimals, (1.0 - classificationError) * 100.0);
}

namespace {

// Starts the image classifier's training on the prepared before/after pictures, in a fresh
// session folder.
std::shared_ptr<createml::TrainingJob<ImageClassifier>> trainConfirmer(const PreparedDataset& dataset,
                                                                       qint64 iterations, const QString& folder)
{
    ImageClassifier::ModelParameters parameters;
    parameters.validation = ImageClassifier::DataSource::labeledDirectories(dataset.validation);
    parameters.maxIterations = iterations;
    // The session argument is evaluated before train is called, so the previous session folder is
    // deleted before the new job can write there. With 200 iterations the job reports every 5 and
    // checkpoints every 40.
    return ImageClassifier::train(ImageClassifier::DataSource::labeledDirectories(dataset.train), parameters,
                                  newSessionAfterDeletingFolder(folder, QString::fromLatin1(confirmerSessionFolderName),
                                                                5, confirmerCheckpointInterval(iterations),
                                                                iterations));
}

// Writes "BulletHoleConfirmer.mlmodel" with its metadata into the working folder; returns its path.
QString writeConfirmerModel(const ImageClassifier& classifier, const ModelTrainingInfo& info, const QString& folder)
{
    return writeModelFile(classifier, confirmerModelFileName,
                          QStringLiteral("Scorvane shot confirmer: before/after bullet-hole check trained with Apple "
                                         "Create ML."),
                          info, folder);
}

} // namespace

void runConfirmerTraining(RunReporter& reporter, const CreateMLRunInputs& inputs)
{
    CreateMLPipelineRecipe<ImageClassifier> recipe;
    recipe.preparingStage = localized("Building before/after pictures");
    recipe.prepare = [](const CreateMLRunInputs& run, const std::optional<QString>& filter, const QString& folder,
                        const PreparationStopRequest& stop) {
        return prepareConfirmerDataset(run.options, filter, folder, 0, stop);
    };
    recipe.trainingStartedLine = [](qint64 iterations) {
        return localizedFormat("[ScorvaneLive] Shot confirmer training started (%@ iterations).",
                               {QString::number(iterations)});
    };
    // Only starts the job; the pipeline does the waiting. Its progress watcher looks in
    // sessionFolderName for this model type, so trainConfirmer must keep using the same folder
    // name constant.
    recipe.startTraining = trainConfirmer;
    recipe.metricLines = [](const ImageClassifier& classifier, const PreparedDataset&) {
        return QStringList{
            localizedFormat("Training: %@", {accuracyText(classifier.trainingMetrics().classificationError, 1)}),
            localizedFormat("Validation: %@", {accuracyText(classifier.validationMetrics().classificationError, 1)})};
    };
    recipe.write = writeConfirmerModel;
    recipe.exportName = confirmerModelFileName;
    recipe.libraryLabel = QStringLiteral("CreateML-ShotConfirmer");
    // Called only after the model is installed, so the text may speak of the installation as done;
    // a run that merely saves the model never reaches it.
    recipe.successTexts = [](const ImageClassifier& classifier) {
        return std::pair{
            localizedFormat("Shot confirmer trained and installed (validation accuracy %@).",
                            {accuracyText(classifier.validationMetrics().classificationError, 0)}),
            localized("ScorvaneLive on this Mac now uses the shot confirmer in Armed mode; the previous model was "
                      "moved to the Backup folder. For iPhone or iPad, press ‘Show Model for iPhone/iPad’ to find "
                      "BulletHoleConfirmer.mlmodel, then import it in ScorvaneLive. If ScorvaneLive is open, press "
                      "‘Refresh Core ML Model’.")};
    };
    // Blocks until the run has ended, which lets the recipe live on this stack frame and be passed
    // by reference.
    runCreateMLPipeline(reporter, inputs, recipe);
}

} // namespace scorvane
