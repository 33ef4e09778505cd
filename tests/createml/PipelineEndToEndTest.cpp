/*
 * Runs the two training pipelines, shot confirmer and detector, from start to end on a generated
 * dataset and checks what they leave behind. The fixture builds the dataset in a temporary home,
 * inputs() describes a run over it, and a recording reporter collects the stages, log lines, loss
 * curve and ending. After a successful run the tests read the installed model file back and
 * measure the trained model again, so that logged, stored and recomputed figures must agree. Runs
 * that are cancelled, stopped or short of examples must end with their own message, and the last
 * test checks the interval and accuracy helpers alone.
 */
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "demo/DemoDataset.h"
#include "learning/coreml/ModelFile.h"
#include "platform/Paths.h"
#include "results/ResultsFiles.h"
#include "results/ValidationEvaluation.h"
#include "run/CreateMLJobHandle.h"
#include "support/RecordingRunReporter.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <thread>

namespace scorvane {
namespace {

using Ending = testing::RecordingRunReporter::Ending;

// A small generated dataset in a sandbox home, and the inputs of a run over it.
class PipelineTest : public ::testing::Test {
protected:
    // Has to stay above roots: members are initialized in the order they are declared, and the
    // roots are worked out from this home's path.
    testing::TemporaryHome home;
    demo::DemoRoots roots = demo::demoDatasetRoots(home.path());

    void SetUp() override
    {
        demo::DemoOptions options;
        // The amounts keep the run short, yet the pictures must stay above the trainer's minimum
        // of 10 images with 5 positive samples, or the training tests would end as failed.
        options.days = 2;
        options.perDay = 6;
        options.allHolesPerDay = 2;
        options.targetModels = {QStringLiteral("Fox"), QStringLiteral("B9")};
        options.minSize = QSize(800, 600);
        options.maxSize = QSize(1024, 768);
        options.threads = 2;
        QString error;
        // A fatal failure in SetUp keeps the test body from running, so no pipeline starts on a
        // half-built dataset.
        ASSERT_TRUE(demo::generateDemoDatasets(options, roots, &error).has_value()) << error.toStdString();
    }

    CreateMLRunInputs inputs(qint64 iterations) const
    {
        CreateMLRunInputs run;
        run.options.newImpactRoot = roots.newImpact;
        run.options.allHolesRoot = roots.allHoles;
        // Equal to allTargetsLabel below, which makes the run use the pictures of both models. A
        // test that wants one model overwrites this field.
        run.selectedTarget = QStringLiteral("All Target Models");
        run.allTargetsLabel = QStringLiteral("All Target Models");
        run.iterations = iterations;
        // Each call makes a new handle, so a cancel in one run cannot leak into the next.
        run.handle = std::make_shared<CreateMLJobHandle>();
        return run;
    }

    // Measures the run's trained model on its validation pictures, as the window does after a run.
    static std::shared_ptr<const results::ValidationResults> evaluate(const testing::RecordingRunReporter::Record& run)
    {
        // The count is checked without stopping, as a fatal assertion cannot be used in a function
        // that returns a value. The null return below lets the caller's ASSERT_TRUE end the test.
        EXPECT_EQ(run.trainedModels.size(), 1u) << "the trained model is handed on once";
        if (run.trainedModels.empty())
            return nullptr;
        const std::atomic<bool> cancelled{false};
        // Keeps the latest progress count. Above 0 at the end means that pictures were really
        // measured and the result is not an empty one.
        std::int64_t checked = 0;
        auto made = results::evaluateTrainedModel(run.trainedModels.front(), {}, cancelled,
                                                  [&](std::int64_t done, std::int64_t) { checked = done; });
        EXPECT_GT(checked, 0);
        return made;
    }

    QString modelFolder() const { return QDir(paths::companionDataFolder()).filePath(QStringLiteral("AIModel")); }

