/*
 * Trains small detectors on generated pictures of holes and checks that they learn, repeat exactly
 * for the same settings, continue from stored weights, stop on cancel and refuse bad parameters.
 * It also runs the written model files through a separate evaluator and compares the raw outputs
 * with the product's own. One longer training runs in the suite's set-up, and its model and folder
 * are shared by the tests; the others start short jobs with session folders of their own. Since
 * training is asynchronous, await blocks on a job and turns its callbacks into an Outcome.
 */
#include "SyntheticHoles.h"

#include "learning/ObjectDetector.h"
#include "learning/TrainingError.h"
#include "learning/TrainingSession.h"
#include "learning/coreml/DetectorModelBuilder.h"
#include "learning/coreml/ModelFile.h"
#include "learning/engine/DetectorTraining.h"
#include "learning/engine/WeightFile.h"
#include "support/ReferenceEvaluator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace scorvane;
using learning::ObjectDetector;
using learning::TrainingError;

namespace {

// Waits (bounded) for a job's outcome.
struct Outcome {
    // A success sets model and leaves error null, a failure or cancel does the reverse, and a wait
    // that timed out may leave both null.
    std::shared_ptr<const ObjectDetector> model;
    std::exception_ptr error;
};

// The callbacks write to locals of this function, so the subscription is declared after them and
// is released before they go.
Outcome await(learning::Job<ObjectDetector>& job)
{
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Outcome outcome;
    // Stored without the lock, which relies on the job delivering the value before the completion;
    // the completion's lock then makes both visible to the waiting thread.
    auto subscription = job.subscribe([&](std::shared_ptr<const ObjectDetector> model) { outcome.model = model; },
                                      [&](std::exception_ptr error) {
                                          std::lock_guard lock(mutex);
                                          outcome.error = error;
                                          finished = true;
                                          done.notify_all();
                                      });
    // Declared after the subscription, so the mutex is unlocked again before the subscription is
    // released.
    std::unique_lock lock(mutex);
    // EXPECT instead of ASSERT, because ASSERT can leave void functions only; after a timeout the
    // caller gets whatever has arrived.
    EXPECT_TRUE(done.wait_for(lock, std::chrono::minutes(10), [&] { return finished; })) << "the job never ended";
    return outcome;
}

class ObjectDetectorTest : public ::testing::Test {
protected:
    // Training is the slow part, so it happens once for the suite. If it fails, start throws and
    // trained stays null, which the tests using it check first.
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        ASSERT_TRUE(bench::writeSyntheticHoleDataset(trainFolder(), 6, {256, 256}, {320, 256}, 3, 5, 11));
        ASSERT_TRUE(bench::writeSyntheticHoleDataset(validationFolder(), 3, {256, 256}, {320, 256}, 3, 5, 12));
        trained = start(60, 4)->model;
    }

    static void TearDownTestSuite()
    {
        trained.reset();
        // Deleting the QTemporaryDir also removes the data sets, sessions and model files the
        // tests wrote.
        delete folder;
        folder = nullptr;
    }

    static QString trainFolder() { return folder->filePath(QStringLiteral("train")); }
    static QString validationFolder() { return folder->filePath(QStringLiteral("validation")); }

    // Pictures are read as they are unless readingScale says otherwise (the holes' size would
    // decide, and these pictures' holes lie near the bound).
    static std::shared_ptr<learning::Job<ObjectDetector>> startJob(std::int64_t iterations, std::int64_t batch,
                                                                   const QString& session = QStringLiteral("Session"),
                                                                   int readingScale = 1)
    {
        ObjectDetector::ModelParameters parameters;
        parameters.validation = ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(validationFolder());
        parameters.maxIterations = iterations;
        parameters.batchSize = batch;
        // Empty except while startJobFrom is calling, so the other tests pass no starting weights.
        parameters.startingWeights = startingWeights;
        parameters.readingScale = readingScale;
        const learning::TrainingSessionParameters sessionParameters{folder->filePath(session), 10, 50, iterations};
        return ObjectDetector::train(ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(trainFolder()),
                                     {}, parameters, sessionParameters);
    }

