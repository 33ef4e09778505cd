/*
 * Trains the picture classifier on small synthetic datasets and checks the outcome, the files it
 * leaves and the errors it raises. The fixture writes a training and a validation folder once, and
 * the tests share them, each using a session folder with its own name. A test usually calls start
 * to launch a job and await to block until the job completes, then examines the collected Outcome.
 * Written model files are read back and run through a separate reference evaluator, whose
 * probabilities must agree with those of predict. Unusable input is expected to throw from train
 * itself, before there is a job to wait for.
 */
#include "SyntheticBeforeAfter.h"

#include "learning/ImageClassifier.h"
#include "learning/TrainingError.h"
#include "learning/coreml/ClassifierModelBuilder.h"
#include "learning/coreml/ModelFile.h"
#include "support/ReferenceEvaluator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace scorvane;
using learning::ImageClassifier;
using learning::TrainingError;

namespace {

// Values and completions are counted rather than flagged, so a job that delivers twice is noticed.
// A completion without an error leaves the exception pointer null.
struct Outcome {
    std::shared_ptr<const ImageClassifier> model;
    std::exception_ptr error;
    int values = 0;
    int completions = 0;
};

// Subscribes, waits (bounded) for the one completion and returns what arrived.
Outcome await(learning::Job<ImageClassifier>& job, bool cancelAtOnce = false)
{
    // The callbacks hold references to these three locals and may run on another thread, so every
    // access to the outcome goes through the mutex. They are declared ahead of the subscription
    // and therefore outlive it.
    std::mutex mutex;
    std::condition_variable changed;
    Outcome outcome;
    auto subscription = job.subscribe(
        [&](std::shared_ptr<const ImageClassifier> model) {
            std::lock_guard lock(mutex);
            ++outcome.values;
            outcome.model = std::move(model);
        },
        [&](std::exception_ptr error) {
            std::lock_guard lock(mutex);
            // The completion is counted under the same lock that the waiting thread uses to test
            // it, so the wake-up cannot slip in between its test and its sleep.
            ++outcome.completions;
            outcome.error = error;
            changed.notify_all();
        });
    // Cancelling comes after subscribing, so that the subscriber is in place to receive the
    // cancellation.
    if (cancelAtOnce)
        job.cancel();
    std::unique_lock lock(mutex);
    // The predicate also covers a job that completed before the wait began. After 120 seconds the
    // wait gives up and completions is still 0, which the callers' assertions turn into a failure
    // instead of a hang.
    changed.wait_for(lock, std::chrono::seconds(120), [&] { return outcome.completions > 0; });
    return outcome;
}

class ImageClassifierTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, not per test. The folder has to exist before path is called,
    // since path asks it for the file name. The sizes 24 and 12 come back as the picture counts
    // checked in the first test.
    static void SetUpTestSuite()
    {
        folder_ = new QTemporaryDir();
        ASSERT_TRUE(bench::writeSyntheticDataset(path("train"), 24, 11));
        ASSERT_TRUE(bench::writeSyntheticDataset(path("validation"), 12, 12));
    }
    static void TearDownTestSuite()
    {
        // Deleting the object also removes the folder from disk, with all datasets, sessions and
        // models in it.
        delete folder_;
        folder_ = nullptr;
    }

    static QString path(const QString& name) { return folder_->filePath(name); }

    // The iteration limit is given both here and in the session parameters. Going through start
    // keeps the two equal.
    static ImageClassifier::ModelParameters parameters(std::int64_t iterations)
    {
        ImageClassifier::ModelParameters result;
        result.validation = ImageClassifier::DataSource::labeledDirectories(path("validation"));
        result.maxIterations = iterations;
        return result;
    }

    static learning::TrainingSessionParameters session(const QString& name, std::int64_t iterations)
    {
        // Progress is reported every 4 iterations and a checkpoint is written every 5. The file
        // names and the line count expected in the first test follow from these two numbers.
        return {path(name), 4, 5, iterations};
    }

    static std::shared_ptr<learning::Job<ImageClassifier>> start(const QString& sessionName, std::int64_t iterations)
    {
        return ImageClassifier::train(ImageClassifier::DataSource::labeledDirectories(path("train")),
                                      parameters(iterations), session(sessionName, iterations));
    }

    // A pointer, because the folder must be created and removed at the suite's start and end
    // rather than with the program's static objects.
    static inline QTemporaryDir* folder_ = nullptr;
};

