/*
 * Trains a one-class object detector as a background job, and lets the finished detector detect,
 * evaluate tiles and write itself to a file. The training entry point checks parameters and reads
 * annotations on the calling thread, then starts a job whose body trains the network, measures it
 * on the training and validation pictures and picks a confidence threshold. The network must be
 * trained before it is measured, and measured before the threshold is chosen, because each step
 * feeds the next. Progress is estimated from megapixels and iterations, and everything captured by
 * reference lives in the job body's frame.
 */
#include "learning/ObjectDetector.h"

#include "learning/DetectorJobProgress.h"
#include "learning/TrainingError.h"
#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/ModelFile.h"
#include "learning/engine/DetectorInference.h"
#include "learning/engine/DetectorTraining.h"

#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>

namespace scorvane::learning {

namespace {

constexpr std::int64_t maximumBatchSize = 256;
// Used for every measurement in place of the detector's own confidence threshold, which is chosen
// only from the boxes measured with this floor.
constexpr double confidenceFloor = ObjectDetector::measuringConfidenceFloor;
// Validation pictures each intermediate measurement reads, at most.
constexpr std::size_t intermediatePictures = 48;
// The fraction completed stays below 1 until the model is delivered.
constexpr double lastFractionBeforeDelivery = 0.999;

// Serves as the measure of reading work: a 4000 x 3000 picture counts as 12.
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
    // Starts below any possible F1, so the first threshold is always accepted, even with a score
    // of 0.
    double bestScore = -1.0;
    // Tries 0.05, 0.10 and so on up to 0.95. Every threshold matches from scratch, since a box
    // claimed by one detection at a low threshold may be free at a higher one.
    for (int step = 1; step <= 19; ++step) {
        const double threshold = 0.05 * step;
        std::int64_t truePositives = 0, falsePositives = 0, trueCount = 0;
        for (std::size_t p = 0; p < truth.size(); ++p) {
            trueCount += static_cast<std::int64_t>(truth[p].size());
            std::vector<bool> matched(truth[p].size(), false);
            for (const auto& detection : detections[p]) { // sorted by falling score
                // Leaving the loop relies on the falling order; with unsorted detections, later
                // ones above the threshold would be missed.
                if (detection.score < threshold)
                    break;
                std::ptrdiff_t bestIndex = -1;
                // An overlap of exactly 0.5 counts as a match. Each detection takes the free true
                // box it overlaps most, and a true box is used once, so a second detection of the
                // same object becomes a false positive.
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
        // This is 2TP + FP + FN, with FN written as trueCount - truePositives. With 3 true boxes,
        // 2 of them found, and 1 false detection it is 4 + 1 + 3 - 2 = 6, and F1 is 4 / 6, about
        // 0.67.
        const double denominator = static_cast<double>(2 * truePositives + falsePositives + trueCount - truePositives);
        const double f1 = denominator > 0 ? 2.0 * static_cast<double>(truePositives) / denominator : 0.0;
        // The small margin keeps rounding noise from deciding between equal scores; among ties the
        // lowest threshold stays.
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
    // Relies on detections[i] belonging to set.pictures[i], and keeps the two new lists in step in
    // the same way.
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        if (QFileInfo(set.pictures[i].path).fileName().startsWith(*prefix)) {
            truth.push_back(set.pictures[i].boxes);
            found.push_back(detections[i]);
        }
    // A prefix that matches nothing has nothing to measure, and one that matches everything would
    // only repeat the metrics of the whole set.
    if (truth.empty() || truth.size() == set.pictures.size())
        return std::nullopt;
    return measureDetections(truth, found);
}

DetectorMetrics noMetrics()
{
    // NaN marks the scores as not measured, which a 0 could not be told apart from a real result.
    return DetectorMetrics{0, 0, std::nan(""), std::nan("")};
}

// The pictures of a set that decode, with the candidate boxes found in each, and the reasons
// for those left out because they cannot be decoded.
struct DetectedPictures {
    AnnotatedPictures pictures;
    // One entry for each picture in pictures, at the same index; pictures left out have no entry
    // in either list.
    std::vector<std::vector<ScoredBox>> detections;
    QStringList leftOut;
};

// Detects in the whole set at once; only when one of its pictures cannot be decoded, again one
// picture at a time, leaving out those that cannot.
DetectedPictures detectInDecodablePictures(const ObjectDetector::Network& network, const AnnotatedPictures& set,
                                           double iouThreshold, JobContext& context,
                                           const std::function<void(std::int64_t)>& progress)
{
    DetectedPictures result;
    try {
        result.detections =
            engine::detectInPictures(network, set.pictures, iouThreshold, confidenceFloor, &context, progress);
        // Reached only when the whole set decoded, so the set and the detections match one to one.
        result.pictures = set;
        return result;
    } catch (const TrainingError& error) {
        // Only undecodable data leads to the second attempt. Other errors, cancellation among
        // them, must end the job and not be retried for each picture.
        if (error.kind() != TrainingError::Kind::invalidData)
            throw;
    }
    result.pictures.folder = set.folder;
    result.pictures.classLabel = set.classLabel;
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        try {
            // Passes no progress callback, because a call for a single picture would count from
            // the start each time; the loop reports its own position below.
            auto found =
                engine::detectInPictures(network, {set.pictures[i]}, iouThreshold, confidenceFloor, &context, {});
            result.detections.push_back(std::move(found.front()));
            result.pictures.pictures.push_back(set.pictures[i]);
        } catch (const TrainingError& error) {
            if (error.kind() != TrainingError::Kind::invalidData)
                throw;
            result.leftOut.append(QString::fromStdString(error.what()));
        }
        // Pictures left out are counted too, so the number stays an index into the given set,
        // which the callback uses to look up picture sizes.
        if (progress)
            progress(static_cast<std::int64_t>(i + 1));
    }
    return result;
}

} // namespace

// Works out how many picture pixels one cell of the last layer's grid spans, by carrying a stride
// through the layers in order. Two convolutions of stride 2 followed by an upsample give 2, 4 and
// 2, so the result is 2. A network without layers gives 1.
int ObjectDetector::Network::gridStride() const
{
    std::vector<int> strides;
    strides.reserve(layers.size());
    for (const auto& layer : layers) {
        // The picture, or an earlier layer (a network that reads a later one is refused elsewhere).
        const auto source = layer.inputs.empty() ? -1 : layer.inputs[0];
        // An input index outside the layers already visited counts as the picture itself, with
        // stride 1.
        const int input = source >= 0 && static_cast<std::size_t>(source) < strides.size()
                              ? strides[static_cast<std::size_t>(source)]
                              : 1;
        switch (layer.kind) {
        case Layer::Kind::convolution:
            strides.push_back(input * std::max(1, layer.convolution.stride));
            break;
        case Layer::Kind::add:
            // Takes the stride of the first input only, so the inputs being added are expected to
            // share one grid.
            strides.push_back(input);
            break;
        case Layer::Kind::upsample:
            // Upsampling halves the stride, and the lower bound keeps it from reaching 0 when the
            // input is already at 1.
            strides.push_back(std::max(1, input / 2));
            break;
        }
    }
    return strides.empty() ? 1 : strides.back();
}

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

// Throws for bad parameters or annotations before any job exists, so these errors reach the caller
// directly and not a completion handler. Reading the annotations also happens here, before the
// function returns; decoding, training and measuring run on the job's worker.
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
    if (parameters.readingScale && *parameters.readingScale != 1 && *parameters.readingScale != 2)
        throw TrainingError(TrainingError::Kind::invalidParameters,
                            "The object detector reads pictures at their own size or twice it (a reading scale of 1 "
                            "or 2).");
    TrainingSession::validate(session);

