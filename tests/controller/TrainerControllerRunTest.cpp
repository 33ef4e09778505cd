/*
 * Drives TrainerController through whole training runs with the real pipelines replaced by doubles
 * that wait for the test. startTraining checks the dataset and the tools, then hands a pipeline
 * its reporter and inputs; the pipeline reports a stage, blocks until the test releases it, and
 * reports an ending. Those reports take effect while the test processes events, so the tests wait
 * with processEventsUntil and never just sleep. Tests of the bar and the clock skip the pipeline
 * and feed the controller through RunDriver. A blocked pipeline has to be released before its
 * controller is destroyed.
 */
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "rtdetr/KitLocations.h"
#include "run/CreateMLJobHandle.h"
#include "run/RunReporter.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/RunDriver.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace scorvane {
namespace {

// The parent folders come first because QFile does not create them. A failed ASSERT here leaves
// only this helper; the calling test is marked as failed but goes on.
void writeFile(const QString& path, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// preShotPositives is a part of positives, not an addition: {40, 19, 1, 10} gives 60 pictures, and
// 10 of the 40 positives have a pre-shot image.
struct DatasetShape {
    int positives = 0;
    int negatives = 0;
    int malformed = 0;
    int preShotPositives = 0;
};

// Writes a new-impact dataset; the scan never opens the pictures, so they can be empty files.
void writeDataset(const QString& root, const DatasetShape& shape)
{
    // The counter runs on through all three loops, so names never collide: {5, 4, 0, 0} writes s0
    // to s8.
    int n = 0;
    auto add = [&](const QByteArray& label, bool preShot) {
        const QString name = QStringLiteral("Fox/s%1").arg(n++);
        writeFile(root + QStringLiteral("/images/train/") + name + QStringLiteral(".jpg"));
        writeFile(root + QStringLiteral("/labels/train/") + name + QStringLiteral(".txt"), label);
        if (preShot)
            writeFile(root + QStringLiteral("/pre_shot/") + name + QStringLiteral("_pre.png"));
    };
    // The first preShotPositives positives get the extra image; a number above positives has no
    // further effect.
    for (int i = 0; i < shape.positives; ++i)
        add("0 0.5 0.5 0.02 0.02\n", i < shape.preShotPositives);
    // A negative still has a label file, but an empty one.
    for (int i = 0; i < shape.negatives; ++i)
        add("", false);
    // The only difference from a good label is 1.5 where 0.02 stood, a size above 1 in coordinates
    // that are fractions of the picture.
    for (int i = 0; i < shape.malformed; ++i)
        add("0 0.5 0.5 1.5 0.02\n", false);
}

// A pipeline double: records its inputs, then waits until the test lets it end the run.
class ScriptedPipeline {
public:
    enum class Ending { succeed, fail, honourCancel };

    // The returned function keeps a pointer to this object, so the double must outlive any
    // controller that may still be running it.
    CreateMLPipeline pipeline()
    {
        return [this](RunReporter& reporter, const CreateMLRunInputs& inputs) {
            {
                // The count and the inputs change under one lock, so a test that has seen calls()
                // return 1 reads the inputs of that same call. The lock is dropped before
                // reporting, so calls() is not held up by a report.
                std::lock_guard guard(mutex_);
                ++calls_;
                inputs_ = inputs;
            }
            reporter.reportStage(QStringLiteral("Preparing"), 0.03, true);
            std::unique_lock guard(mutex_);
            // The predicate makes an early release count: if ending_ was set before this point,
            // the wait returns at once and no wake-up is lost. ending_ is never cleared, so a
            // double that has been released no longer blocks on later calls.
            released_.wait(guard, [this] { return ending_.has_value(); });
            const Ending ending = *ending_;
            // The ending is copied and the lock given up first, so the reports below run without
            // it and the test thread can still use the accessors.
            guard.unlock();
            switch (ending) {
            case Ending::succeed:
                reporter.reportStage(QStringLiteral("Saving"), 0.96, false);
                reporter.endSucceeded(QStringLiteral("/models/BulletHoleDetector.mlmodel"),
                                      QStringLiteral("Installed."), QStringLiteral("Done."));
                // Read after the ending was reported, this tells whether the controller was still
                // there to take it; it stays false when the controller was closing.
                endingDelivered_ = reporter.isConnected();
                break;
            case Ending::fail:
                reporter.reportStage(QStringLiteral("Training"), 0.4, false);
                reporter.endFailed(QStringLiteral("Training failed."), QStringLiteral("Disk full."));
                break;
            case Ending::honourCancel: {
                // Attaching a job to a handle that was cancelled earlier stops the job at once.
                std::atomic<bool> stopped = false;
                inputs.handle->attach([] { return 0.0; }, [&stopped] { stopped = true; });
                // Both conditions matter: stopped shows that attach ran the stop callback before
                // it returned, and isCancelled that the handle carries the cancel. If either is
                // missing the run ends as failed, which the cancel test notices by its stage and
                // texts.
                if (stopped && inputs.handle->isCancelled())
                    reporter.endCancelled(QStringLiteral("Training cancelled."),
                                          QStringLiteral("No new model was installed."));
                else
                    reporter.endFailed(QStringLiteral("Training failed."), QStringLiteral("not cancelled"));
                break;
            }
            }
        };
    }

    // Can be called before the pipeline has started waiting, as the failed-run test does, because
    // the ending is stored and not just signalled.
    void release(Ending ending)
    {
        {
            std::lock_guard guard(mutex_);
            ending_ = ending;
        }
        released_.notify_all();
    }
    int calls()
    {
        std::lock_guard guard(mutex_);
        return calls_;
    }
    bool endingDelivered() const { return endingDelivered_; }
    CreateMLRunInputs inputs()
    {
        std::lock_guard guard(mutex_);
        return inputs_;
    }

private:
    // Guards ending_, calls_ and inputs_, which the pipeline and the test thread share.
    std::mutex mutex_;
    std::condition_variable released_;
    std::optional<Ending> ending_;
    int calls_ = 0;
    // Atomic because the pipeline writes it after giving up the mutex and the test reads it
    // without a lock.
    std::atomic<bool> endingDelivered_ = false;
    CreateMLRunInputs inputs_;
};

// The order of the members matters. home comes first, so the settings store is opened with the
// temporary home in place, and the doubles come before trainer, so they are destroyed after it.
// Reordering them could leave a running pipeline with a dead double.
class RunTest : public ::testing::Test {
protected:
    testing::TemporaryHome home;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization{*settings, [] { return QStringList{QStringLiteral("en")}; }};
    testing::RecordingDesktopActions desktop;
    ScriptedPipeline detector;
    ScriptedPipeline confirmer;
    std::unique_ptr<TrainerController> trainer;
    std::unique_ptr<QSignalSpy> sounds;

    void SetUp() override
    {
        Localization::setCurrent(&localization);
        trainer = std::make_unique<TrainerController>(*settings, localization, desktop,
                                                      TrainingPipelines{detector.pipeline(), confirmer.pipeline()});
        // The second dataset is switched off and the path matches the folder useDataset writes to,
        // so the DatasetShape of a test alone sets the sample counts.
        trainer->setIncludeAllHolesDataset(false);
        trainer->setDatasetPath(QStringLiteral("~/impact"));
        // Created last, so the spy holds only sounds requested after the set-up.
        sounds = std::make_unique<QSignalSpy>(trainer.get(), &TrainerController::soundRequested);
    }
    void TearDown() override
    {
        // Destroying the controller waits for its pipeline to return, so both doubles are released
        // first; a test that stopped early at an ASSERT would otherwise hang here.
        detector.release(ScriptedPipeline::Ending::fail);
        confirmer.release(ScriptedPipeline::Ending::fail);
        trainer.reset();
        // Cleared only after the controller is gone, and before the localization member itself is
        // destroyed.
        Localization::setCurrent(nullptr);
    }

    void useDataset(const DatasetShape& shape) { writeDataset(home.filePath(QStringLiteral("impact")), shape); }
    // Processes events while it waits, which is what lets the pipeline's ending reach the
    // controller. The result is false if the run is still open when the wait gives up.
    bool waitUntilIdle()
    {
        return testing::processEventsUntil([this] { return !trainer->isTraining(); });
    }
    std::vector<SoundRequest> soundsPlayed() const
    {
        std::vector<SoundRequest> played;
        for (const QList<QVariant>& call : *sounds)
            played.push_back(call.at(0).value<SoundRequest>());
        return played;
    }
};

struct GateCase {
    const char* name;
    TrainerModelKind kind;
    DetectorEngine engine;
    DatasetShape shape;
    bool kitInstalled;
    const char* refusal; // nullptr when the run starts
};

// Combines the run fixture with parameters; WithParamInterface is used because RunTest already
// derives from ::testing::Test.
class GateTest : public RunTest, public ::testing::WithParamInterface<GateCase> {};

const char* const detectorText =
    "At least 10 valid images and 5 positive samples are recommended, with no malformed labels.";
const char* const confirmerText =
    "The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with "
    "no malformed labels. Collect them with AI Training Mode in ScorvaneLive.";
const char* const toolsText =
    "The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB).";

TEST_P(GateTest, RefusesOrStarts)
{
    const GateCase& c = GetParam();
    useDataset(c.shape);
    if (c.kitInstalled) {
        // An installed kit is imitated by empty files: a Python program in the virtual environment
        // and the three scripts.
        const QDir kit(kit::kitFolder());
        writeFile(kit.filePath(QStringLiteral("venv/bin/python")));
        // A newly written file is not executable, so the permission is added to make it look like
        // a program that can be run.
        QFile::setPermissions(kit.filePath(QStringLiteral("venv/bin/python")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        for (const char* script : {"export_dataset.py", "train.py", "export_coreml.py"})
            writeFile(kit.filePath(QString::fromLatin1(script)));
    }
    trainer->setModelKind(c.kind);
    trainer->setDetectorEngine(c.engine);
    trainer->startTraining();
    if (c.refusal) {
        EXPECT_FALSE(trainer->isTraining());
        EXPECT_EQ(trainer->status(), QStringLiteral("Training cannot start yet."));
        EXPECT_EQ(trainer->details(), QString::fromUtf8(c.refusal));
        // Comparing the whole list also proves that the alert is requested exactly once.
        EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::alert});
    } else {
        EXPECT_TRUE(trainer->isTraining());
        // Checked before any events are processed, so a stage reported by the pipeline cannot have
        // replaced this text yet.
        EXPECT_EQ(trainer->status(), QStringLiteral("Preparing the Apple Create ML training workflow…"));
        ScriptedPipeline& started = c.kind == TrainerModelKind::confirmer ? confirmer : detector;
        // Waiting on the double that belongs to the model kind also proves that the right pipeline
        // was picked; a run sent to the other one would time out here.
        EXPECT_TRUE(testing::processEventsUntil([&] { return started.calls() == 1; }));
        started.release(ScriptedPipeline::Ending::succeed);
        EXPECT_TRUE(waitUntilIdle());
    }
}

// A shape lists positives, negatives, malformed and pre-shot positives. The detector is refused at
// 5 + 4 = 9 images and starts at 10, and one bad label among 60 is enough to refuse either model.
// The confirmer starts with just 5 images if all have a pre-shot image, so the limit of 10 does
// not apply to it. Missing RT-DETR tools are named before a lack of images; with the tools
// present, 5 + 3 = 8 images give the dataset text.
INSTANTIATE_TEST_SUITE_P(Cases, GateTest,
                         ::testing::Values(GateCase{"detectorNineImages",
                                                    TrainerModelKind::detector,
                                                    DetectorEngine::createML,
                                                    {5, 4, 0, 0},
                                                    false,
                                                    detectorText},
                                           GateCase{"detectorTenImages",
                                                    TrainerModelKind::detector,
                                                    DetectorEngine::createML,
                                                    {5, 5, 0, 0},
                                                    false,
                                                    nullptr},
                                           GateCase{"detectorOneMalformed",
                                                    TrainerModelKind::detector,
                                                    DetectorEngine::createML,
                                                    {40, 19, 1, 10},
                                                    false,
                                                    detectorText},
                                           GateCase{"confirmerOneMalformed",
                                                    TrainerModelKind::confirmer,
                                                    DetectorEngine::createML,
                                                    {40, 19, 1, 10},
                                                    false,
                                                    confirmerText},
                                           GateCase{"confirmerFourPreShot",
                                                    TrainerModelKind::confirmer,
                                                    DetectorEngine::createML,
                                                    {20, 5, 0, 4},
                                                    false,
                                                    confirmerText},
                                           GateCase{"confirmerFivePreShot",
                                                    TrainerModelKind::confirmer,
                                                    DetectorEngine::createML,
                                                    {5, 0, 0, 5},
                                                    false,
                                                    nullptr},
                                           GateCase{"rtdetrToolsMissingFewImages",
                                                    TrainerModelKind::detector,
                                                    DetectorEngine::rtdetrFloat16,
                                                    {3, 0, 0, 0},
                                                    false,
                                                    toolsText},
                                           GateCase{"rtdetrToolsPresentEightImages",
                                                    TrainerModelKind::detector,
                                                    DetectorEngine::rtdetrFloat32,
                                                    {5, 3, 0, 0},
                                                    true,
                                                    detectorText}),
                         [](const ::testing::TestParamInfo<GateCase>& param) { return std::string(param.param.name); });

// The detector's count is held to 100–20000 and the confirmer's to 10–500, but only in what the
// pipeline receives: 25000 is passed as 20000 while the controller still shows 25000.
TEST_F(RunTest, IterationsAreClampedWhereTheRunStarts)
{
    useDataset({10, 5, 0, 10});
    struct Case {
        TrainerModelKind kind;
        qint64 stored;
        qint64 passed;
    };
    const Case cases[] = {
        {TrainerModelKind::detector, 50, 100},    {TrainerModelKind::detector, 25000, 20000},
        {TrainerModelKind::detector, 2000, 2000}, {TrainerModelKind::confirmer, 3, 10},
        {TrainerModelKind::confirmer, 800, 500},  {TrainerModelKind::confirmer, 50, 50},
    };
    for (const Case& c : cases) {
        // The values are set on the fixture's controller and read by a second one built on the
        // same settings store, so the test also depends on them being stored. Both counts get the
        // same number, and the model kind decides which limits apply.
        trainer->setModelKind(c.kind);
        trainer->setIterations(c.stored);
        trainer->setConfirmerIterations(c.stored);
        // A new double for each case, because a released one would not block again and its call
        // count would go on from the last case. It is declared before the controller so that it
        // outlives it.
        ScriptedPipeline pipeline;
        TrainerController one(*settings, localization, desktop,
                              TrainingPipelines{pipeline.pipeline(), pipeline.pipeline()});
        one.setIncludeAllHolesDataset(false);
        one.setDatasetPath(QStringLiteral("~/impact"));
        one.startTraining();
        ASSERT_TRUE(testing::processEventsUntil([&] { return pipeline.calls() == 1; }));
        EXPECT_EQ(pipeline.inputs().iterations, c.passed);
        EXPECT_EQ(one.iterations(), c.stored);
        EXPECT_EQ(one.confirmerIterations(), c.stored);
        pipeline.release(ScriptedPipeline::Ending::succeed);
        ASSERT_TRUE(testing::processEventsUntil([&] { return !one.isTraining(); }));
    }
}

TEST_F(RunTest, SuccessfulRunEndsCompleteWithTheChime)
{
    useDataset({10, 5, 0, 10});
    trainer->setSelectedTargetModel(QStringLiteral("Fox"));
    trainer->startTraining();
    // No events have been processed yet, so these are the values startTraining sets itself, not
    // ones from the pipeline.
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Starting"));
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.01);
    ASSERT_NE(trainer->activeJob(), nullptr);
    // A second start while the run is going does nothing.
    trainer->startTraining();
    ASSERT_TRUE(testing::processEventsUntil([&] { return trainer->trainingStage() == u"Preparing"; }));
    // Still one call after two starts. The test sets no model kind, so this also shows that the
    // confirmer is the default.
    EXPECT_EQ(confirmer.calls(), 1);
    EXPECT_EQ(confirmer.inputs().selectedTarget, QStringLiteral("Fox"));
    EXPECT_EQ(confirmer.inputs().allTargetsLabel, QStringLiteral("All Target Models"));
    // The pipeline must hold the same handle as the controller, or a cancel made through the
    // controller would not reach the run.
    EXPECT_EQ(confirmer.inputs().handle, trainer->activeJob());

    confirmer.release(ScriptedPipeline::Ending::succeed);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Complete"));
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 1.0);
    EXPECT_EQ(trainer->lastModelPath(), QStringLiteral("/models/BulletHoleDetector.mlmodel"));
    EXPECT_TRUE(trainer->lastTrainingDate().has_value());
    EXPECT_EQ(trainer->status(), QStringLiteral("Installed."));
    EXPECT_EQ(trainer->activeJob(), nullptr);
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::glass});
    EXPECT_EQ(trainer->remainingTimeText(), QStringLiteral("—"));
}

