#include "createml/ConfirmerPipeline.h"
#include "createml/CreateMLJobHandle.h"
#include "createml/DetectorPipeline.h"
#include "demo/DemoDataset.h"
#include "learning/coreml/ModelFile.h"
#include "platform/Paths.h"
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
    testing::TemporaryHome home;
    demo::DemoRoots roots = demo::demoDatasetRoots(home.path());

    void SetUp() override
    {
        demo::DemoOptions options;
        options.days = 2;
        options.perDay = 6;
        options.allHolesPerDay = 2;
        options.targetModels = {QStringLiteral("Fox"), QStringLiteral("B9")};
        options.minSize = QSize(800, 600);
        options.maxSize = QSize(1024, 768);
        options.threads = 2;
        QString error;
        ASSERT_TRUE(demo::generateDemoDatasets(options, roots, &error).has_value()) << error.toStdString();
    }

    CreateMLRunInputs inputs(qint64 iterations) const
    {
        CreateMLRunInputs run;
        run.options.newImpactRoot = roots.newImpact;
        run.options.allHolesRoot = roots.allHoles;
        run.selectedTarget = QStringLiteral("All Target Models");
        run.allTargetsLabel = QStringLiteral("All Target Models");
        run.iterations = iterations;
        run.handle = std::make_shared<CreateMLJobHandle>();
        return run;
    }

    QString modelFolder() const { return QDir(paths::companionDataFolder()).filePath(QStringLiteral("AIModel")); }

    // The "scorvane.training." entries stored in a written model file.
    static QMap<QString, QString> trainingEntries(const QString& path)
    {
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
    ASSERT_EQ(run.ending, Ending::succeeded) << run.details.toStdString();
    EXPECT_EQ(run.stages, (QStringList{QStringLiteral("Building before/after pictures"),
                                       QStringLiteral("Training with Apple Create ML"),
                                       QStringLiteral("Saving and installing the Core ML model")}));
    EXPECT_TRUE(run.status.startsWith(QStringLiteral("Shot confirmer trained and installed (validation accuracy ")));
    EXPECT_EQ(run.log.filter(QRegularExpression(QStringLiteral("^Validation: [0-9]+\\.[0-9]%$"))).size(), 1);
    EXPECT_EQ(run.exportNames, QStringList{QStringLiteral("BulletHoleConfirmer.mlmodel")});

    const QString installed = QDir(modelFolder()).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
    EXPECT_EQ(run.installedPath, installed);
    EXPECT_TRUE(QFileInfo::exists(installed));
    QFile record(QDir(modelFolder()).filePath(QStringLiteral("ActiveModel.json")));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(record.readAll()).object().contains(QStringLiteral("fileName")));

    const QMap<QString, QString> entries = trainingEntries(installed);
    EXPECT_GT(entries.value(QStringLiteral("scorvane.training.images")).toInt(), 0);
    EXPECT_EQ(entries.value(QStringLiteral("scorvane.training.choice")),
              QStringLiteral(R"({"allData":true,"chosen":[],"startedEmpty":false})"));
    EXPECT_TRUE(entries.contains(QStringLiteral("scorvane.training.targets")));
}

TEST_F(PipelineTest, DetectorRunInstallsAModelWithItsTrainingData)
{
    testing::RecordingRunReporter reporter;
    runDetectorTraining(reporter, inputs(4));
    const auto run = reporter.record();
    ASSERT_EQ(run.ending, Ending::succeeded) << run.details.toStdString();
    EXPECT_EQ(run.stages.first(), QStringLiteral("Preparing train/validation split"));
    EXPECT_EQ(run.stages.last(), QStringLiteral("Saving and installing the Core ML model"));
    EXPECT_EQ(run.log.filter(QStringLiteral("Training: ")).size(), 1);
    EXPECT_EQ(run.exportNames, QStringList{QStringLiteral("BulletHoleDetector.mlmodel")});
    const QString installed = QDir(modelFolder()).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
    EXPECT_EQ(run.installedPath, installed);
    EXPECT_EQ(trainingEntries(installed).value(QStringLiteral("scorvane.training.malformed")), QStringLiteral("0"));
    // The export copy for phones and tablets.
    EXPECT_TRUE(QFileInfo::exists(QDir(paths::applicationSupportFolder())
                                      .filePath(QStringLiteral("Scorvane/AIModel/BulletHoleDetector.mlmodel"))));
}

TEST_F(PipelineTest, CancelDuringPreparationEndsCancelledWithoutInstalling)
{
    testing::RecordingRunReporter reporter;
    const CreateMLRunInputs run = inputs(10);
    run.handle->cancel();
    runConfirmerTraining(reporter, run);
    const auto record = reporter.record();
    EXPECT_EQ(record.ending, Ending::cancelled);
    EXPECT_EQ(record.status, QStringLiteral("Training cancelled."));
    EXPECT_EQ(record.details, QStringLiteral("No new model was installed."));
    EXPECT_FALSE(QFileInfo::exists(QDir(modelFolder()).filePath(QStringLiteral("BulletHoleDetector.mlmodel"))));
}

TEST_F(PipelineTest, TooFewExamplesFailWithTheDatasetMessage)
{
    testing::RecordingRunReporter reporter;
    CreateMLRunInputs run = inputs(10);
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
    const std::pair<qint64, qint64> detector[] = {{100, 50}, {499, 50}, {500, 50}, {2000, 200}, {20000, 2000}};
    for (const auto& [iterations, interval] : detector)
        EXPECT_EQ(detectorCheckpointInterval(iterations), interval) << iterations;
    const std::pair<qint64, qint64> confirmer[] = {{10, 10}, {40, 10}, {50, 10}, {500, 100}};
    for (const auto& [iterations, interval] : confirmer)
        EXPECT_EQ(confirmerCheckpointInterval(iterations), interval) << iterations;
    EXPECT_EQ(accuracyText(0.034, 0), QStringLiteral("97%"));
    EXPECT_EQ(accuracyText(0.034, 1), QStringLiteral("96.6%"));
    EXPECT_EQ(accuracyText(0.0, 0), QStringLiteral("100%"));
}

} // namespace
} // namespace scorvane
