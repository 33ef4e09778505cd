/*
 * Supplies the object detector's half of a Create ML run as a recipe of callbacks and hands it to
 * runCreateMLPipeline, which owns the order of the stages. The prepared dataset feeds
 * trainDetector and is needed again after training, when the metric lines translate picture names
 * back to the user's files. Metrics are given for all pictures and, where available, for the
 * all-holes pictures alone.
 */
#include "createml/DetectorPipeline.h"

#include "createml/CreateMLPipeline.h"
#include "createml/TrainingFramework.h"
#include "dataset/DatasetLayout.h"
#include "dataset/DetectorDataset.h"
#include "install/ModelFileNames.h"

namespace scorvane {

using createml::ObjectDetector;

namespace {

// Starts the object detector's training on the prepared dataset, in a fresh session folder.
std::shared_ptr<createml::TrainingJob<ObjectDetector>> trainDetector(const PreparedDataset& dataset, qint64 iterations,
                                                                     const QString& folder)
{
    ObjectDetector::ModelParameters parameters;
    parameters.validation = ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(dataset.validation);
    parameters.maxIterations = iterations;
    // New-impact pictures label only their newest hole, so older holes count as false
    // alarms there: the all-holes pictures are also measured alone.
    parameters.subsetNamePrefix = detectorCopyPrefix(layout::allHolesSource);
    // These three settings must match the way the dataset's JSON states its boxes. A box at x 100
    // with width 20 is read as spanning pixels 90 to 110 from the left edge; with a corner as the
    // anchor it would shift by half its size.
    createml::BoxAnnotationType annotations;
    annotations.units = createml::BoxAnnotationType::Units::pixel;
    annotations.origin = createml::BoxAnnotationType::Origin::topLeft;
    annotations.anchor = createml::BoxAnnotationType::Anchor::centre;
    // Building the session argument deletes the previous session folder before train is called.
    // With 1000 iterations the job reports every 10 and checkpoints every 100. The folder name
    // constant must stay the one sessionFolderName returns for the detector, because the progress
    // watcher looks there.
    return ObjectDetector::train(ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(dataset.train),
                                 annotations, parameters,
                                 newSessionAfterDeletingFolder(folder, QString::fromLatin1(detectorSessionFolderName),
                                                               10, detectorCheckpointInterval(iterations), iterations));
}

// Writes "BulletHoleDetector.mlmodel" with its metadata into the working folder; returns its path.
QString writeDetectorModel(const ObjectDetector& detector, const ModelTrainingInfo& info, const QString& folder)
{
    return writeModelFile(detector, detectorModelFileName,
                          QStringLiteral("Scorvane bullet-hole detector trained with Apple Create ML."), info, folder);
}

} // namespace

// Integer division drops the remainder: 1005 iterations give 100. Both branches yield 50 at 500,
// so the interval never falls below 50.
qint64 detectorCheckpointInterval(qint64 iterations)
{
    return iterations < 500 ? 50 : iterations / 10;
}

void runDetectorTraining(RunReporter& reporter, const CreateMLRunInputs& inputs)
{
    CreateMLPipelineRecipe<ObjectDetector> recipe;
    recipe.preparingStage = localized("Preparing train/validation split");
    recipe.prepare = [](const CreateMLRunInputs& run, const std::optional<QString>& filter, const QString& folder,
                        const PreparationStopRequest& stop) {
        return prepareDetectorDataset(run.options, filter, folder, stop);
    };
    recipe.trainingStartedLine = [](qint64 iterations) {
        return localizedFormat("[ScorvaneLive] Create ML training started (%@ iterations). It runs on this Mac’s GPU "
                               "and Neural Engine.",
                               {QString::number(iterations)});
    };
    recipe.startTraining = trainDetector;
    recipe.metricLines = [](const ObjectDetector& detector, const PreparedDataset& dataset) {
        // The subset figures are optional for training and validation separately; without them the
        // line shows just the overall description.
        auto described = [](const createml::DetectorMetrics& all,
                            const std::optional<createml::DetectorMetrics>& subset) {
            return subset
                       ? localizedFormat("%@; all-holes pictures alone: %@", {all.description(), subset->description()})
                       : all.description();
        };
        const auto& subset = detector.subsetMetrics();
        // The notes name the trainer's copies of the pictures; the user knows their own files.
        QStringList lines;
        for (const QString& note : detector.notes())
            lines.append(withSourcePaths(note, dataset));
        // The notes come first, so the two metric lines always close the list, even when there are
        // no notes.
        lines.append(localizedFormat("Training: %@", {described(detector.trainingMetrics(), subset.training)}));
        lines.append(localizedFormat("Validation: %@", {described(detector.validationMetrics(), subset.validation)}));
        return lines;
    };
    recipe.write = writeDetectorModel;
    recipe.exportName = detectorModelFileName;
    recipe.libraryLabel = QStringLiteral("CreateML-Detector");
    // The model is ignored because this text quotes no metrics; the recipe's signature still
    // requires the parameter.
    recipe.successTexts = [](const ObjectDetector&) {
        return std::pair{localized("Model trained and installed successfully."),
                         localized("Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or "
                                   "iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud "
                                   "Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh "
                                   "Core ML Model’.")};
    };
    // Blocks until the run has ended, so the local recipe outlives every callback made through it.
    runCreateMLPipeline(reporter, inputs, recipe);
}

} // namespace scorvane