TEST_F(RunTest, FailedRunFreezesTheBarUntilTheNextRun)
{
    useDataset({10, 5, 0, 10});
    trainer->startTraining();
    // Released without waiting for the pipeline to start; the stored ending is picked up whenever
    // it gets there.
    confirmer.release(ScriptedPipeline::Ending::fail);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Stopped"));
    // 0.4 is the last position reported before the failure, so the bar neither drops to zero nor
    // jumps to the end.
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.4);
    EXPECT_EQ(trainer->status(), QStringLiteral("Training failed."));
    EXPECT_EQ(trainer->details(), QStringLiteral("Disk full."));
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::alert});

    testing::RunDriver{*trainer}.beginRun();
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.01);
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Starting"));
    // Closes the run opened through the driver, so that tear-down does not meet an open one.
    testing::RunDriver{*trainer}.finishRun(false);
}

TEST_F(RunTest, CancelBeforeTheJobIsAttachedStopsItWhenItArrives)
{
    useDataset({10, 5, 0, 10});
    const QString statusBefore = trainer->status();
    trainer->cancelTraining(); // no run: nothing happens
    EXPECT_EQ(trainer->status(), statusBefore);

    trainer->startTraining();
    // The double is now before or in its wait and has not attached a job, so the cancel below can
    // only be remembered by the handle.
    ASSERT_TRUE(testing::processEventsUntil([&] { return confirmer.calls() == 1; }));
    trainer->cancelTraining();
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Cancelling…"));
    EXPECT_EQ(trainer->status(), QStringLiteral("Cancelling training…"));
    EXPECT_TRUE(trainer->activeJob()->isCancelled());
    // Cancelling only marks the run; it stays open until the pipeline reports its ending.
    EXPECT_TRUE(trainer->isTraining());

    confirmer.release(ScriptedPipeline::Ending::honourCancel);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Cancelled"));
    EXPECT_EQ(trainer->status(), QStringLiteral("Training cancelled."));
    EXPECT_EQ(trainer->details(), QStringLiteral("No new model was installed."));
    // Unlike success and failure, a cancelled run asks for no sound.
    EXPECT_TRUE(soundsPlayed().empty());
}