    // Hands the path to startJob through the static member. startJob copies it into the
    // parameters, so it can be cleared as soon as the call returns, even though the job is still
    // running. One iteration with one picture keeps the network close to where it started.
    static std::shared_ptr<learning::Job<ObjectDetector>> startJobFrom(const QString& weights, const QString& session)
    {
        startingWeights = weights;
        auto job = startJob(1, 1, session);
        startingWeights.clear();
        return job;
    }

    // A training error is thrown again here, so a returned value is always present and carries no
    // error.
    static std::optional<Outcome> start(std::int64_t iterations, std::int64_t batch)
    {
        auto job = startJob(iterations, batch);
        auto outcome = await(*job);
        if (outcome.error)
            std::rethrow_exception(outcome.error);
        return outcome;
    }

    static inline QTemporaryDir* folder = nullptr;
    static inline std::shared_ptr<const ObjectDetector> trained;
    static inline QString startingWeights;
};

// A few iterations through the engine, handing back the unfolded weights as the starting
// network's maker stores them.
learning::engine::TrainedDetectorNetwork trainKeepingWeights(const QString& trainFolder, const QString& session)
{
    // Calls the engine directly, because the stored weights come back in its
    // TrainedDetectorNetwork.
    learning::engine::DetectorTrainingOptions options;
    options.iterations = 4;
    options.batchSize = 2;
    options.keepStoredWeights = true;
    options.readingScale = 1; // as startJob reads, so the written networks compare layer for layer
    const auto pictures = learning::readDetectionAnnotations(trainFolder);
    // The body refers to pictures, options and session by reference. They are declared before the
    // job and so outlive it, even if the wait below gives up.
    auto job = learning::Job<learning::engine::TrainedDetectorNetwork>::start([&](learning::JobContext& context) {
        const learning::TrainingSession folder({session, 10, 50, options.iterations});
        return std::make_shared<const learning::engine::TrainedDetectorNetwork>(
            learning::engine::trainDetectorNetwork(pictures, options, folder, context, [](const auto&) {}));
    });
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const learning::engine::TrainedDetectorNetwork> trained;
    // The error itself is not kept: a failed training leaves trained null and returns an empty
    // network, which the caller's check for empty weights catches.
    auto subscription = job->subscribe([&](auto value) { trained = std::move(value); },
                                       [&](std::exception_ptr) {
                                           std::lock_guard lock(mutex);
                                           finished = true;
                                           done.notify_all();
                                       });
    std::unique_lock lock(mutex);
    EXPECT_TRUE(done.wait_for(lock, std::chrono::minutes(5), [&] { return finished; }));
    return trained ? *trained : learning::engine::TrainedDetectorNetwork{};
}

// Gives the largest absolute difference between matching elements: {1, 2} and {1, 2.5} give 0.5.
// Lists of different length give infinity, so a check for a small difference fails instead of
// comparing just the common part.
double largestDifference(const std::vector<float>& a, const std::vector<float>& b)
{
    double largest = a.size() == b.size() ? 0.0 : INFINITY;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        largest = std::max(largest, static_cast<double>(std::abs(a[i] - b[i])));
    return largest;
}

