/*
 * Measures a model against prepared pictures whose right answers are known. For the detector, the
 * annotations of all folders are read first; then each picture is run once, and its boxes and
 * detections go into an overall tally and one for its target model, from which the figures are
 * computed at the end. For the confirmer, the class sub-folder gives the right answer and each
 * picture raises one of four counts. Input that cannot be read ends the measurement with a
 * TrainingError instead of being skipped.
 */
#include "cli/ModelEvaluation.h"

#include "learning/LabeledDirectories.h"
#include "learning/Picture.h"
#include "learning/TrainingError.h"

#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>

namespace scorvane::cli {

namespace {

using learning::TrainingError;

// Detections below this score are left out of the average precision, as in the training run's
// own measurement; the stored threshold then picks the detections the model reports.
constexpr double measurementFloor = 0.02;
// Compared with the folder labels and with the predicted label, so it must match the class name
// exactly.
const QString positiveClass = QStringLiteral("bullet_hole");

// Decoded as the training run decodes it: stored pixels, no orientation applied.
QImage decodeStoredPicture(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull())
        throw TrainingError(
            TrainingError::Kind::invalidData,
            QStringLiteral("The picture “%1” could not be decoded: %2").arg(path, reader.errorString()).toStdString());
    return picture;
}

QString targetModelOf(const QString& preparedPicture)
{
    // Fields are counted from zero, so "range__ring10__0042.png" gives "ring10". A name without a
    // double underscore has no such field, and its picture is grouped under an empty key.
    return QFileInfo(preparedPicture).fileName().section(QStringLiteral("__"), 1, 1);
}

// Entry i of both lists belongs to the same picture, so they must grow together; a picture without
// boxes or detections still adds an empty entry.
struct Measured {
    std::vector<std::vector<learning::PixelBox>> truth;
    std::vector<std::vector<learning::ScoredBox>> detections;

    [[nodiscard]] DetectorFigures figures(double threshold) const
    {
        return {learning::measureDetections(truth, detections),
                learning::matchDetections(truth, detections, threshold)};
    }
};

} // namespace

DetectorEvaluation evaluateDetector(const learning::ObjectDetector& detector, const QStringList& folders,
                                    const EvaluationProgress& progress)
{
    // Gathered from all folders before the first detection, so that progress can report the full
    // total from the start.
    std::vector<learning::AnnotatedPicture> pictures;
    for (const QString& folder : folders) {
        learning::AnnotatedPictures annotated = learning::readDetectionAnnotations(folder);
        pictures.insert(pictures.end(), annotated.pictures.begin(), annotated.pictures.end());
    }
    Measured overall;
    std::map<QString, Measured> byModel;
    for (const auto& picture : pictures) {
        auto detections = detector.detect(decodeStoredPicture(picture.path), measurementFloor);
        Measured& model = byModel[targetModelOf(picture.path)];
        model.truth.push_back(picture.boxes);
        model.detections.push_back(detections);
        overall.truth.push_back(picture.boxes);
        // The move empties detections, so the target model's tally has to take its copy before
        // this line.
        overall.detections.push_back(std::move(detections));
        if (progress)
            progress(static_cast<std::int64_t>(overall.truth.size()), static_cast<std::int64_t>(pictures.size()));
    }
    const double threshold = detector.thresholds().confidence;
    DetectorEvaluation evaluation;
    // Computed from the pooled pictures, not averaged over the target models, so a model with many
    // pictures weighs more.
    evaluation.overall = overall.figures(threshold);
    for (const auto& [model, measured] : byModel)
        evaluation.byTargetModel[model] = measured.figures(threshold);
    return evaluation;
}

double ConfirmerEvaluation::classificationError() const
{
    if (pictures == 0)
        return std::nan("");
    // 3 missed holes and 1 false one among 50 pictures give 4 / 50 = 0.08.
    return static_cast<double>(falseNegatives + falsePositives) / static_cast<double>(pictures);
}

ConfirmerEvaluation evaluateConfirmer(const learning::ImageClassifier& classifier, const QStringList& folders,
                                      const EvaluationProgress& progress)
{
    std::vector<std::pair<QString, bool>> pictures; // path, shows a new hole
    for (const QString& folder : folders) {
        const learning::LabeledPictures labeled = learning::scanLabeledDirectories(folder);
        // Every folder is checked before the first picture is classified, so a mismatch ends the
        // run without a partial count.
        if (labeled.classLabels != classifier.classLabels())
            throw TrainingError(
                TrainingError::Kind::invalidData,
                QStringLiteral("The classes of “%1” are not the model's classes.").arg(folder).toStdString());
        for (std::size_t i = 0; i < labeled.files.size(); ++i)
            pictures.emplace_back(labeled.files[i],
                                  labeled.classLabels[static_cast<std::size_t>(labeled.labels[i])] == positiveClass);
    }
    ConfirmerEvaluation evaluation;
    for (const auto& [path, positive] : pictures) {
        const std::optional<QImage> picture = learning::loadInputPicture(path);
        if (!picture)
            throw TrainingError(TrainingError::Kind::invalidData,
                                QStringLiteral("The picture “%1” could not be read.").arg(path).toStdString());
        const std::map<QString, double> probabilities = classifier.predict(*picture);
        // The first class in the model's order wins a tie, as in the training run's measurement.
        QString predicted;
        // Lies below any probability, so the first label is taken even when its probability is 0.
        double best = -1.0;
        for (const QString& label : classifier.classLabels())
            if (probabilities.at(label) > best) {
                best = probabilities.at(label);
                predicted = label;
            }
        const bool saysPositive = predicted == positiveClass;
        // Raised together with exactly one of the four counts below, which therefore add up to
        // pictures.
        ++evaluation.pictures;
        if (positive)
            ++(saysPositive ? evaluation.truePositives : evaluation.falseNegatives);
        else
            ++(saysPositive ? evaluation.falsePositives : evaluation.trueNegatives);
        if (progress)
            progress(evaluation.pictures, static_cast<std::int64_t>(pictures.size()));
    }
    return evaluation;
}

} // namespace scorvane::cli
