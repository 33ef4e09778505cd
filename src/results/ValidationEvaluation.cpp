/*
 * Runs a trained model over its validation pictures and collects its predictions beside the known
 * answers. evaluateTrainedModel picks the detector or the classifier path; either one reads its
 * set, handles one picture at a time and builds a constant result that takes over the training
 * curves. ValidationEvaluation does this on a thread of its own, writes the results files and then
 * reports. The owner and the thread share the cancel flag, which the loops read before each
 * picture.
 */
#include "results/ValidationEvaluation.h"

#include "learning/DetectionAnnotations.h"
#include "learning/LabeledDirectories.h"
#include "learning/Picture.h"
#include "learning/TrainingError.h"
#include "platform/Localization.h"
#include "results/ResultsFiles.h"
#include "results/TargetModelName.h"

#include <QImageReader>

namespace scorvane::results {
namespace {

QImage readPicture(const QString& path)
{
    QImageReader reader(path);
    // The pixels stay as stored: an orientation tag in the file does not turn the picture before
    // the detector sees it.
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull())
        throw learning::TrainingError(learning::TrainingError::Kind::invalidData,
                                      localizedFormat("The picture %@ could not be read.", {path}).toStdString());
    return picture;
}

std::shared_ptr<const ValidationResults> evaluateDetector(const TrainedModel& model, TrainingCurves curves,
                                                          const std::atomic<bool>& cancelled,
                                                          const EvaluationProgress& progress)
{
    const learning::AnnotatedPictures set = learning::readDetectionAnnotations(model.validationFolder);
    const auto total = static_cast<std::int64_t>(set.pictures.size());
    std::vector<DetectorPictureResult> pictures;
    for (const auto& annotated : set.pictures) {
        if (cancelled)
            return nullptr;
        DetectorPictureResult result;
        result.path = annotated.path;
        result.size = annotated.size;
        result.targetModel = targetModelOfPicture(annotated.path);
        result.truth = annotated.boxes;
        // Every box down to the score the run measured its validation metrics from.
        result.detections =
            model.detector->detect(readPicture(annotated.path), learning::ObjectDetector::measuringConfidenceFloor);
        // Runs once truth and detections are both in place, and before the result is moved into
        // the list.
        result.match();
        pictures.push_back(std::move(result));
        // Counted after the push, so three pictures report 1, 2 and 3 of 3, and an empty set
        // reports nothing.
        progress(static_cast<std::int64_t>(pictures.size()), total);
    }
    return std::make_shared<const ValidationResults>(
        ValidationResults{DetectorValidation(std::move(pictures), model.detector->thresholds().confidence,
                                             model.detector->validationMetrics()),
                          std::move(curves), model.workingFolder});
}

std::shared_ptr<const ValidationResults> evaluateConfirmer(const TrainedModel& model, TrainingCurves curves,
                                                           const std::atomic<bool>& cancelled,
                                                           const EvaluationProgress& progress)
{
    const learning::LabeledPictures set = learning::scanLabeledDirectories(model.validationFolder);
    const auto total = static_cast<std::int64_t>(set.files.size());
    std::vector<ConfirmerPictureResult> pictures;
    for (std::size_t i = 0; i < set.files.size(); ++i) {
        if (cancelled)
            return nullptr;
        const std::optional<QImage> picture = learning::loadInputPicture(set.files[i]);
        if (!picture)
            throw learning::TrainingError(
                learning::TrainingError::Kind::invalidData,
                localizedFormat("The picture %@ could not be read.", {set.files[i]}).toStdString());
        const auto probabilities = model.classifier->predict(*picture);
        const auto newHole = probabilities.find(QStringLiteral("bullet_hole"));
        // The label is an index into classLabels: label 1 makes the truth true when the second
        // class name is bullet_hole. A prediction without an entry for that class counts as
        // probability 0.
        pictures.push_back({set.files[i], targetModelOfPicture(set.files[i]),
                            set.classLabels[static_cast<std::size_t>(set.labels[i])] == QStringLiteral("bullet_hole"),
                            newHole == probabilities.end() ? 0.0 : newHole->second});
        progress(static_cast<std::int64_t>(pictures.size()), total);
    }
    return std::make_shared<const ValidationResults>(ValidationResults{
        ConfirmerValidation(std::move(pictures), model.classifier->validationMetrics().classificationError),
        std::move(curves), model.workingFolder});
}

} // namespace

std::shared_ptr<const ValidationResults> evaluateTrainedModel(const TrainedModel& model, TrainingCurves curves,
                                                              const std::atomic<bool>& cancelled,
                                                              const EvaluationProgress& progress)
{
    // The detector wins when both models are set; without it the classifier is dereferenced, so
    // one of the two must be present.
    if (model.detector)
        return evaluateDetector(model, std::move(curves), cancelled, progress);
    return evaluateConfirmer(model, std::move(curves), cancelled, progress);
}

ValidationEvaluation::ValidationEvaluation(TrainedModel model, TrainingCurves curves, EvaluationProgress progress,
                                           Finished finished)
{
    // Started in the body, once cancelled_ is initialised. The thread owns the model, curves and
    // handlers, and the lambda is mutable so that the curves can be moved on.
    thread_ = std::thread([this, model = std::move(model), curves = std::move(curves), progress = std::move(progress),
                           finished = std::move(finished)]() mutable {
        std::shared_ptr<const ValidationResults> results;
        try {
            results = evaluateTrainedModel(model, std::move(curves), cancelled_, progress);
        } catch (const std::exception& error) {
            finished(nullptr, QString::fromUtf8(error.what()));
            return;
        }
        // Null without an exception means a cancel: no files are written and finished gets no
        // error text.
        if (!results) {
            finished(nullptr, QString());
            return;
        }
        const std::optional<QString> written = writeResultsFiles(*results);
        finished(results, written.value_or(QString()));
    });
}

ValidationEvaluation::~ValidationEvaluation()
{
    // Set before the join, or the wait would last for the whole set. The handlers can still run
    // during the wait, so what they use must outlive it, and they must not destroy this object, as
    // the thread would then join itself.
    cancelled_ = true;
    if (thread_.joinable())
        thread_.join();
}

} // namespace scorvane::results
