#include "learning/ObjectDetector.h"

#include "learning/DetectorJobProgress.h"
#include "learning/TrainingError.h"
#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/ModelFile.h"
#include "learning/engine/DetectorEngine.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace scorvane::learning {

namespace {

constexpr std::int64_t maximumBatchSize = 256;
// Detections below this score are left out of the measurements.
constexpr double confidenceFloor = 0.02;
// Validation pictures each intermediate measurement reads, at most.
constexpr std::size_t intermediatePictures = 48;
// The fraction completed stays below 1 until the model is delivered.
constexpr double lastFractionBeforeDelivery = 0.999;

double megapixels(const AnnotatedPicture& picture)
{
    return static_cast<double>(picture.size.width()) * static_cast<double>(picture.size.height()) / 1e6;
}

double megapixels(const std::vector<AnnotatedPicture>& pictures)
{
    double total = 0;
    for (const auto& picture : pictures)
        total += megapixels(picture);
    return total;
}

// The confidence threshold with the best F1 score at IoU 0.5 on the given pictures.
double bestConfidenceThreshold(const std::vector<std::vector<PixelBox>>& truth,
                               const std::vector<std::vector<ScoredBox>>& detections)
{
    double best = 0.5;
    double bestScore = -1.0;
    for (int step = 1; step <= 19; ++step) {
        const double threshold = 0.05 * step;
        std::int64_t truePositives = 0, falsePositives = 0, trueCount = 0;
        for (std::size_t p = 0; p < truth.size(); ++p) {
            trueCount += static_cast<std::int64_t>(truth[p].size());
            std::vector<bool> matched(truth[p].size(), false);
            for (const auto& detection : detections[p]) { // sorted by falling score
                if (detection.score < threshold)
                    break;
                std::ptrdiff_t bestIndex = -1;
                double bestOverlap = 0.5;
                for (std::size_t t = 0; t < truth[p].size(); ++t) {
                    const double overlap = intersectionOverUnion(detection.box, truth[p][t]);
                    if (!matched[t] && overlap >= bestOverlap) {
                        bestOverlap = overlap;
                        bestIndex = static_cast<std::ptrdiff_t>(t);
                    }
                }
                if (bestIndex >= 0) {
                    matched[static_cast<std::size_t>(bestIndex)] = true;
                    ++truePositives;
                } else {
                    ++falsePositives;
                }
            }
        }
        const double denominator = static_cast<double>(2 * truePositives + falsePositives + trueCount - truePositives);
        const double f1 = denominator > 0 ? 2.0 * static_cast<double>(truePositives) / denominator : 0.0;
        if (f1 > bestScore + 1e-12) {
            bestScore = f1;
            best = threshold;
        }
    }
    return best;
}

std::vector<std::vector<PixelBox>> truthOf(const AnnotatedPictures& pictures)
{
    std::vector<std::vector<PixelBox>> truth;
    for (const auto& picture : pictures.pictures)
        truth.push_back(picture.boxes);
    return truth;
}

// The metrics of the pictures whose file names start with prefix, when they are some but not
// all of the set.
std::optional<DetectorMetrics> measureSubset(const AnnotatedPictures& set,
                                             const std::vector<std::vector<ScoredBox>>& detections,
                                             const std::optional<QString>& prefix)
{
    if (!prefix)
        return std::nullopt;
    std::vector<std::vector<PixelBox>> truth;
    std::vector<std::vector<ScoredBox>> found;
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        if (QFileInfo(set.pictures[i].path).fileName().startsWith(*prefix)) {
            truth.push_back(set.pictures[i].boxes);
            found.push_back(detections[i]);
        }
    if (truth.empty() || truth.size() == set.pictures.size())
        return std::nullopt;
    return measureDetections(truth, found);
}

DetectorMetrics noMetrics()
{
    return DetectorMetrics{0, 0, std::nan(""), std::nan("")};
}

} // namespace

ObjectDetector::ObjectDetector(QString classLabel, Network network, Thresholds thresholds, DetectorMetrics training,
                               DetectorMetrics validation, QStringList notes, SubsetMetrics subset)
    : classLabel_(std::move(classLabel))
    , network_(std::move(network))
    , thresholds_(thresholds)
    , trainingMetrics_(training)
    , validationMetrics_(validation)
    , notes_(std::move(notes))
    , subsetMetrics_(std::move(subset))
{}

