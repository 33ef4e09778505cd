/*
 * Trains a picture classifier from folders of labelled pictures, then predicts with it or writes
 * it as a model file. Training checks its input and scans the folders before starting a job; the
 * job extracts features, fits a head to the training features alone and measures its error on both
 * sets. The finished object ties labels and head together by position, output k belonging to label
 * k. Prediction puts a picture through the engine's feature extraction and then that head.
 */
#include "learning/ImageClassifier.h"

#include "learning/LabeledDirectories.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ClassifierModelBuilder.h"
#include "learning/coreml/ModelFile.h"
#include "learning/engine/ClassifierEngine.h"

#include <cmath>

namespace scorvane::learning {

namespace {

// Share of the fraction completed taken by decoding and feature extraction; the head's
// iterations fill the rest.
constexpr double featureShare = 0.9;

} // namespace

ImageClassifier::ImageClassifier(std::vector<QString> classLabels, Head head, ClassifierMetrics training,
                                 ClassifierMetrics validation)
    : classLabels_(std::move(classLabels))
    , head_(std::move(head))
    , trainingMetrics_(training)
    , validationMetrics_(validation)
{}

std::shared_ptr<Job<ImageClassifier>> ImageClassifier::train(const DataSource& trainingData,
                                                             const ModelParameters& parameters,
                                                             const TrainingSessionParameters& session)
{
    // Faults found here and in the folder scans are thrown from train() itself, before there is a
    // job.
    if (parameters.maxIterations < 1)
        throw TrainingError(TrainingError::Kind::invalidParameters, "The image classifier needs at least 1 iteration.");
    TrainingSession::validate(session);

    LabeledPictures training = scanLabeledDirectories(trainingData.folder);
    std::optional<LabeledPictures> validation;
    if (parameters.validation) {
        validation = scanLabeledDirectories(parameters.validation->folder);
        // Compares order as well as names, because the head knows a class only by its position in
        // the list.
        if (validation->classLabels != training.classLabels)
            throw TrainingError(TrainingError::Kind::invalidData,
                                QStringLiteral("The validation data in “%1” does not have the same class folders "
                                               "as the training data.")
                                    .arg(parameters.validation->folder)
                                    .toStdString());
    }
    // The smaller limit applies: 100 against 500 runs 100 iterations.
    const std::int64_t iterations = std::min(parameters.maxIterations, session.iterations);

    // The picture lists are moved and the session copied into the job, so it does not depend on
    // this call's arguments staying alive.
    return Job<ImageClassifier>::start([training = std::move(training), validation = std::move(validation), iterations,
                                        session](JobContext& context) -> std::shared_ptr<const ImageClassifier> {
        const TrainingSession folder(session);
        const auto validationCount = validation ? validation->files.size() : 0;
        const double pictures = static_cast<double>(training.files.size() + validationCount);
        const auto trainingTable =
            engine::extractFeatures(training.files, training.labels, context, [&](std::int64_t done) {
                context.setFractionCompleted(featureShare * static_cast<double>(done) / pictures);
            });
        engine::FeatureTable validationTable;
        if (validation) {
            // Both sets share one count, so validation carries on where training stopped: with 80
            // and 20 pictures, the 10th validation picture gives 0.9 * 90 / 100 = 0.81.
            const double offset = static_cast<double>(training.files.size());
            validationTable =
                engine::extractFeatures(validation->files, validation->labels, context, [&](std::int64_t done) {
                    context.setFractionCompleted(featureShare * (offset + static_cast<double>(done)) / pictures);
                });
        }
        const int classCount = static_cast<int>(training.classLabels.size());
        // The last iteration reports 0.9 + 0.1 * 0.99 = 0.999.
        Head head = engine::trainHead(trainingTable, classCount, iterations, folder, context, [&](std::int64_t done) {
            // Stay below 1 until the model is delivered.
            context.setFractionCompleted(featureShare + (1.0 - featureShare) * 0.99 * static_cast<double>(done) /
                                                            static_cast<double>(iterations));
        });
        // Both errors have to be taken before the head is moved into the classifier below.
        const ClassifierMetrics trainingMetrics{engine::classificationError(head, trainingTable), trainingTable.rows()};
        const ClassifierMetrics validationMetrics{engine::classificationError(head, validationTable),
                                                  validationTable.rows()};
        return std::make_shared<const ImageClassifier>(training.classLabels, std::move(head), trainingMetrics,
                                                       validationMetrics);
    });
}

std::map<QString, double> ImageClassifier::predict(const QImage& picture) const
{
    const auto row = engine::featuresOfPicture(picture);
    const auto probabilities = engine::headProbabilities(head_, row.data());
    std::map<QString, double> result;
    // Relies on the head giving a probability for each label. The map orders the result by label
    // text, not by class position.
    for (std::size_t k = 0; k < classLabels_.size(); ++k)
        result[classLabels_[k]] = probabilities[k];
    return result;
}

void ImageClassifier::write(const QString& path, const ModelMetadata& metadata) const
{
    // The model is built in full before the writer is called, so an exception while building comes
    // before any writing to the path.
    coreml::writeModelFile(coreml::buildClassifierModel(*this, metadata), path);
}

} // namespace scorvane::learning