// The band maps a fraction f to 0.12 + 0.83 × f, so the bar runs from 0.12 to 0.95 and 0.5 lands
// on 0.535.
TEST_F(RunTest, MeasuredProgressRaisesTheBarAndEstimatesAboveTwoPercent)
{
    testing::RunDriver{*trainer}.beginRun();
    testing::RunDriver{*trainer}.reportStage(QStringLiteral("Training"), 0.12, true);
    testing::RunDriver{*trainer}.applyTrainingProgress(createMLProgressBand, 0.0, 5);
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.12);
    // Even a fraction of zero counts as measured, although the bar has not moved.
    EXPECT_FALSE(trainer->progressIsEstimated());
    EXPECT_FALSE(trainer->estimatedRemainingTime().has_value());

    testing::RunDriver{*trainer}.applyTrainingProgress(createMLProgressBand, 0.02, 5);
    // The limit itself is excluded: exactly 2 % gives no estimate yet.
    EXPECT_FALSE(trainer->estimatedRemainingTime().has_value());
    testing::RunDriver{*trainer}.applyTrainingProgress(createMLProgressBand, 0.5, 100);
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.12 + 0.83 * 0.5);
    ASSERT_TRUE(trainer->estimatedRemainingTime().has_value());
    // Half the work took 100 s, so another 100 s remain, plus 10 s for what follows training.
    EXPECT_DOUBLE_EQ(*trainer->estimatedRemainingTime(), 110.0);

    // Neither a lower fraction nor a lower stage position moves the bar back.
    testing::RunDriver{*trainer}.applyTrainingProgress(createMLProgressBand, 0.1, 120);
    // 0.2 lies below the 0.535 already shown, so the stage name changes but the bar does not.
    testing::RunDriver{*trainer}.reportStage(QStringLiteral("Later"), 0.2, false);
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.12 + 0.83 * 0.5);
    EXPECT_EQ(trainer->trainingStage(), QStringLiteral("Later"));
    // A fraction above 1 is clamped to 1, which gives the end of the band, 0.12 + 0.83 = 0.95.
    testing::RunDriver{*trainer}.applyTrainingProgress(createMLProgressBand, 1.7, 120);
    EXPECT_DOUBLE_EQ(trainer->trainingProgress(), 0.95);
    testing::RunDriver{*trainer}.finishRun(false);
    EXPECT_FALSE(trainer->estimatedRemainingTime().has_value());
}