TEST_F(ObjectDetectorTest, LearnsToFindObviousHoles)
{
    ASSERT_TRUE(trained);
    const auto& validation = trained->validationMetrics();
    EXPECT_EQ(validation.pictureCount, 3);
    // Three pictures with at least three holes each.
    EXPECT_GE(validation.boxCount, 9);
    EXPECT_GE(validation.averagePrecision50, 0.8) << validation.description().toStdString();
    EXPECT_GE(trained->trainingMetrics().averagePrecision50, 0.8);
    // The second figure also averages over stricter overlaps and so cannot be higher; being
    // strictly lower shows that the two are measured separately.
    EXPECT_GT(validation.averagePrecision50, validation.averagePrecision50to95);
    EXPECT_EQ(trained->classLabel(), QStringLiteral("bullet_hole"));

    // A picture it has never seen, wider than the tiles it is read in (its holes gather
    // around the seam in the middle): most holes are found where they are, and the seam
    // neither loses nor doubles them.
    bench::SyntheticTargetOptions options;
    options.size = {1400, 520};
    options.holes = 8;
    options.seed = 99;
    const auto picture = bench::renderSyntheticTarget(options);
    const auto found = trained->detect(picture.image);
    int hits = 0;
    for (const auto& box : picture.boxes)
        for (const auto& detection : found)
            if (learning::intersectionOverUnion(box, detection.box) >= 0.5) {
                ++hits;
                break;
            }
    EXPECT_GE(hits, 6);
    // hits cannot show a hole found twice, so the number of detections is bounded too: at most 10
    // for 8 holes.
    EXPECT_LE(found.size(), picture.boxes.size() + 2);

    // Checkpoints and progress reports land in the session folder.
    const QDir session(folder->filePath(QStringLiteral("Session")));
    // The shared training ran 60 iterations, so it passed iteration 50.
    EXPECT_TRUE(session.exists(QStringLiteral("checkpoint-000050.pt")));
    EXPECT_TRUE(session.exists(QStringLiteral("progress.jsonl")));
}

TEST_F(ObjectDetectorTest, SameSeedGivesTheSameNetwork)
{
    // The temporary pointer from startJob lives until the end of the statement, so the job
    // outlasts the wait. The runs follow each other in separate session folders.
    auto first = await(*startJob(6, 4, QStringLiteral("SessionA")));
    auto second = await(*startJob(6, 4, QStringLiteral("SessionB")));
    ASSERT_TRUE(first.model && second.model);
    const auto& a = first.model->network().layers;
    const auto& b = second.model->network().layers;
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Exact equality on purpose: a single differing bit in any weight would mean that the run
        // depends on more than its settings.
        EXPECT_EQ(a[i].convolution.weights, b[i].convolution.weights) << "layer " << i;
        EXPECT_EQ(a[i].convolution.bias, b[i].convolution.bias) << "layer " << i;
    }
}

// A trained detector written as a starting network reads back as written and starts the next
// training whole (its first step moves the output layer only slightly), while a damaged file
// means training from scratch with a note saying so.
TEST_F(ObjectDetectorTest, AStoredDetectorStartsTheNextTrainingWhole)
{
    const auto first = trainKeepingWeights(trainFolder(), folder->filePath(QStringLiteral("SessionStored")));
    ASSERT_FALSE(first.storedWeights.empty());
    ASSERT_FALSE(first.network.layers.empty());
    const QString path = folder->filePath(QStringLiteral("start.bin"));
    learning::engine::writeWeightFile(path, first.storedWeights, QStringLiteral("test"));
    const auto read = learning::engine::readWeightFile(path);
    ASSERT_EQ(read.size(), first.storedWeights.size());
    for (const auto& [name, tensor] : first.storedWeights) {
        SCOPED_TRACE(name);
        // Checked first because at() throws for a name that is not there.
        ASSERT_TRUE(read.count(name));
        EXPECT_EQ(read.at(name).shape, tensor.shape);
        EXPECT_EQ(read.at(name).values, tensor.values);
    }

    // The first layer (the backbone's stem) and the last (the head's output) both carry over.
    const auto& layers = first.network.layers;
    // Measures how far a layer of the given model is from the same layer of the first training.
    auto moved = [&](const ObjectDetector& model, std::size_t layer) {
        return largestDifference(layers[layer].convolution.weights, model.network().layers[layer].convolution.weights);
    };
    const auto resumed = await(*startJobFrom(path, QStringLiteral("SessionResumed")));
    ASSERT_TRUE(resumed.model);
    EXPECT_TRUE(resumed.model->notes().filter(QStringLiteral("scratch")).isEmpty());
    // A single step from the stored weights moves them by less than 0.01, whereas the training
    // from scratch below has to differ by more than 0.1, so the two cases cannot be confused.
    EXPECT_LT(moved(*resumed.model, 0), 1e-2);
    EXPECT_LT(moved(*resumed.model, layers.size() - 1), 1e-2);

    QFile damaged(folder->filePath(QStringLiteral("damaged.bin")));
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && damaged.open(QIODevice::WriteOnly));
    // Half the bytes leave an intact beginning, so the damage shows only as missing data.
    damaged.write(whole.read(whole.size() / 2));
    // Closing flushes the data, so the training reads the whole shortened file.
    damaged.close();
    const auto fresh = await(*startJobFrom(damaged.fileName(), QStringLiteral("SessionFresh")));
    ASSERT_TRUE(fresh.model);
    EXPECT_EQ(fresh.model->notes().filter(QStringLiteral("Training from scratch")).size(), 1);
    EXPECT_GT(moved(*fresh.model, 0), 0.1);
}