    // The "scorvane.training." entries stored in a written model file.
    static QMap<QString, QString> trainingEntries(const QString& path)
    {
        // Reading the file with the model reader also proves that the installed file can be
        // parsed, not just that it exists.
        const learning::coreml::Model model = learning::coreml::readModelFile(path);
        QMap<QString, QString> entries;
        for (const auto& [key, value] : model.description().metadata().userdefined())
            entries.insert(QString::fromStdString(key), QString::fromStdString(value));
        return entries;
    }
};

TEST_F(PipelineTest, ShotConfirmerRunInstallsAModelWithItsTrainingData)
{
    testing::RecordingRunReporter reporter;
    runConfirmerTraining(reporter, inputs(20));
    const auto run = reporter.record();
    // Fatal, because the checks below have meaning only after a successful run. The details are
    // printed to show why a run failed.
    ASSERT_EQ(run.ending, Ending::succeeded) << run.details.toStdString();
    EXPECT_EQ(run.stages, (QStringList{QStringLiteral("Building before/after pictures"),
                                       QStringLiteral("Training with Apple Create ML"),
                                       QStringLiteral("Saving and installing the Core ML model")}));
    EXPECT_TRUE(run.status.startsWith(QStringLiteral("Shot confirmer trained and installed (validation accuracy ")));
    EXPECT_EQ(run.log.filter(QRegularExpression(QStringLiteral("^Validation: [0-9]+\\.[0-9]%$"))).size(), 1);
    EXPECT_EQ(run.exportNames, QStringList{QStringLiteral("BulletHoleConfirmer.mlmodel")});

    // The export is named BulletHoleConfirmer, but the installed file carries the detector's name,
    // the same one that a detector run installs.
    const QString installed = QDir(modelFolder()).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
    EXPECT_EQ(run.installedPath, installed);
    EXPECT_TRUE(QFileInfo::exists(installed));
    QFile record(QDir(modelFolder()).filePath(QStringLiteral("ActiveModel.json")));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(record.readAll()).object().contains(QStringLiteral("fileName")));

    const QMap<QString, QString> entries = trainingEntries(installed);
    EXPECT_GT(entries.value(QStringLiteral("scorvane.training.images")).toInt(), 0);
    // The whole target selection of inputs() comes back as allData with an empty chosen list. The
    // text is compared exactly, so key order and spacing count too.
    EXPECT_EQ(entries.value(QStringLiteral("scorvane.training.choice")),
              QStringLiteral(R"({"allData":true,"chosen":[],"startedEmpty":false})"));
    EXPECT_TRUE(entries.contains(QStringLiteral("scorvane.training.targets")));

    // The loss of every report interval (5 iterations) reaches the curve.
    std::vector<std::int64_t> reported;
    // Curve points may lack a loss; only those that have one are compared with the report
    // interval.
    for (const auto& point : run.curve)
        if (point.loss)
            reported.push_back(point.iteration);
    EXPECT_EQ(reported, (std::vector<std::int64_t>{5, 10, 15, 20}));
    // The results view's accuracy is the logged validation accuracy.
    const auto made = evaluate(run);
    // Tests the pointer first, since evaluate() gives null when no model was handed on.
    ASSERT_TRUE(made && made->confirmer());
    // The rates depend on the threshold, so the comparison holds only at the one stored with the
    // model.
    const results::ConfirmerRates rates = made->confirmer()->ratesAt(results::ConfirmerValidation::storedThreshold);
    EXPECT_NEAR(rates.accuracy, 1.0 - made->confirmer()->loggedClassificationError(), 1e-12);
    // accuracyText takes an error, not an accuracy, hence the subtraction: an accuracy of 0.966
    // goes in as 0.034 and comes out as 96.6%.
    EXPECT_TRUE(run.log.contains(QStringLiteral("Validation: ") + accuracyText(1.0 - rates.accuracy, 1)));
}

TEST_F(PipelineTest, DetectorRunInstallsAModelWithItsTrainingData)
{
    testing::RecordingRunReporter reporter;
    runDetectorTraining(reporter, inputs(10));
    const auto run = reporter.record();
    ASSERT_EQ(run.ending, Ending::succeeded) << run.details.toStdString();
    // Only the first and last stages are fixed here, which leaves the stages between them free to
    // change.
    EXPECT_EQ(run.stages.first(), QStringLiteral("Preparing train/validation split"));
    EXPECT_EQ(run.stages.last(), QStringLiteral("Saving and installing the Core ML model"));
    EXPECT_EQ(run.log.filter(QStringLiteral("Training: ")).size(), 1);
    // New-impact and all-holes pictures are mixed, so both lines also give the all-holes figure.
    EXPECT_EQ(run.log
                  .filter(QRegularExpression(QStringLiteral("^(Training|Validation): AP@0\\.5 .*; all-holes "
                                                            "pictures alone: AP@0\\.5 ")))
                  .size(),
              2);
    EXPECT_EQ(run.exportNames, QStringList{QStringLiteral("BulletHoleDetector.mlmodel")});
    const QString installed = QDir(modelFolder()).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
    EXPECT_EQ(run.installedPath, installed);
    // The count is stored as text, and 0 shows that the generated labels were all accepted.
    EXPECT_EQ(trainingEntries(installed).value(QStringLiteral("scorvane.training.malformed")), QStringLiteral("0"));
    // The export copy for phones and tablets.
    EXPECT_TRUE(QFileInfo::exists(QDir(paths::applicationSupportFolder())
                                      .filePath(QStringLiteral("Scorvane/AIModel/BulletHoleDetector.mlmodel"))));

    ASSERT_EQ(run.curve.size(), 1u) << "one loss report, at iteration 10";
    EXPECT_EQ(run.curve.front().iteration, 10);
    // Measured again from the model's boxes, the validation figures are the logged ones, and so are
    // those of results.json.
    const auto made = evaluate(run);
    ASSERT_TRUE(made && made->detector());
    const learning::DetectorMetrics logged = made->detector()->loggedMetrics();
    const learning::DetectorMetrics measured = made->detector()->measuredMetrics();
    EXPECT_EQ(run.log.filter(QStringLiteral("Validation: ") + logged.description()).size(), 1);
    EXPECT_EQ(measured.pictureCount, logged.pictureCount);
    EXPECT_EQ(measured.boxCount, logged.boxCount);
    // Counts must match exactly, but the precisions are computed a second time, so they get a
    // small tolerance for rounding.
    EXPECT_NEAR(measured.averagePrecision50, logged.averagePrecision50, 1e-9);
    EXPECT_NEAR(measured.averagePrecision50to95, logged.averagePrecision50to95, 1e-9);
    const QJsonObject json = results::resultsJson(*made);
    EXPECT_EQ(json.value(QStringLiteral("holes")).toInteger(), logged.boxCount);
    // No wide tolerance here: the file carries the logged figure, not the one measured again.
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("averagePrecision50")).toDouble(), logged.averagePrecision50);
}