TEST_F(RunTest, ElapsedClockTicksWhileARunIsOpen)
{
    testing::RunDriver{*trainer}.beginRun();
    ASSERT_TRUE(testing::processEventsUntil([&] { return trainer->elapsedTrainingTime() >= 1.0; }, 5000));
    testing::RunDriver{*trainer}.finishRun(true);
    const double final = trainer->elapsedTrainingTime();
    // The condition is never met, so this just processes events for 1.3 seconds, long enough for a
    // clock that still ticked each second to change the value.
    testing::processEventsUntil([] { return false; }, 1300);
    EXPECT_EQ(trainer->elapsedTrainingTime(), final);
}

TEST_F(RunTest, ClosingTheControllerDuringARunDoesNotWaitForever)
{
    useDataset({10, 5, 0, 10});
    trainer->startTraining();
    ASSERT_TRUE(testing::processEventsUntil([&] { return confirmer.calls() == 1; }));
    // The pipeline will hop to the main thread after this; the controller is already closing.
    confirmer.release(ScriptedPipeline::Ending::succeed);
    // No events are processed between the release and this line, so the pipeline can be trying to
    // report while the main thread is closing. If each waited for the other, the test would hang
    // here.
    trainer.reset();
    EXPECT_FALSE(confirmer.endingDelivered());
}