TEST_F(ObjectDetectorTest, CancelEndsTheJobWithACancellation)
{
    // Far more iterations than could finish before the cancel in the next line.
    auto job = startJob(100000, 4, QStringLiteral("SessionCancelled"));
    job->cancel();
    const auto outcome = await(*job);
    EXPECT_FALSE(outcome.model);
    ASSERT_TRUE(outcome.error);
    try {
        // An exception of another type is not caught here and fails the test.
        std::rethrow_exception(outcome.error);
    } catch (const TrainingError& error) {
        EXPECT_EQ(error.kind(), TrainingError::Kind::cancelled);
    }
}

// Each case has a single bad value, and the previous one is reset before the next is set, so each
// throw has one possible cause. The errors come from train itself, before any job is handed out.
TEST_F(ObjectDetectorTest, UnusableParametersAreRefusedAtOnce)
{
    ObjectDetector::ModelParameters parameters;
    parameters.batchSize = 0;
    const learning::TrainingSessionParameters session{folder->filePath(QStringLiteral("SessionRefused")), 10, 50, 10};
    const auto data = ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(trainFolder());
    EXPECT_THROW((void)ObjectDetector::train(data, {}, parameters, session), TrainingError);
    parameters.batchSize.reset();
    // The other tests use 1 and 2, which are accepted.
    parameters.readingScale = 3;
    EXPECT_THROW((void)ObjectDetector::train(data, {}, parameters, session), TrainingError);
    parameters.readingScale.reset();
    parameters.validation = ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(folder->filePath("none"));
    EXPECT_THROW((void)ObjectDetector::train(data, {}, parameters, session), TrainingError);
}

// The written model's network, run literally by the reference evaluator on a generated picture of
// the given size read at that size, gives the raw outputs of the product's own inference.
void expectWrittenNetworkAgrees(const ObjectDetector& detector, const learning::coreml::Model& model, QSize size)
{
    SCOPED_TRACE(size.width());
    bench::SyntheticTargetOptions options;
    options.size = size;
    options.seed = 5;
    const auto picture = bench::renderSyntheticTarget(options).image;
    const auto expected = detector.evaluateTile(picture);
    // The network is the pipeline's first model; the suppression that follows it is left out, so
    // raw cell outputs are compared.
    const auto outputs = learning::engine::evaluateNeuralNetwork(model.pipeline().models(0), picture);
    const auto& confidence = outputs.at(learning::coreml::rawConfidenceName);
    const auto& coordinates = outputs.at(learning::coreml::rawCoordinatesName);
    const int stride = detector.network().gridStride();
    // Divides rounding up, so a partly covered cell at the edge counts. 2000 x 1500 at stride 4
    // gives 500 * 375 = 187500 cells.
    const auto cells =
        static_cast<std::size_t>((size.width() + stride - 1) / stride * ((size.height() + stride - 1) / stride));
    // The sizes must agree before the loops below index both lists with one counter. A failed
    // ASSERT leaves this helper, not the calling test.
    ASSERT_EQ(expected.confidence.size(), cells);
    ASSERT_EQ(confidence.size(), expected.confidence.size());
    ASSERT_EQ(coordinates.size(), expected.coordinates.size());
    // Keeps the largest error, so a disagreement gives one message instead of one per cell.
    double confidenceError = 0, coordinateError = 0;
    for (std::size_t i = 0; i < confidence.size(); ++i)
        confidenceError = std::max(confidenceError, std::abs(confidence[i] - expected.confidence[i]));
    for (std::size_t i = 0; i < coordinates.size(); ++i)
        coordinateError = std::max(coordinateError, std::abs(coordinates[i] - expected.coordinates[i]));
    EXPECT_LT(confidenceError, 1e-4);
    EXPECT_LT(coordinateError, 1e-4);
}