TEST_F(ImageClassifierTest, TrainsToAUsefulAccuracyInAFreshSessionWithCheckpoints)
{
    // A folder of an earlier session (it carries the marker) is emptied first.
    const QDir sessionFolder(path("session"));
    ASSERT_TRUE(QDir().mkpath(sessionFolder.path()));
    // session.json is the marker that identifies the folder as an earlier session; stale.txt
    // stands for its leftovers and must be gone after training. The test for unusable input covers
    // the opposite case, a folder without the marker.
    for (const char* name : {"session.json", "stale.txt"}) {
        QFile file(sessionFolder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    auto job = start(QStringLiteral("session"), 20);
    const Outcome outcome = await(*job);
    // One value and one completion without an error is what success looks like. These checks are
    // fatal because the model is dereferenced below.
    ASSERT_EQ(outcome.completions, 1);
    ASSERT_EQ(outcome.values, 1);
    ASSERT_FALSE(outcome.error);
    ASSERT_TRUE(outcome.model);
    EXPECT_DOUBLE_EQ(job->fractionCompleted(), 1.0);

    const auto& model = *outcome.model;
    EXPECT_EQ(model.classLabels(), (std::vector<QString>{QStringLiteral("background"), QStringLiteral("bullet_hole")}));
    EXPECT_EQ(model.trainingMetrics().pictureCount, 24);
    EXPECT_EQ(model.validationMetrics().pictureCount, 12);
    // With 24 training pictures a limit of 0.1 allows two mistakes (2/24 = 0.083), and with 12
    // validation pictures it allows one (1/12 = 0.083).
    EXPECT_LE(model.trainingMetrics().classificationError, 0.1);
    EXPECT_LE(model.validationMetrics().classificationError, 0.1);

    EXPECT_FALSE(sessionFolder.exists(QStringLiteral("stale.txt")));
    const QStringList checkpoints =
        sessionFolder.entryList({QStringLiteral("checkpoint-*.pt")}, QDir::Files, QDir::Name);
    // The iteration number is padded with zeros to six digits, so sorting by name is also sorting
    // by iteration.
    EXPECT_EQ(checkpoints,
              (QStringList{QStringLiteral("checkpoint-000005.pt"), QStringLiteral("checkpoint-000010.pt"),
                           QStringLiteral("checkpoint-000015.pt"), QStringLiteral("checkpoint-000020.pt")}));
    QFile progress(sessionFolder.filePath(QStringLiteral("progress.jsonl")));
    ASSERT_TRUE(progress.open(QIODevice::ReadOnly));
    EXPECT_EQ(progress.readAll().count('\n'), 5); // iterations 4, 8, 12, 16, 20
}

TEST_F(ImageClassifierTest, ACancelledTrainingEndsWithoutAModel)
{
    // With 500 iterations to go, the job is still far from its end when the cancellation arrives
    // right after subscribing.
    auto job = start(QStringLiteral("cancelled"), 500);
    const Outcome outcome = await(*job, /*cancelAtOnce=*/true);
    ASSERT_EQ(outcome.completions, 1);
    EXPECT_EQ(outcome.values, 0);
    // Has to be fatal: rethrowing a null exception pointer is undefined behaviour.
    ASSERT_TRUE(outcome.error);
    try {
        std::rethrow_exception(outcome.error);
    } catch (const TrainingError& error) {
        EXPECT_EQ(error.kind(), TrainingError::Kind::cancelled);
    }
}

TEST_F(ImageClassifierTest, UnusableDataOrParametersThrowAtOnce)
{
    // Builds the bad inputs on disk: a dataset with one class folder, a dataset whose second class
    // folder holds no picture, and a folder with someone else's file in it.
    QDir root(path("unusable"));
    ASSERT_TRUE(root.mkpath(QStringLiteral("single/bullet_hole")));
    ASSERT_TRUE(QFile::copy(QDir(path("train/bullet_hole")).entryInfoList(QDir::Files).first().filePath(),
                            root.filePath(QStringLiteral("single/bullet_hole/a.png"))));
    ASSERT_TRUE(root.mkpath(QStringLiteral("emptyClass/bullet_hole")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("emptyClass/background")));
    ASSERT_TRUE(QFile::copy(root.filePath(QStringLiteral("single/bullet_hole/a.png")),
                            root.filePath(QStringLiteral("emptyClass/bullet_hole/a.png"))));
    // The text file keeps the background folder from being empty, so the check has to look for
    // pictures and not just for entries.
    QFile note(root.filePath(QStringLiteral("emptyClass/background/notes.txt")));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    ASSERT_TRUE(root.mkpath(QStringLiteral("foreignSession")));
    QFile foreign(root.filePath(QStringLiteral("foreignSession/keep.txt")));
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
    foreign.close();

    struct Case {
        const char* name;
        QString training;
        QString validation;
        std::int64_t maxIterations;
        learning::TrainingSessionParameters session;
        TrainingError::Kind kind;
    };
    // A valid session for the cases that test something else, so that each case has one reason to
    // be refused.
    const auto goodSession = session(QStringLiteral("unusableSession"), 10);
    const Case cases[] = {
        {"missing folder", path("nowhere"), path("validation"), 10, goodSession, TrainingError::Kind::invalidData},
        {"a file instead of a folder", root.filePath(QStringLiteral("foreignSession/keep.txt")), path("validation"), 10,
         goodSession, TrainingError::Kind::invalidData},
        {"one class only", root.filePath(QStringLiteral("single")), path("validation"), 10, goodSession,
         TrainingError::Kind::invalidData},
        {"class folder without pictures", root.filePath(QStringLiteral("emptyClass")), path("validation"), 10,
         goodSession, TrainingError::Kind::invalidData},
        {"validation missing", path("train"), path("nowhere"), 10, goodSession, TrainingError::Kind::invalidData},
        {"no iterations", path("train"), path("validation"), 0, goodSession, TrainingError::Kind::invalidParameters},
        {"report interval 0",
         path("train"),
         path("validation"),
         10,
         {goodSession.sessionDirectory, 0, 5, 10},
         TrainingError::Kind::invalidParameters},
        {"foreign session folder",
         path("train"),
         path("validation"),
         10,
         {root.filePath(QStringLiteral("foreignSession")), 5, 5, 10},
         TrainingError::Kind::invalidParameters},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ImageClassifier::ModelParameters modelParameters;
        modelParameters.validation = ImageClassifier::DataSource::labeledDirectories(c.validation);
        modelParameters.maxIterations = c.maxIterations;
        // The exception has to come out of train directly, since nothing here waits for a job. A
        // case that is accepted is recorded without ending the test, so the remaining ones still
        // run.
        try {
            auto job = ImageClassifier::train(ImageClassifier::DataSource::labeledDirectories(c.training),
                                              modelParameters, c.session);
            ADD_FAILURE() << "train accepted unusable input";
        } catch (const TrainingError& error) {
            EXPECT_EQ(error.kind(), c.kind);
            EXPECT_STRNE(error.what(), "");
        }
    }
    // The refusal must come before any clearing of the session folder: a folder without the marker
    // keeps its files.
    EXPECT_TRUE(QFile::exists(root.filePath(QStringLiteral("foreignSession/keep.txt"))));
}

TEST_F(ImageClassifierTest, AWrittenModelComputesWhatTheTrainedModelComputes)
{
    auto job = start(QStringLiteral("written"), 15);
    const Outcome outcome = await(*job);
    ASSERT_TRUE(outcome.model);

    learning::ModelMetadata metadata;
    metadata.author = QStringLiteral("Test author");
    metadata.shortDescription = QStringLiteral("Before/after check");
    metadata.license = QStringLiteral("Test licence");
    metadata.version = QStringLiteral("1.0");
    // The second value has characters outside ASCII, to show that text goes through the file as
    // UTF-8 and comes back unchanged.
    metadata.additional = {{QStringLiteral("scorvane.training.images"), QStringLiteral("36")},
                           {QStringLiteral("scorvane.training.choice"), QStringLiteral("Ünïcode ✓")}};
    const QString file = path("written.mlmodel");
    outcome.model->write(file, metadata);

    const auto model = learning::coreml::readModelFile(file);
    EXPECT_EQ(model.specificationversion(), 1);
    const auto& meta = model.description().metadata();
    EXPECT_EQ(meta.author(), "Test author");
    EXPECT_EQ(meta.shortdescription(), "Before/after check");
    EXPECT_EQ(meta.license(), "Test licence");
    EXPECT_EQ(meta.versionstring(), "1.0");
    // The size is asserted first because at() must not be called for a key that is absent.
    ASSERT_EQ(meta.userdefined().size(), 2u);
    EXPECT_EQ(meta.userdefined().at("scorvane.training.choice"), "Ünïcode ✓");
    EXPECT_EQ(model.description().predictedfeaturename(), "classLabel");
    EXPECT_EQ(model.description().predictedprobabilitiesname(), "classLabelProbs");

    // A trained head saturates on such clean data, which would hide feature mismatches; a
    // head with small weights on every feature keeps the probabilities sensitive to all of them.
    // Every hidden unit stays active (positive bias) and sees every feature.
    const ImageClassifier::Head& trainedHead = outcome.model->head();
    // The hidden weights form one flat list with a weight for each pair of hidden unit and
    // feature, so dividing by the number of units gives the number of features.
    const std::size_t hiddenCount = trainedHead.hiddenBias.size();
    const std::size_t featureCount = trainedHead.hiddenWeights.size() / hiddenCount;
    ImageClassifier::Head sensitiveHead;
    for (std::size_t h = 0; h < hiddenCount; ++h) {
        // For the first unit the weights run 0.02, -0.04, 0.06, -0.02, 0.04, -0.06 and then
        // repeat; each further unit starts one step later. None is zero, so every feature counts,
        // and six in a row cancel out, which keeps the sums small.
        for (std::size_t j = 0; j < featureCount; ++j)
            sensitiveHead.hiddenWeights.push_back(
                static_cast<float>(((j + h) % 2 == 0 ? 0.02 : -0.02) * static_cast<double>((j + h) % 3 + 1)));
        sensitiveHead.hiddenBias.push_back(1.0f);
    }
    // The first class has zero weights and so a constant score of 0.1. The second class's score
    // alone carries the features into the probabilities.
    for (int k = 0; k < 2; ++k) {
        for (std::size_t h = 0; h < hiddenCount; ++h)
            sensitiveHead.weights.push_back(k == 0 ? 0.0f : static_cast<float>(h % 2 == 0 ? 0.1 : -0.05));
        sensitiveHead.bias.push_back(k == 0 ? 0.1f : -0.1f);
    }
    // Guards the hand-built layout: two classes times the number of hidden units has to match the
    // size of the trained head.
    ASSERT_EQ(sensitiveHead.weights.size(), trainedHead.weights.size());
    const ImageClassifier sensitive(outcome.model->classLabels(), sensitiveHead, {}, {});
    const QString sensitiveFile = path("sensitive.mlmodel");
    sensitive.write(sensitiveFile, metadata);
    const auto sensitiveModel = learning::coreml::readModelFile(sensitiveFile);

    // Pictures of both classes, from the training and the validation folders.
    const QStringList folders{QStringLiteral("train/bullet_hole"), QStringLiteral("train/background"),
                              QStringLiteral("validation/bullet_hole"), QStringLiteral("validation/background")};
    for (const QString& folder : folders) {
        // Sorting by name makes the first two pictures of each folder the same ones on every run.
        const auto pictures = QDir(path(folder)).entryInfoList(QDir::Files, QDir::Name);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(pictures[i].filePath().toStdString());
            const QImage picture(pictures[i].filePath());
            const auto trained = outcome.model->predict(picture);
            const auto evaluated = learning::engine::evaluateClassifier(model, picture);
            ASSERT_EQ(evaluated.size(), 2u);
            // The evaluator works from the file alone, so agreement within 1e-4 covers the stored
            // feature steps as well as the head's weights.
            for (const auto& [label, probability] : trained)
                EXPECT_NEAR(evaluated.at(label.toStdString()), probability, 1e-4) << label.toStdString();
            const auto expected = sensitive.predict(picture);
            const auto computed = learning::engine::evaluateClassifier(sensitiveModel, picture);
            for (const auto& [label, probability] : expected) {
                // Proves that this head does not saturate: with two classes, both above 0.02 means
                // that neither exceeds 0.98, so a feature mismatch would still show in the
                // comparison below.
                EXPECT_GT(probability, 0.02);
                EXPECT_NEAR(computed.at(label.toStdString()), probability, 1e-4) << label.toStdString();
            }
        }
    }
}

TEST_F(ImageClassifierTest, FileErrorsCarryTheReason)
{
    auto job = start(QStringLiteral("errors"), 5);
    const Outcome outcome = await(*job);
    ASSERT_TRUE(outcome.model);
    try {
        // The parent folders do not exist, so opening the file for writing fails. The error must
        // be of the file system kind and name the file concerned.
        outcome.model->write(path("no/such/folder/model.mlmodel"), {});
        ADD_FAILURE() << "writing into a missing folder succeeded";
    } catch (const TrainingError& error) {
        EXPECT_EQ(error.kind(), TrainingError::Kind::fileSystem);
        EXPECT_NE(std::string(error.what()).find("model.mlmodel"), std::string::npos) << error.what();
    }

    QFile notAModel(path("notAModel.mlmodel"));
    ASSERT_TRUE(notAModel.open(QIODevice::WriteOnly));
    notAModel.write("this is text, not a model");
    // Closing writes the buffered text to disk. Without it the reader could meet an empty file
    // instead of one with the wrong content.
    notAModel.close();
    EXPECT_THROW(learning::coreml::readModelFile(notAModel.fileName()), TrainingError);
}

} // namespace