std::shared_ptr<Job<ObjectDetector>> ObjectDetector::train(const DataSource& trainingData,
                                                           const BoxAnnotationType& annotationType,
                                                           const ModelParameters& parameters,
                                                           const TrainingSessionParameters& session)
{
    if (parameters.maxIterations < 1)
        throw TrainingError(TrainingError::Kind::invalidParameters, "The object detector needs at least 1 iteration.");
    const std::int64_t batchSize = parameters.batchSize.value_or(defaultBatchSize);
    if (batchSize < 1 || batchSize > maximumBatchSize)
        throw TrainingError(TrainingError::Kind::invalidParameters,
                            "The batch size of the object detector must lie between 1 and 256.");
    TrainingSession::validate(session);

    AnnotatedPictures training = readDetectionAnnotations(trainingData.folder, annotationType);
    std::optional<AnnotatedPictures> validation;
    if (parameters.validation) {
        validation = readDetectionAnnotations(parameters.validation->folder, annotationType);
        if (validation->classLabel != training.classLabel)
            throw TrainingError(TrainingError::Kind::invalidData,
                                QStringLiteral("The validation data in “%1” labels its boxes “%2”, the training data "
                                               "“%3”.")
                                    .arg(parameters.validation->folder, validation->classLabel, training.classLabel)
                                    .toStdString());
    }
    engine::DetectorTrainingOptions options;
    options.iterations = std::min(parameters.maxIterations, session.iterations);
    options.batchSize = batchSize;
    options.seed = parameters.seed;
    options.startingWeights = parameters.startingWeights;

    return Job<ObjectDetector>::start([training = std::move(training), validation = std::move(validation), options,
                                       session, prefix = parameters.subsetNamePrefix](
                                          JobContext& context) -> std::shared_ptr<const ObjectDetector> {
        const TrainingSession folder(session);
        auto trainingOptions = options;
        // The validation AP at a few points of the run, on at most a few dozen pictures.
        std::vector<AnnotatedPicture> intermediateSample;
        if (validation)
            intermediateSample.assign(
                validation->pictures.begin(),
                validation->pictures.begin() +
                    static_cast<long>(std::min(validation->pictures.size(), intermediatePictures)));

        const auto started = std::chrono::steady_clock::now();
        const auto seconds = [&] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
        DetectorJobProgress::Work work;
        work.trainingMegapixels = megapixels(training.pictures);
        work.iterations = trainingOptions.iterations;
        work.batchSize = trainingOptions.batchSize;
        work.validationPasses =
            validation ? static_cast<int>(engine::intermediateNetworkIterations(trainingOptions.iterations,
                                                                                trainingOptions.intermediateNetworks)
                                              .size())
                       : 0;
        work.passMegapixels = megapixels(intermediateSample);
        work.measuringMegapixels = work.trainingMegapixels + (validation ? megapixels(validation->pictures) : 0.0);
        DetectorJobProgress progress(work);
        const auto report = [&](double fraction) {
            context.setFractionCompleted(std::min(fraction, lastFractionBeforeDelivery));
        };
        // The progress callback of reading pictures: tells progressOf the megapixels read so far,
        // counted from offset, as each picture is done.
        const auto reading = [&report](const std::vector<AnnotatedPicture>& pictures, double offset,
                                       std::function<double(double)> progressOf) {
            return [&pictures, &report, progressOf = std::move(progressOf), read = offset,
                    next = std::size_t{0}](std::int64_t done) mutable {
                for (; next < static_cast<std::size_t>(done); ++next)
                    read += megapixels(pictures[next]);
                report(progressOf(read));
            };
        };

        if (validation) {
            trainingOptions.onIntermediateNetwork = [&](std::int64_t iteration, const Network& network) {
                report(progress.validated(0.0, seconds()));
                const auto found = engine::detectInPictures(
                    network, intermediateSample, Thresholds{}.iou, confidenceFloor, &context,
                    reading(intermediateSample, 0.0, [&](double read) { return progress.validated(read, seconds()); }));
                std::vector<std::vector<PixelBox>> truth;
                for (const auto& picture : intermediateSample)
                    truth.push_back(picture.boxes);
                if (const double precision = averagePrecision(truth, found, 0.5); std::isfinite(precision))
                    folder.reportValidation(iteration, precision);
            };
        }
        auto trained = engine::trainDetectorNetwork(
            training, trainingOptions, folder, context, [&](const engine::DetectorTrainingProgress& step) {
                report(step.iterations > 0 ? progress.iterated(step.iterations, seconds())
                                           : progress.decoded(step.decoded, seconds()));
            });
        Network network = std::move(trained.network);

        Thresholds thresholds;
        auto measure = [&](const AnnotatedPictures& set, double offset) {
            report(progress.measured(offset, seconds()));
            return engine::detectInPictures(
                network, set.pictures, thresholds.iou, confidenceFloor, &context,
                reading(set.pictures, offset, [&](double read) { return progress.measured(read, seconds()); }));
        };
        const auto trainingTruth = truthOf(training);
        const auto trainingDetections = measure(training, 0.0);
        const DetectorMetrics trainingMetrics = measureDetections(trainingTruth, trainingDetections);
        SubsetMetrics subset;
        subset.training = measureSubset(training, trainingDetections, prefix);
        DetectorMetrics validationMetrics = noMetrics();
        if (validation) {
            const auto validationTruth = truthOf(*validation);
            const auto validationDetections = measure(*validation, work.trainingMegapixels);
            validationMetrics = measureDetections(validationTruth, validationDetections);
            subset.validation = measureSubset(*validation, validationDetections, prefix);
            thresholds.confidence = bestConfidenceThreshold(validationTruth, validationDetections);
        } else {
            thresholds.confidence = bestConfidenceThreshold(trainingTruth, trainingDetections);
        }
        return std::make_shared<const ObjectDetector>(training.classLabel, std::move(network), thresholds,
                                                      trainingMetrics, validationMetrics, std::move(trained.notes),
                                                      std::move(subset));
    });
}

std::vector<ScoredBox> ObjectDetector::detect(const QImage& picture, std::optional<double> confidenceThreshold) const
{
    return engine::detectInPicture(network_, picture, thresholds_.iou,
                                   confidenceThreshold.value_or(thresholds_.confidence));
}

ObjectDetector::TileOutputs ObjectDetector::evaluateTile(const QImage& tile) const
{
    return engine::evaluateDetectorTile(network_, tile);
}

void ObjectDetector::write(const QString& path, const ModelMetadata& metadata) const
{
    coreml::writeModelFile(coreml::buildDetectorModel(*this, metadata), path);
}

} // namespace scorvane::learning