// Cancel lets the preparation finish and stops the training; a stop request (the process is
// quitting) ends the preparation itself. Neither installs anything.
TEST_F(PipelineTest, CancelOrStopDuringPreparationEndsCancelledWithoutInstalling)
{
    // Two requests by two pipelines give four runs. They share one home, so a model installed by
    // an earlier run would also fail the later folder checks.
    const std::pair<const char*, void (CreateMLJobHandle::*)()> requests[] = {
        {"cancel", &CreateMLJobHandle::cancel}, {"stop", &CreateMLJobHandle::requestStop}};
    for (const auto& [name, request] : requests) {
        SCOPED_TRACE(name);
        for (const CreateMLPipeline& pipeline :
             {CreateMLPipeline(runConfirmerTraining), CreateMLPipeline(runDetectorTraining)}) {
            testing::RecordingRunReporter reporter;
            // The request is made on the handle before the pipeline is called, so it is already
            // pending when the preparation begins.
            const CreateMLRunInputs run = inputs(10);
            ((*run.handle).*request)();
            pipeline(reporter, run);
            const auto record = reporter.record();
            EXPECT_EQ(record.ending, Ending::cancelled);
            EXPECT_EQ(record.status, QStringLiteral("Training cancelled."));
            EXPECT_EQ(record.details, QStringLiteral("No new model was installed."));
            // This also holds when the folder was not created at all.
            EXPECT_TRUE(QDir(modelFolder()).isEmpty());
        }
    }
}

TEST_F(PipelineTest, TooFewExamplesFailWithTheDatasetMessage)
{
    testing::RecordingRunReporter reporter;
    CreateMLRunInputs run = inputs(10);
    // The generated dataset holds only Fox and B9, so this choice leaves nothing to train on
    // although the dataset itself is large enough.
    run.selectedTarget = QStringLiteral("Deer"); // no samples of this model
    runDetectorTraining(reporter, run);
    const auto record = reporter.record();
    EXPECT_EQ(record.ending, Ending::failed);
    EXPECT_EQ(record.status, QStringLiteral("Training failed."));
    EXPECT_EQ(record.details, QStringLiteral("The selected target model does not yet have enough examples. Collect at "
                                             "least 10 images including at least 5 positive bullet-hole samples."));
}

TEST(PipelineIntervalsTest, CheckpointIntervalsFollowTheIterations)
{
    // The pairs fit a tenth of the iterations but at least 50: 499 gives 49 and is raised to 50,
    // 500 gives exactly 50, and 2000 gives 200.
    const std::pair<qint64, qint64> detector[] = {{100, 50}, {499, 50}, {500, 50}, {2000, 200}, {20000, 2000}};
    for (const auto& [iterations, interval] : detector)
        EXPECT_EQ(detectorCheckpointInterval(iterations), interval) << iterations;
    // Here a fifth with a floor of 10 fits: 40 gives 8 and is raised to 10, 50 gives exactly 10,
    // and 500 gives 100.
    const std::pair<qint64, qint64> confirmer[] = {{10, 10}, {40, 10}, {50, 10}, {500, 100}};
    for (const auto& [iterations, interval] : confirmer)
        EXPECT_EQ(confirmerCheckpointInterval(iterations), interval) << iterations;
    // The second argument is the number of decimals: an error of 0.034 leaves 96.6%, which rounds
    // to 97% without decimals.
    EXPECT_EQ(accuracyText(0.034, 0), QStringLiteral("97%"));
    EXPECT_EQ(accuracyText(0.034, 1), QStringLiteral("96.6%"));
    EXPECT_EQ(accuracyText(0.0, 0), QStringLiteral("100%"));
}

} // namespace
} // namespace scorvane