// The handle carries two separate signals: cancelTraining sets isCancelled and leaves
// isStopRequested alone, while destroying the controller sets isStopRequested.
TEST_F(RunTest, ClosingTheControllerAsksTheRunToStopAndCancelDoesNot)
{
    useDataset({10, 5, 0, 10});
    // Both flags are captured by reference, so they are declared before the controller whose
    // pipeline writes them.
    std::atomic<bool> started = false;
    std::atomic<bool> sawStop = false;
    // A preparation that would run for a minute unless asked to stop.
    const CreateMLPipeline preparing = [&](RunReporter&, const CreateMLRunInputs& inputs) {
        started = true;
        // The deadline bounds the loop: if the stop request never comes, sawStop ends up false and
        // the test fails after a minute instead of hanging.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
        while (!inputs.handle->isStopRequested() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        sawStop = inputs.handle->isStopRequested();
    };
    auto closing =
        std::make_unique<TrainerController>(*settings, localization, desktop, TrainingPipelines{preparing, preparing});
    closing->setIncludeAllHolesDataset(false);
    closing->setDatasetPath(QStringLiteral("~/impact"));
    closing->startTraining();
    ASSERT_TRUE(testing::processEventsUntil([&] { return started.load(); }));
    closing->cancelTraining();
    EXPECT_TRUE(closing->activeJob()->isCancelled());
    EXPECT_FALSE(closing->activeJob()->isStopRequested()) << "Cancel lets the preparation finish";
    closing.reset();
    // Reading the flag right after the reset relies on the destructor returning only once the
    // pipeline has finished.
    EXPECT_TRUE(sawStop);
}

} // namespace
} // namespace scorvane
