/*
 * Measures a stored model on prepared pictures and reports the figures as text or JSON. The model
 * file itself decides between the detector and the confirmer path; then the dataset choices are
 * applied, the pictures are prepared in a temporary folder, measured and reported. The kind is
 * settled before the dataset is scanned, so a wrong file ends the command early. A UsageError from
 * the model file or the dataset choices passes to the caller, while errors from loading, preparing
 * or measuring become a failed status.
 */
#include "cli/CommandOutput.h"
#include "cli/Commands.h"
#include "cli/HeadlessTrainer.h"
#include "cli/ModelEvaluation.h"
#include "cli/TerminalOutput.h"
#include "controller/TrainerController.h"
#include "createml/ConfirmerDataset.h"
#include "createml/ConfirmerPipeline.h"
#include "dataset/DetectorDataset.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ClassifierModelReader.h"
#include "learning/coreml/DetectorModelReader.h"
#include "learning/coreml/ModelFile.h"
#include "platform/TrainerError.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>

namespace scorvane::cli {

namespace {

using learning::TrainingError;

enum class ModelKind { detector, confirmer };

// Which of the two kinds the file holds; reading it also checks that it is a model at all.
ModelKind modelKindOfFile(const QString& path)
{
    // A folder is not a file to isFile either, so it gets the same message.
    if (!QFileInfo(path).isFile())
        throw UsageError(QStringLiteral("The model file “%1” does not exist.").arg(path));
    // A file that cannot be parsed counts as a bad argument, so the TrainingError becomes a
    // UsageError here; inside the try block of runEvaluate the same error type means a failed run.
    try {
        const learning::coreml::Model model = learning::coreml::readModelFile(path);
        // The outer model type alone decides. What the pipeline holds is not looked at here but
        // left to readDetectorModel.
        if (model.has_pipeline())
            return ModelKind::detector;
        if (model.has_neuralnetworkclassifier())
            return ModelKind::confirmer;
    } catch (const TrainingError& error) {
        throw UsageError(QString::fromUtf8(error.what()));
    }
    throw UsageError(QStringLiteral("“%1” is neither a hole detector nor a shot confirmer.").arg(path));
}

// The figure lines are labelled as the training run labels them, so the two can be compared.
QString splitLabel(EvaluationSplit split)
{
    // With no default label, a compiler can warn when a split is added. The validation case leaves
    // the switch and reaches the return below it.
    switch (split) {
    case EvaluationSplit::train:
        return QStringLiteral("Training");
    case EvaluationSplit::all:
        return QStringLiteral("All");
    case EvaluationSplit::validation:
        break;
    }
    return QStringLiteral("Validation");
}

// The value of the "split" field in the JSON output, so a changed spelling here reaches every
// script that reads it.
QString splitName(EvaluationSplit split)
{
    switch (split) {
    case EvaluationSplit::train:
        return QStringLiteral("train");
    case EvaluationSplit::all:
        return QStringLiteral("all");
    case EvaluationSplit::validation:
        break;
    }
    return QStringLiteral("validation");
}

// The evaluators pool the pictures of the folders they are given, so "all" yields one set of
// figures over both folders, not one for each.
QStringList foldersOf(const PreparedDataset& dataset, EvaluationSplit split)
{
    switch (split) {
    case EvaluationSplit::train:
        return {dataset.train};
    case EvaluationSplit::all:
        return {dataset.train, dataset.validation};
    case EvaluationSplit::validation:
        break;
    }
    return {dataset.validation};
}

void showProgress(std::int64_t done, std::int64_t total)
{
    // The carriage return makes each call overwrite the line before it. As done only grows, the
    // new text is never shorter than the old one and leaves no remains. The newline comes with the
    // last picture alone, so later output starts on a fresh line. The casts make the arguments fit
    // %lld where std::int64_t is another type.
    std::fprintf(stderr, "\rMeasuring picture %lld of %lld", static_cast<long long>(done),
                 static_cast<long long>(total));
    if (done == total)
        std::fputs("\n", stderr);
    std::fflush(stderr);
}

QString fraction(double value)
{
    // Three decimals for the text output, so 0.87654 reads 0.877; a figure that does not exist
    // reads n/a where jsonNumber gives null.
    return std::isfinite(value) ? QString::number(value, 'f', 3) : QStringLiteral("n/a");
}

// Used for the overall figures and for each target model, so both have the same fields. The
// average precisions also count detections below the stored threshold, down to the measurement
// floor, while recall, precision and the two counts hold at that threshold.
QJsonObject detectorJson(const DetectorFigures& figures)
{
    return {{QStringLiteral("pictures"), static_cast<qint64>(figures.metrics.pictureCount)},
            {QStringLiteral("boxes"), static_cast<qint64>(figures.metrics.boxCount)},
            {QStringLiteral("ap50"), jsonNumber(figures.metrics.averagePrecision50)},
            {QStringLiteral("ap50to95"), jsonNumber(figures.metrics.averagePrecision50to95)},
            {QStringLiteral("recall"), jsonNumber(figures.matches.recall())},
            {QStringLiteral("precision"), jsonNumber(figures.matches.precision())},
            {QStringLiteral("truePositives"), static_cast<qint64>(figures.matches.truePositives)},
            {QStringLiteral("falsePositives"), static_cast<qint64>(figures.matches.falsePositives)}};
}

QString matchesLine(const DetectorFigures& figures)
{
    // Each arg call fills the lowest markers left, so recall and precision go in first and the
    // counts must follow in this order.
    return QStringLiteral("recall %1, precision %2 (%3 found, %4 false)")
        .arg(fraction(figures.matches.recall()), fraction(figures.matches.precision()))
        .arg(figures.matches.truePositives)
        .arg(figures.matches.falsePositives);
}

void reportDetector(const CommandLineRequest& request, const learning::ObjectDetector& detector,
                    const DetectorEvaluation& evaluation)
{
    QJsonObject json = detectorJson(evaluation.overall);
    // The JSON keeps the threshold unrounded; the text line below shows two decimals, so 0.237
    // reads 0.24 there.
    json.insert(QStringLiteral("confidenceThreshold"), detector.thresholds().confidence);
    QJsonObject byModel;
    QStringList lines{
        QStringLiteral("%1: %2").arg(splitLabel(request.split), evaluation.overall.metrics.description()),
        QStringLiteral("At the stored threshold %1: %2")
            .arg(QString::number(detector.thresholds().confidence, 'f', 2), matchesLine(evaluation.overall))};
    // The map is sorted by its key, so the lines come in the order of the model names, whichever
    // folder was read first.
    for (const auto& [model, figures] : evaluation.byTargetModel) {
        byModel.insert(model, detectorJson(figures));
        // The three texts go in through one arg call, so a percent marker inside a model name
        // stays as it is and is not filled in.
        lines.append(QStringLiteral("  %1: %2; %3").arg(model, figures.metrics.description(), matchesLine(figures)));
    }
    // insert stores the object as it is at that moment, so this has to wait until the loop has
    // filled byModel.
    json.insert(QStringLiteral("byTargetModel"), byModel);
    json.insert(QStringLiteral("command"), QStringLiteral("evaluate"));
    json.insert(QStringLiteral("kind"), QStringLiteral("detector"));
    json.insert(QStringLiteral("split"), splitName(request.split));
    printResult(request, json, lines);
}

void reportConfirmer(const CommandLineRequest& request, const ConfirmerEvaluation& evaluation)
{
    // With 3 of 40 pictures wrong the error is 0.075 and the accuracy 0.925. Without pictures the
    // error is NaN, and so is 1.0 - error, which gives null in the JSON and n/a in the text.
    const double error = evaluation.classificationError();
    const QJsonObject json{{QStringLiteral("command"), QStringLiteral("evaluate")},
                           {QStringLiteral("kind"), QStringLiteral("confirmer")},
                           {QStringLiteral("split"), splitName(request.split)},
                           {QStringLiteral("pictures"), static_cast<qint64>(evaluation.pictures)},
                           {QStringLiteral("accuracy"), jsonNumber(1.0 - error)},
                           {QStringLiteral("truePositives"), static_cast<qint64>(evaluation.truePositives)},
                           {QStringLiteral("falseNegatives"), static_cast<qint64>(evaluation.falseNegatives)},
                           {QStringLiteral("trueNegatives"), static_cast<qint64>(evaluation.trueNegatives)},
                           {QStringLiteral("falsePositives"), static_cast<qint64>(evaluation.falsePositives)}};
    // The counts must be passed in the order of their markers: 10 pictures with 4, 1, 5 and 0 read
    // as 4 holes right, 1 missed, 5 without a hole right and 0 taken for one.
    const QStringList lines{
        QStringLiteral("%1: %2").arg(splitLabel(request.split),
                                     std::isfinite(error) ? accuracyText(error, 1) : QStringLiteral("n/a")),
        QStringLiteral("%1 pictures: new hole %2 right, %3 missed; no new hole %4 right, %5 taken for a hole")
            .arg(evaluation.pictures)
            .arg(evaluation.truePositives)
            .arg(evaluation.falseNegatives)
            .arg(evaluation.trueNegatives)
            .arg(evaluation.falsePositives)};
    printResult(request, json, lines);
}

} // namespace

ExitStatus runEvaluate(const CommandLineRequest& request)
{
    const ModelKind kind = modelKindOfFile(request.modelPath);
    HeadlessTrainer trainer;
    // Has to run before the options and the target model are read below, since it sets both on the
    // controller and scans the dataset.
    trainer.applyDatasetChoices(request.dataset);
    const TrainerController& c = trainer.controller();
    const DatasetPreparationOptions options = c.preparationOptions();
    // The label for all target models stands for no filter, so it must not be passed on as if it
    // were the name of a model.
    const std::optional<QString> filter = c.selectedTargetModel() == TrainerController::allTargetModelsLabel
                                              ? std::nullopt
                                              : std::optional<QString>(c.selectedTargetModel());
    // A line that rewrites itself is of use only on a terminal. Otherwise the function stays
    // empty, which the evaluators test before they call it.
    const EvaluationProgress progress =
        TerminalOutput::standardErrorIsTerminal() ? EvaluationProgress(showProgress) : EvaluationProgress();
    // Holds the prepared pictures until the function returns, so measuring must be finished by
    // then. The folder is removed on every way out, also after an error.
    QTemporaryDir workingFolder;
    try {
        if (kind == ModelKind::detector) {
            // Loaded before the pictures are prepared, so a pipeline that turns out not to be a
            // usable detector fails without that wait.
            const learning::ObjectDetector detector = learning::coreml::readDetectorModel(request.modelPath);
            std::fputs("Preparing the train/validation split…\n", stderr);
            const PreparedDataset dataset = prepareDetectorDataset(options, filter, workingFolder.path());
            reportDetector(request, detector, evaluateDetector(detector, foldersOf(dataset, request.split), progress));
        } else {
            const learning::ImageClassifier classifier = learning::coreml::readClassifierModel(request.modelPath);
            std::fputs("Building before/after pictures…\n", stderr);
            const PreparedDataset dataset = prepareConfirmerDataset(options, filter, workingFolder.path());
            reportConfirmer(request, evaluateConfirmer(classifier, foldersOf(dataset, request.split), progress));
        }
    } catch (const TrainerError& error) {
        printError(error.message());
        return ExitStatus::failed;
    } catch (const TrainingError& error) {
        // The evaluators build their messages with toStdString, which gives UTF-8, so file names
        // with other than ASCII letters survive the way back.
        printError(QString::fromUtf8(error.what()));
        return ExitStatus::failed;
    }
    return ExitStatus::success;
}

} // namespace scorvane::cli