    AnnotatedPictures training = readDetectionAnnotations(trainingData.folder, annotationType);
    std::optional<AnnotatedPictures> validation;
    if (parameters.validation) {
        validation = readDetectionAnnotations(parameters.validation->folder, annotationType);
        // The detector knows a single class, so boxes under another label could not be measured
        // against its detections.
        if (validation->classLabel != training.classLabel)
            throw TrainingError(TrainingError::Kind::invalidData,
                                QStringLiteral("The validation data in “%1” labels its boxes “%2”, the training data "
                                               "“%3”.")
                                    .arg(parameters.validation->folder, validation->classLabel, training.classLabel)
                                    .toStdString());
    }
    engine::DetectorTrainingOptions options;
    // Both limits hold: 500 in the parameters and 200 in the session give 200 iterations.
    options.iterations = std::min(parameters.maxIterations, session.iterations);
    options.batchSize = batchSize;
    options.seed = parameters.seed;
    options.startingWeights = parameters.startingWeights;
    // An unset reading scale is passed on as 0, a value the check above refuses from the caller,
    // so the two cannot be confused.
    options.readingScale = parameters.readingScale.value_or(0);

    // The data is moved or copied into the body because this function returns while the worker is
    // still using it.
    return Job<ObjectDetector>::start(
        [training = std::move(training), validation = std::move(validation), options, session,
         prefix = parameters.subsetNamePrefix](JobContext& context) -> std::shared_ptr<const ObjectDetector> {
            const TrainingSession folder(session);
            // The captured options are const inside this lambda, and the intermediate callback has
            // to be set on them, hence a copy.
            auto trainingOptions = options;
            // The validation AP at a few points of the run, on at most a few dozen pictures.
            AnnotatedPictures intermediateSample;
            if (validation) {
                intermediateSample = *validation;
                // Keeps the first pictures in reading order: 200 validation pictures become 48,
                // while 10 stay 10.
                intermediateSample.pictures.resize(std::min(validation->pictures.size(), intermediatePictures));
            }

            const auto started = std::chrono::steady_clock::now();
            const auto seconds = [&] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            };
            // Describes the whole run to the progress estimate up front. The values must agree
            // with what is done below, or the estimate drifts from the real work.
            DetectorJobProgress::Work work;
            work.trainingMegapixels = megapixels(training.pictures);
            work.iterations = trainingOptions.iterations;
            work.batchSize = trainingOptions.batchSize;
            // Asks the engine with the same settings the training uses, so the number of passes
            // follows its own schedule. Without validation data no intermediate callback is set
            // and the count is 0.
            work.validationPasses =
                validation ? static_cast<int>(engine::intermediateNetworkIterations(
                                                  trainingOptions.iterations, trainingOptions.intermediateNetworks)
                                                  .size())
                           : 0;
            work.passMegapixels = megapixels(intermediateSample.pictures);
            // The final measurement reads the training pictures first and the validation pictures
            // after them, as one running total.
            work.measuringMegapixels = work.trainingMegapixels + (validation ? megapixels(validation->pictures) : 0.0);
            DetectorJobProgress progress(work);
            const auto report = [&](double fraction) {
                context.setFractionCompleted(std::min(fraction, lastFractionBeforeDelivery));
            };
            // The progress callback of reading pictures: tells progressOf the megapixels read so far,
            // counted from offset, as each picture is done.
            const auto reading = [&report](const std::vector<AnnotatedPicture>& pictures, double offset,
                                           std::function<double(double)> progressOf) {
                // Holds the pictures and report by reference, so both must outlive the detection
                // call it is passed to; progressOf is owned, because the argument it came from is
                // gone by then.
                return [&pictures, &report, progressOf = std::move(progressOf), read = offset,
                        next = std::size_t{0}](std::int64_t done) mutable {
                    // Adds only pictures not yet counted. With an offset of 120 and pictures of 12
                    // and 8 megapixels, done = 1 gives 132 and done = 2 gives 140. The position
                    // never moves back, so a second pass that starts again at picture 1 adds
                    // nothing twice.
                    for (; next < static_cast<std::size_t>(done); ++next)
                        read += megapixels(pictures[next]);
                    report(progressOf(read));
                };
            };

            if (validation) {
                // Refers to locals of the job body, so it may be called only while the body is
                // running.
                trainingOptions.onIntermediateNetwork = [&](std::int64_t iteration, const Network& network) {
                    report(progress.validated(0.0, seconds()));
                    // Uses the default overlap threshold, the same one the final measurement uses,
                    // so the precisions along the run are comparable in that respect.
                    const auto found =
                        detectInDecodablePictures(network, intermediateSample, Thresholds{}.iou, context,
                                                  reading(intermediateSample.pictures, 0.0, [&](double read) {
                                                      return progress.validated(read, seconds());
                                                  }));
                    // A precision that is not a finite number is not reported, which leaves a gap
                    // in the session's record and not a bad value.
                    if (const double precision = averagePrecision(truthOf(found.pictures), found.detections, 0.5);
                        std::isfinite(precision))
                        folder.reportValidation(iteration, precision);
                };
            }
            auto trained = engine::trainDetectorNetwork(
                training, trainingOptions, folder, context, [&](const engine::DetectorTrainingProgress& step) {
                    // An iteration count of 0 means that training has not stepped yet, so the
                    // progress comes from the decoding phase.
                    report(step.iterations > 0 ? progress.iterated(step.iterations, seconds())
                                               : progress.decoded(step.decoded, seconds()));
                });
            // Only the network is moved out; the notes in trained are still extended and used
            // below.
            Network network = std::move(trained.network);

            // The overlap threshold keeps its default. The confidence is filled in after
            // measuring, which does not depend on it.
            Thresholds thresholds;
            // Pictures that cannot be decoded are left out of the measurements; the training ones
            // were also left out of training, and its notes name them.
            auto measure = [&](const AnnotatedPictures& set, double offset) {
                report(progress.measured(offset, seconds()));
                return detectInDecodablePictures(
                    network, set, thresholds.iou, context,
                    reading(set.pictures, offset, [&](double read) { return progress.measured(read, seconds()); }));
            };
            // Starts at 0, and the validation set later starts where this one ends: with 120
            // training and 30 validation megapixels the second runs from 120 to 150.
            const auto trainingMeasured = measure(training, 0.0);
            // Taken from the measured pictures, not from the full training set, so that truth and
            // detections stay aligned when some were left out.
            const auto trainingTruth = truthOf(trainingMeasured.pictures);
            const DetectorMetrics trainingMetrics = measureDetections(trainingTruth, trainingMeasured.detections);
            SubsetMetrics subset;
            subset.training = measureSubset(trainingMeasured.pictures, trainingMeasured.detections, prefix);
            // Stays in place when there is no validation data, or when none of its pictures
            // decodes.
            DetectorMetrics validationMetrics = noMetrics();
            std::optional<DetectedPictures> validationMeasured;
            if (validation) {
                validationMeasured = measure(*validation, work.trainingMegapixels);
                // The job goes on without these pictures, so the note is how the user learns that
                // the metrics cover fewer of them.
                if (!validationMeasured->leftOut.isEmpty())
                    trained.notes.append(QStringLiteral("Left out %1 validation picture(s): %2")
                                             .arg(validationMeasured->leftOut.size())
                                             .arg(validationMeasured->leftOut.join(u' ')));
            }
            // Without a validation picture that decodes, the threshold comes from the training pictures.
            if (validationMeasured && !validationMeasured->pictures.pictures.empty()) {
                const auto validationTruth = truthOf(validationMeasured->pictures);
                validationMetrics = measureDetections(validationTruth, validationMeasured->detections);
                subset.validation = measureSubset(validationMeasured->pictures, validationMeasured->detections, prefix);
                // Validation pictures take precedence, because scores on the pictures the network
                // was fitted to tend to be too high and would skew the choice.
                thresholds.confidence = bestConfidenceThreshold(validationTruth, validationMeasured->detections);
            } else {
                thresholds.confidence = bestConfidenceThreshold(trainingTruth, trainingMeasured.detections);
            }
            // The network is moved only here, after the last measurement, since measure refers to
            // it.
            return std::make_shared<const ObjectDetector>(training.classLabel, std::move(network), thresholds,
                                                          trainingMetrics, validationMetrics, std::move(trained.notes),
                                                          std::move(subset));
        });
}

// A threshold given by the caller applies to this call only; otherwise the one chosen in training
// is used. The overlap threshold is always the stored one.
std::vector<ScoredBox> ObjectDetector::detect(const QImage& picture, std::optional<double> confidenceThreshold) const
{
    return engine::detectInPicture(network_, picture, thresholds_.iou,
                                   confidenceThreshold.value_or(thresholds_.confidence));
}

ObjectDetector::TileOutputs ObjectDetector::evaluateTile(const QImage& tile) const
{
    return engine::evaluateDetectorTile(network_, tile);
}

// The model is built completely before the writer is called, so an error while building leaves the
// file at path untouched.
void ObjectDetector::write(const QString& path, const ModelMetadata& metadata) const
{
    coreml::writeModelFile(coreml::buildDetectorModel(*this, metadata), path);
}

} // namespace scorvane::learning