// The written network computes what the trained one computes, cell by cell, and the
// pipeline hands its outputs to the suppression model under the public names.
TEST_F(ObjectDetectorTest, WrittenModelAgreesWithTheTrainedOne)
{
    ASSERT_TRUE(trained);
    const QString path = folder->filePath(QStringLiteral("Detector.mlmodel"));
    learning::ModelMetadata metadata{QStringLiteral("Author"),
                                     QStringLiteral("Short"),
                                     QStringLiteral("Licence"),
                                     QStringLiteral("1.0"),
                                     {{QStringLiteral("scorvane.training.images"), "9"}}};
    trained->write(path, metadata);
    const auto model = learning::coreml::readModelFile(path);

    ASSERT_TRUE(model.has_pipeline());
    ASSERT_EQ(model.pipeline().models_size(), 2);
    EXPECT_EQ(model.description().metadata().author(), "Author");
    EXPECT_EQ(model.description().metadata().userdefined().at("scorvane.training.images"), "9");
    const auto& suppression = model.pipeline().models(1).nonmaximumsuppression();
    // The suppression model has to carry the detector's own label and thresholds, since it turns
    // the raw cells into final boxes.
    EXPECT_EQ(suppression.stringclasslabels().vector(0), "bullet_hole");
    EXPECT_DOUBLE_EQ(suppression.confidencethreshold(), trained->thresholds().confidence);
    EXPECT_DOUBLE_EQ(suppression.iouthreshold(), trained->thresholds().iou);

    // The default-size tile and a whole photograph-sized picture read at its own size.
    ASSERT_EQ(trained->network().gridStride(), 4);
    for (const QSize size : {QSize(ObjectDetector::tileSide, ObjectDetector::tileSide), QSize(2000, 1500)})
        expectWrittenNetworkAgrees(*trained, model, size);
    // The holes of the picture are among the cells the network is sure about.
    bench::SyntheticTargetOptions options;
    options.seed = 5;
    const auto tile = trained->evaluateTile(bench::renderSyntheticTarget(options).image);
    // Agreement alone would also hold for a network that finds nothing, so at least one cell has
    // to be above the threshold.
    EXPECT_GT(*std::max_element(tile.confidence.begin(), tile.confidence.end()), trained->thresholds().confidence);
    const auto& input = model.description().input(0).type().imagetype();
    EXPECT_EQ(input.imagesizerange().widthrange().upperbound(), ObjectDetector::maximumSide);
}

// A detector for small holes reads pictures at twice their size on a grid of half the stride,
// and its written model still computes what the product does, on pictures of any shape.
TEST_F(ObjectDetectorTest, DoubledReadingIsWrittenFaithfully)
{
    // Four iterations are enough here, as agreement between the two computations matters and not
    // how well the detector finds holes.
    auto outcome = await(*startJob(4, 2, QStringLiteral("Doubled"), 2));
    ASSERT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.model);
    const auto& detector = *outcome.model;
    // The stride is counted in pixels of the original picture: 4 in the doubled picture is 2 in
    // the original, so 600 x 450 gives 300 * 225 cells.
    EXPECT_EQ(detector.network().gridStride(), 2);
    EXPECT_TRUE(detector.notes().contains(QStringLiteral("The detector reads pictures at twice their size.")))
        << detector.notes().join(u'\n').toStdString();
    const QString path = folder->filePath(QStringLiteral("Doubled.mlmodel"));
    detector.write(path, {});
    const auto model = learning::coreml::readModelFile(path);
    for (const QSize size : {QSize(ObjectDetector::tileSide, ObjectDetector::tileSide), QSize(600, 450)})
        expectWrittenNetworkAgrees(detector, model, size);
}

} // namespace
