// Whole kit actions through the controller, against the shell test kit in kits/full: its scripts
// run as real child processes through the kit folder in a temporary home.
#include "controller/TrainerController.h"
#include "install/ModelInstaller.h"
#include "log/TrainingConsole.h"
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "rtdetr/ChildProcesses.h"
#include "rtdetr/KitLocations.h"
#include "rtdetr/RTDETRPipeline.h"
#include "rtdetr/WindowsTransfer.h"
#include "run/CreateMLJobHandle.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "MarkerFiles.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace scorvane {
namespace {

// Creates missing parent folders first, so tests can name deep paths directly, and replaces what
// the file held before. With no content given it leaves an empty file, which is enough for
// pictures and release files. ASSERT_TRUE needs a void function and returns from this helper
// alone: the failure is recorded, but the calling test runs on.
void writeFile(const QString& path, const QByteArray& content = {})
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Also records what the save panel suggests.
class Desktop : public testing::RecordingDesktopActions {
public:
    QString suggestedName;
    QString saveFilter;
    // Notes the arguments, then leaves the answer to the base class, so a test still steers the
    // panel through saveReply.
    std::optional<QString> chooseSaveFile(const QString& title, const QString& suggested,
                                          const QString& filter) override
    {
        suggestedName = suggested;
        saveFilter = filter;
        return RecordingDesktopActions::chooseSaveFile(title, suggested, filter);
    }
};

// TearDown unsets each name listed here. The variables live in the test process and its child
// processes inherit them, so a new variable has to be added to this list or it leaks into the
// tests that follow.
const char* const testVariables[] = {"KIT_TEST_RECORD",       "KIT_TEST_TRAIN",        "KIT_TEST_MARKER",
                                     "KIT_TEST_SETUP",        "KIT_TEST_SETUP_STATUS", "KIT_TEST_SETUP_RELEASE",
                                     "KIT_TEST_NO_VALIDATION"};

// Gives each test a fresh home, settings store and controller. Members are built in the order
// declared and destroyed in reverse: home has to stay first, so that it stands before
// openUserStore() runs and outlasts everything that uses it.
class KitControllerTest : public ::testing::Test {
protected:
    testing::TemporaryHome home;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    // The language is pinned to English because the tests compare whole status and detail texts.
    Localization localization{*settings, [] { return QStringList{QStringLiteral("en")}; }};
    Desktop desktop;
    // Holds what the tests share with the scripts outside the home: the record of command lines,
    // markers, release files and ZIP files.
    QTemporaryDir scratch;
    // The program's kit copy the controller is given.
    std::optional<QString> kitResources = QStringLiteral(TEST_KIT);
    // Built in SetUp, not here, because the environment and the current localization have to be in
    // place first.
    std::unique_ptr<TrainerController> trainer;
    std::unique_ptr<QSignalSpy> sounds;
    // Stage names in the order seen, without direct repeats. A test with several runs clears it
    // before each one, or the names of the earlier run stay in front.
    QStringList stages;
    std::vector<double> bars;
    bool sawEstimate = false;

    // Prepares a detector run with the Float16 engine. These settings show up again in the
    // recorded commands: the excluded all-holes dataset as --no-all-holes, and ~/impact as the
    // full path below the temporary home.
    void SetUp() override
    {
        Localization::setCurrent(&localization);
        qputenv("KIT_TEST_RECORD", QFile::encodeName(scratch.filePath(u"record.txt"_s)));
        // The lambda reads kitResources when it is called, not now, so a test can change the
        // member later and the controller sees the new folder.
        trainer = std::make_unique<TrainerController>(*settings, localization, desktop, TrainingPipelines{},
                                                      [this] { return kitResources; });
        trainer->setIncludeAllHolesDataset(false);
        trainer->setDatasetPath(u"~/impact"_s);
        trainer->setModelKind(TrainerModelKind::detector);
        trainer->setDetectorEngine(DetectorEngine::rtdetrFloat16);
        sounds = std::make_unique<QSignalSpy>(trainer.get(), &TrainerController::soundRequested);
        QObject::connect(trainer.get(), &TrainerController::changed, trainer.get(), [this] {
            // The stages of a run, from its start.
            const QString stage = trainer->trainingStage();
            // While the list is empty, only "Starting" is taken, so a stage left from an earlier
            // run is skipped; after that a name is added when it differs from the last. Complete,
            // Starting, Starting, Converting to Core ML gives two entries: Starting and Converting
            // to Core ML.
            if (stages.isEmpty() ? stage == u"Starting"_s : stages.last() != stage)
                stages.append(stage);
            // Taken at each change signal, repeats included and whether or not a run has begun, so
            // a test that looks at one run alone clears the list first.
            bars.push_back(trainer->trainingProgress());
            sawEstimate = sawEstimate || trainer->estimatedRemainingTime().has_value();
        });
    }
    void TearDown() override
    {
        // The controller goes first, while the localization it was given is still the current one
        // and the variables are still set.
        trainer.reset();
        for (const char* name : testVariables)
            qunsetenv(name);
        Localization::setCurrent(nullptr);
    }

    QString kitFile(const QString& relative) const { return QDir(kit::kitFolder()).filePath(relative); }
    QString workingFile(const QString& relative) const { return QDir(rtdetrWorkingFolder()).filePath(relative); }
    // The installed package has one fixed name for both precisions, so a Float32 install lands on
    // the same path as a Float16 one. The precision appears only in the name of the exported
    // package in the working folder.
    QString installedPackage() const
    {
        return QDir(InstallLocations::standard().modelFolder).filePath(u"BulletHoleDetector.mlpackage"_s);
    }

    // What setup.sh leaves behind: a "python" that runs the kit's scripts with /bin/sh.
    void installInterpreter()
    {
        // exec replaces the wrapper shell with the one running the script, so the process the
        // trainer started is the script itself and not a parent of it. "$@" in quotes passes each
        // argument on unsplit, which matters for paths with spaces.
        writeFile(kitFile(u"venv/bin/python"_s), "#!/bin/sh\nexec /bin/sh \"$@\"\n");
        // A file written through QFile is not executable, and without this bit the interpreter
        // could not be started as a program.
        QFile::setPermissions(kitFile(u"venv/bin/python"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // The first samples get one box, the rest an empty label file, which makes them background: 5
    // and 5 gives s0 to s4 with a box and s5 to s9 without. A second call overwrites the same
    // names, so going from 5 and 4 to 5 and 5 adds just s9.
    void writeDataset(int positives, int negatives)
    {
        for (int n = 0; n < positives + negatives; ++n) {
            const QString name = QStringLiteral("Fox/s%1").arg(n);
            writeFile(home.filePath(u"impact/images/train/"_s + name + u".jpg"_s));
            writeFile(home.filePath(u"impact/labels/train/"_s + name + u".txt"_s),
                      n < positives ? "0 0.5 0.5 0.02 0.02\n" : "");
        }
        // The controller has to scan again to learn of files written behind its back; its checks
        // before a run rest on these counts.
        trainer->scanDataset();
    }
    // The recorded command lines of one script, each argument in brackets.
    QStringList recorded(const QString& script) const
    {
        QStringList lines = testing::readFile(scratch.filePath(u"record.txt"_s)).split(u'\n', Qt::SkipEmptyParts);
        // Anchored at the line start, with the dot escaped and a space or the line end required
        // after the name, so a longer name that merely begins the same does not match.
        lines = lines.filter(QRegularExpression(u'^' + QRegularExpression::escape(script) + u"( |$)"_s));
        for (QString& line : lines)
            line = line.mid(script.size() + 1);
        return lines;
    }
    QString log() const { return trainer->console().consoleTail().plainText(); }
    // The child processes report through the event loop, so it has to keep turning while the test
    // waits. Callers assert the result, which makes a script that hangs fail the test at the time
    // limit.
    bool waitUntilIdle()
    {
        return testing::processEventsUntil([this] { return !trainer->isTraining(); }, 30000);
    }
    // Searches the whole log, so text that is already there satisfies it as well as new output
    // does.
    bool waitForLog(const QString& text)
    {
        return testing::processEventsUntil([&] { return log().contains(text); }, 30000);
    }
    // Turns the recorded signals back into values, in the order they came. The spy collects over
    // the whole test; a test with several cases calls sounds->clear() before each.
    std::vector<SoundRequest> soundsPlayed() const
    {
        std::vector<SoundRequest> played;
        for (const QList<QVariant>& call : *sounds)
            played.push_back(call.at(0).value<SoundRequest>());
        return played;
    }
};

// Follows one run from button to installed package, then checks it from four sides: what the user
// sees, what the log and the curves hold, the exact arguments each script got, and what is left on
// disk and in the settings.
TEST_F(KitControllerTest, TrainButtonRunsTheWholeKitAndInstallsThePackage)
{
    installInterpreter();
    writeDataset(5, 5);
    trainer->setSelectedTargetModel(u"Fox"_s);
    // Below the smallest number of epochs that is passed on: train.py is expected to get 5.
    trainer->setRtdetrEpochs(3);
    // Returns while the kit is still running, so the state checked next is that of a run in
    // progress; the scripts' results arrive later through the event loop.
    trainer->startTraining();
    EXPECT_TRUE(trainer->isTraining());
    EXPECT_EQ(trainer->status(), u"Training the RT-DETR detector…"_s);
    ASSERT_TRUE(waitUntilIdle());

    EXPECT_EQ(trainer->status(), u"RT-DETR detector (Float16) installed."_s) << trainer->details().toStdString();
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::glass});
    EXPECT_EQ(stages,
              (QStringList{u"Starting"_s, u"Preparing train/validation split"_s, u"Training RT-DETR (Mac GPU)"_s,
                           u"Converting to Core ML"_s, u"Saving and installing the Core ML model"_s, u"Complete"_s}));
    EXPECT_TRUE(std::is_sorted(bars.begin(), bars.end())) << "the bar never moves back";
    for (const double fraction : {0.25, 0.5}) {
        // Training fills the bar from 0.08 to 0.90, so a quarter done shows 0.08 + 0.82 * 0.25 =
        // 0.285 and a half 0.49. The values are compared with a tolerance because they are
        // computed in floating point.
        const double expected = 0.08 + 0.82 * fraction;
        EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [&](double bar) { return std::abs(bar - expected) < 1e-9; }))
            << "the bar follows fraction " << fraction;
    }
    EXPECT_TRUE(sawEstimate);

    const QString text = log();
    EXPECT_TRUE(text.contains(u"[ScorvaneLive] Pass 1: holes found 50%, false objects accepted 20%."_s))
        << text.toStdString();
    EXPECT_TRUE(text.contains(u"[ScorvaneLive] Pass 2: holes found 87%, false objects accepted 4%."_s));
    // The same passes make the run's curve.
    const results::TrainingCurves& curves = trainer->trainingCurves();
    EXPECT_EQ(curves.axis, results::TrainingCurves::Axis::pass);
    // The curve keeps the figures as the script gave them, while the log rounds to whole percent:
    // 0.873 reads 87% there and 0.041 reads 4%.
    EXPECT_EQ(curves.recall, (std::vector<results::CurvePoint>{{1, 0.5}, {2, 0.873}}));
    EXPECT_EQ(curves.falseAcceptRate, (std::vector<results::CurvePoint>{{1, 0.2}, {2, 0.041}}));
    EXPECT_TRUE(text.contains(u"$ python train.py --dataset "_s + workingFile(u"Dataset"_s)));
    // Raw progress output moves the bar but must not fill the log.
    EXPECT_FALSE(text.contains(u"it/s]"_s));
    EXPECT_FALSE(text.contains(u"TTPROGRESS"_s));

    const QString dataset = workingFile(u"Dataset"_s);
    // The chosen target model arrives as --model. The recorded list is compared whole, so a script
    // run twice would fail here too.
    EXPECT_EQ(recorded(u"export_dataset.py"_s),
              QStringList{u"[--out] ["_s + dataset + u"] [--tight-box] [20] [--new-impact] ["_s +
                          home.filePath(u"impact"_s) + u"] [--no-all-holes] [--model] [Fox]"_s});
    EXPECT_EQ(recorded(u"train.py"_s),
              QStringList{u"[--dataset] ["_s + dataset + u"] [--run] [trainer] [--epochs] [5]"_s});
    EXPECT_EQ(recorded(u"export_coreml.py"_s),
              QStringList{u"[--run] [trainer] [--out] ["_s +
                          workingFile(u"BulletHoleDetector-RTDETR-Float16.mlpackage"_s) + u"] [--dataset] ["_s +
                          dataset + u"]"_s});

    EXPECT_EQ(trainer->lastModelPath(), installedPackage());
    EXPECT_TRUE(QFileInfo::exists(installedPackage() + u"/Manifest.json"_s));
    EXPECT_EQ(settings->text(settings_keys::lastExportName), u"BulletHoleDetector-RTDETR-Float16.mlpackage"_s);
    // This run can now serve as the source of a later conversion without training.
    EXPECT_TRUE(trainer->lastRTDETRRunExists());
    EXPECT_TRUE(ChildProcesses::shared().running().empty());
}

TEST_F(KitControllerTest, ConvertOnlyConvertsTheLastTrainingAtThePickedPrecision)
{
    installInterpreter();
    // This file stands in for a finished training: it is what lets the convert-only runs below
    // start although train.py never ran in this home.
    writeFile(kitFile(u"work/checkpoints/trainer/best/config.json"_s), "{}");
    struct Case {
        DetectorEngine engine;
        bool validationData;
        QString options;
        QString status;
    };
    // With an engine that is not RT-DETR the conversion falls back to Float16. Without validation
    // data the export is told to check 0 pictures; with it, the dataset is passed instead.
    const Case cases[] = {
        {DetectorEngine::createML, false, u"[--check-images] [0]"_s, u"RT-DETR detector (Float16) installed."_s},
        {DetectorEngine::rtdetrFloat32, true, u"[--dataset] ["_s + workingFile(u"Dataset"_s) + u"] [--fp32]"_s,
         u"RT-DETR detector (Float32) installed."_s},
    };
    for (const Case& c : cases) {
        // Record, dataset and stages are reset for each case, because the checks below compare
        // complete lists and the validation data of one case would change the options of the next.
        QFile::remove(scratch.filePath(u"record.txt"_s));
        QDir(workingFile(u"Dataset"_s)).removeRecursively();
        if (c.validationData)
            writeFile(workingFile(u"Dataset/validation/annotations.json"_s), "{}");
        trainer->setDetectorEngine(c.engine);
        stages.clear();
        trainer->startRTDETRTraining(true);
        EXPECT_EQ(trainer->status(), u"Converting the last RT-DETR training…"_s);
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(trainer->status(), c.status) << trainer->details().toStdString();
        const QString package = c.engine == DetectorEngine::rtdetrFloat32 ? u"BulletHoleDetector-RTDETR-Float32"_s
                                                                          : u"BulletHoleDetector-RTDETR-Float16"_s;
        EXPECT_EQ(recorded(u"export_coreml.py"_s),
                  QStringList{u"[--run] [trainer] [--out] ["_s + workingFile(package + u".mlpackage"_s) + u"] "_s +
                              c.options});
        EXPECT_TRUE(recorded(u"export_dataset.py"_s).isEmpty());
        EXPECT_TRUE(recorded(u"train.py"_s).isEmpty());
        EXPECT_EQ(stages, (QStringList{u"Starting"_s, u"Converting to Core ML"_s,
                                       u"Saving and installing the Core ML model"_s, u"Complete"_s}));
    }
}

// Each refusal has to come within the call itself: the event loop is not run before the checks,
// and the missing record file shows that no script was started.
TEST_F(KitControllerTest, GatesRefuseBeforeAnythingRuns)
{
    struct Case {
        const char* name;
        bool interpreter;
        bool convertOnly;
        bool resourcesGone;
        QString status;
        QString details;
    };
    const Case cases[] = {
        {"toolsMissing", false, false, false, u"Training cannot start yet."_s,
         u"The RT-DETR tools are not installed yet. Press Install RT-DETR Tools (one time, about 1 GB)."_s},
        {"nothingToConvert", true, true, false, u"No RT-DETR training to convert yet."_s,
         u"Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute."_s},
        {"scriptsDoNotMatch", true, false, true, u"The RT-DETR tools were not run."_s,
         u"The scripts in the RT-DETR folder do not match the ones inside the trainer and could not be replaced. "
         "Check that the folder can be written to (Open RT-DETR Folder), then try again."_s},
    };
    for (const Case& c : cases) {
        // An earlier case may have installed the interpreter, so each starts without it and adds
        // it only if it asks for it.
        QFile::remove(kitFile(u"venv/bin/python"_s));
        if (c.interpreter)
            installInterpreter();
        // Points the controller at a folder that does not exist, so the scripts in the kit folder
        // cannot be matched with the program's own copy. The member is put back at the end of the
        // case.
        if (c.resourcesGone)
            kitResources = scratch.filePath(u"no kit here"_s);
        sounds->clear();
        trainer->startRTDETRTraining(c.convertOnly);
        EXPECT_FALSE(trainer->isTraining()) << c.name;
        EXPECT_EQ(trainer->status(), c.status) << c.name;
        EXPECT_EQ(trainer->details(), c.details) << c.name;
        EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::alert}) << c.name;
        EXPECT_FALSE(QFile::exists(scratch.filePath(u"record.txt"_s))) << c.name;
        kitResources = QStringLiteral(TEST_KIT);
    }
}

// Cancelling is the user's wish and ends without a sound; quitting and a script error count as
// failures and play the alert. In each case no model is installed and no child process or job is
// left over.
TEST_F(KitControllerTest, RunEndingsWhenTrainingIsStoppedOrFails)
{
    enum class Way { cancel, quit, scriptError };
    struct Case {
        const char* name;
        Way way;
        QString status;
        QString details;
        QString stage;
        std::vector<SoundRequest> sounds;
    };
    const Case cases[] = {
        {"cancel", Way::cancel, u"Training cancelled."_s, u"No new model was installed."_s, u"Cancelled"_s, {}},
        {"quit",
         Way::quit,
         u"Training failed."_s,
         u"The RT-DETR kit stopped with an error (15). See the training log."_s,
         u"Stopped"_s,
         {SoundRequest::alert}},
        {"scriptError",
         Way::scriptError,
         u"Training failed."_s,
         u"The training data holds no pictures."_s,
         u"Stopped"_s,
         {SoundRequest::alert}},
    };
    installInterpreter();
    for (const Case& c : cases) {
        const QString marker = scratch.filePath(QString::fromLatin1(c.name));
        // Set before the start, since a child process gets its environment at the moment it is
        // started.
        qputenv("KIT_TEST_TRAIN", c.way == Way::scriptError ? "fail" : "sleep");
        qputenv("KIT_TEST_MARKER", QFile::encodeName(marker));
        sounds->clear();
        trainer->startRTDETRTraining(false);
        if (c.way != Way::scriptError) {
            // Stopping earlier could hit the run before the training script has its own child, and
            // the marker check below would then prove nothing.
            ASSERT_TRUE(waitForLog(u"ready"_s)) << c.name;
            // The other branch emits aboutToQuit by name through the meta-object: whatever is
            // connected to the signal reacts as it does when the program quits, while the test
            // process and its event loop go on.
            if (c.way == Way::cancel)
                trainer->cancelTraining();
            else
                QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        }
        ASSERT_TRUE(waitUntilIdle()) << c.name;
        EXPECT_EQ(trainer->status(), c.status) << c.name;
        EXPECT_EQ(trainer->details(), c.details) << c.name;
        EXPECT_EQ(trainer->trainingStage(), c.stage) << c.name;
        EXPECT_EQ(soundsPlayed(), c.sounds) << c.name;
        if (c.way != Way::scriptError) {
            // The marker comes from a process the script started, so it shows that the stop
            // reached further than the script itself. It is waited for because it may be written
            // after the run has already ended.
            EXPECT_EQ(testing::waitForFileText(marker, u"TERM"_s), u"TERM"_s)
                << c.name << ": the training script's child was stopped";
        }
        EXPECT_TRUE(ChildProcesses::shared().running().empty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(installedPackage())) << c.name;
        EXPECT_EQ(trainer->activeJob(), nullptr) << c.name;
    }
}

TEST_F(KitControllerTest, ToolInstallationRunsOnceAndHidesDownloadBars)
{
    // setup.sh is held until this file exists, which keeps the installer running for as long as
    // the checks in between need.
    const QString release = scratch.filePath(u"release"_s);
    qputenv("KIT_TEST_SETUP_RELEASE", QFile::encodeName(release));
    trainer->appendConsole(u"earlier line"_s);
    trainer->installRTDETRTools();
    EXPECT_TRUE(trainer->isInstallingRTDETRTools());
    // Installing the tools is a state of its own, separate from a training run, so waitUntilIdle()
    // would not wait for it.
    EXPECT_FALSE(trainer->isTraining());
    EXPECT_EQ(trainer->status(), u"Installing the RT-DETR tools…"_s);
    // While the installer runs, the kit commands do nothing.
    trainer->installRTDETRTools();
    trainer->startRTDETRTraining(true);
    trainer->exportDatasetForWindows();
    trainer->importWindowsTraining();
    EXPECT_EQ(trainer->status(), u"Installing the RT-DETR tools…"_s);
    EXPECT_TRUE(desktop.chooserTitles.isEmpty());

    writeFile(release);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !trainer->isInstallingRTDETRTools(); }, 30000));
    EXPECT_EQ(trainer->status(), u"RT-DETR tools installed."_s);
    EXPECT_EQ(trainer->details(), u"You can now train RT-DETR Float16 and Float32 detectors."_s);
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::glass});
    // One recorded call shows that the second press during the installation started nothing.
    EXPECT_EQ(recorded(u"setup.sh"_s).size(), 1);
    const QString text = log();
    EXPECT_TRUE(text.contains(u"earlier line"_s)) << "the log is not cleared";
    EXPECT_TRUE(text.contains(u"Collecting torch"_s));
    EXPECT_TRUE(text.contains(u"Successfully installed torch"_s));
    EXPECT_FALSE(text.contains(u"\u2501\u2501"_s));
    EXPECT_TRUE(kit::rtdetrToolsInstalled());
}

TEST_F(KitControllerTest, OpenRTDETRFolderRefreshesTheScriptsOnlyWhileIdle)
{
    const QString release = scratch.filePath(u"release"_s);
    qputenv("KIT_TEST_SETUP_RELEASE", QFile::encodeName(release));
    trainer->installRTDETRTools();
    // An edit stands for a script that differs from the program's copy. The first opening has to
    // leave it alone, since the installer is working in that folder; the second, once idle, has to
    // replace it. The folder is opened for the user both times.
    writeFile(kitFile(u"train.py"_s), "edited");
    trainer->openRTDETRFolder();
    EXPECT_EQ(testing::readFile(kitFile(u"train.py"_s)), u"edited"_s) << "left alone while the installer runs";

    writeFile(release);
    ASSERT_TRUE(testing::processEventsUntil([&] { return !trainer->isInstallingRTDETRTools(); }, 30000));
    trainer->openRTDETRFolder();
    EXPECT_EQ(testing::readFile(kitFile(u"train.py"_s)), testing::readFile(QStringLiteral(TEST_KIT "/train.py")));
    EXPECT_EQ(desktop.openedFolders, (QStringList{kit::kitFolder(), kit::kitFolder()}));
}

TEST_F(KitControllerTest, KitFolderThatCannotBeMadeIsLoggedAndRefused)
{
    // The folder has to go first, because a plain file can take its name only when the path is
    // free. With a file there, the folder cannot be created.
    QDir(kit::kitFolder()).removeRecursively();
    writeFile(kit::kitFolder(), "a file where the folder belongs");
    trainer->installRTDETRTools();
    EXPECT_FALSE(trainer->isInstallingRTDETRTools());
    EXPECT_TRUE(log().startsWith(u"[ScorvaneLive] Could not prepare the RT-DETR tools: "_s)) << log().toStdString();
    EXPECT_EQ(trainer->status(), u"The RT-DETR tools were not run."_s);
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::alert});
}

TEST_F(KitControllerTest, FailedToolInstallationsExplainWhatIsNeeded)
{
    // setup.sh is made to fail in two ways, and both have to end in the same status, the same
    // advice and a single alert.
    const std::pair<const char*, const char*> failures[] = {{"KIT_TEST_SETUP_STATUS", "1"},
                                                            {"KIT_TEST_SETUP", "no-venv"}};
    for (const auto& [name, value] : failures) {
        qputenv(name, value);
        sounds->clear();
        trainer->installRTDETRTools();
        ASSERT_TRUE(testing::processEventsUntil([&] { return !trainer->isInstallingRTDETRTools(); }, 30000));
        EXPECT_EQ(trainer->status(), u"The RT-DETR tools could not be installed."_s) << name;
        EXPECT_EQ(trainer->details(),
                  u"See the training log. Python 3.11, 3.12 or 3.13 is needed (python.org or Homebrew) and an "
                  "internet connection. An Intel Mac needs Python 3.9 to 3.12 instead."_s);
        EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::alert}) << name;
        // Variable and venv are cleared so that the next case fails for its own reason and finds
        // nothing left by this attempt.
        qunsetenv(name);
        QDir(kitFile(u"venv"_s)).removeRecursively();
    }
}

TEST_F(KitControllerTest, WindowsExportPacksTheSplitDatasetWithClampedEpochs)
{
    installInterpreter();
    // One background sample short: 5 and 4 is refused, 5 and 5 below is accepted.
    writeDataset(5, 4);
    trainer->exportDatasetForWindows();
    EXPECT_EQ(trainer->status(), u"Training cannot start yet."_s);
    EXPECT_EQ(trainer->details(), u"More samples/repairs needed"_s);
    EXPECT_TRUE(desktop.chooserTitles.isEmpty()) << "refused before any panel";

    writeDataset(5, 5);
    // Kept for comparison, because cancelling the panel must leave the status as it was.
    const QString status = trainer->status();
    trainer->exportDatasetForWindows(); // the save panel is cancelled
    EXPECT_EQ(trainer->status(), status);
    EXPECT_FALSE(trainer->isTraining());
    EXPECT_EQ(desktop.chooserTitles, QStringList{u"Export Dataset for Windows"_s});
    EXPECT_EQ(desktop.suggestedName, windowsExportFileName(QDate::currentDate()));
    EXPECT_TRUE(desktop.saveFilter.contains(u"*.zip"_s));

    const QString zip = scratch.filePath(u"For Windows.zip"_s);
    desktop.saveReply = zip;
    trainer->setRtdetrEpochs(2);
    sounds->clear();
    bars.clear();
    trainer->exportDatasetForWindows();
    EXPECT_EQ(trainer->status(), u"Exporting the dataset for Windows…"_s);
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(trainer->status(), u"Dataset exported for Windows."_s) << trainer->details().toStdString();
    // The test kit writes plain text in place of an archive, which shows the number passed on: the
    // 2 set above was raised to 5.
    EXPECT_EQ(testing::readFile(zip), u"epochs=5"_s);
    EXPECT_EQ(desktop.revealedFiles, QStringList{zip});
    EXPECT_EQ(soundsPlayed(), std::vector<SoundRequest>{SoundRequest::glass});
    EXPECT_FALSE(QFileInfo::exists(workingFile(u"WindowsDataset"_s))) << "the staging folder is removed";
    // Packing half done gives 0.5 + 0.5 * 0.5 = 0.75.
    EXPECT_TRUE(std::any_of(bars.begin(), bars.end(), [](double bar) { return std::abs(bar - 0.75) < 1e-9; }))
        << "packing progress fills the second half of the bar";
    const QString staging = workingFile(u"WindowsDataset"_s);
    // No target model is chosen here, so --model is absent. The export goes to a staging folder of
    // its own and leaves the Dataset folder of normal training runs alone.
    EXPECT_EQ(recorded(u"export_dataset.py"_s),
              QStringList{u"[--out] ["_s + staging + u"] [--tight-box] [20] [--new-impact] ["_s +
                          home.filePath(u"impact"_s) + u"] [--no-all-holes]"_s});
    EXPECT_EQ(recorded(u"transfer.py"_s), QStringList{u"[pack-dataset] [--dataset] ["_s + staging + u"] [--zip] ["_s +
                                                      zip + u"] [--epochs] [5]"_s});
}

TEST_F(KitControllerTest, WindowsImportUnpacksThenConvertsAsASecondRun)
{
    trainer->importWindowsTraining();
    EXPECT_EQ(trainer->status(), u"Training cannot start yet."_s);
    EXPECT_TRUE(desktop.chooserTitles.isEmpty()) << "the tools are checked before the panel";

    installInterpreter();
    struct Case {
        const char* zipContent;
        QString status;
        QString details;
    };
    // The order matters: "empty" unpacks without error but leaves nothing to convert, so it has to
    // come before "with-training", whose training stays in the kit folder.
    const Case cases[] = {
        {"broken", u"The Windows training could not be imported."_s, u"The ZIP file holds no training."_s},
        {"empty", u"No RT-DETR training to convert yet."_s,
         u"Train an RT-DETR detector once; afterwards it can be converted to the other precision in a minute."_s},
        {"with-training", u"RT-DETR detector (Float32) installed."_s, QString()},
    };
    trainer->setDetectorEngine(DetectorEngine::rtdetrFloat32);
    for (const Case& c : cases) {
        const QString zip = scratch.filePath(QString::fromLatin1(c.zipContent) + u".zip"_s);
        writeFile(zip, c.zipContent);
        desktop.openReply = zip;
        trainer->importWindowsTraining();
        EXPECT_EQ(trainer->status(), u"Importing the Windows training…"_s);
        // Waits for the final status and not just for idle, since the import and the conversion
        // are two runs and the controller may be idle between them.
        ASSERT_TRUE(testing::processEventsUntil([&] { return trainer->status() == c.status; }, 30000))
            << c.zipContent << ": " << trainer->status().toStdString() << " / " << trainer->details().toStdString();
        ASSERT_TRUE(waitUntilIdle());
        // An empty text means that the details are not checked, not that they have to be empty.
        if (!c.details.isEmpty()) {
            EXPECT_EQ(trainer->details(), c.details) << c.zipContent;
        }
    }
    // The record grows over the three cases, so the last entry is that of "with-training".
    EXPECT_EQ(recorded(u"transfer.py"_s).last(),
              u"[unpack-training] [--zip] ["_s + scratch.filePath(u"with-training.zip"_s) +
                  u"] [--run] [trainer] [--dataset] ["_s + workingFile(u"Dataset"_s) + u"]"_s);
    // A single entry shows that the first two cases never reached the conversion. --fp32 comes
    // from the engine picked before the loop, and 0 pictures are checked because this home has no
    // validation data.
    EXPECT_EQ(recorded(u"export_coreml.py"_s),
              QStringList{u"[--run] [trainer] [--out] ["_s +
                          workingFile(u"BulletHoleDetector-RTDETR-Float32.mlpackage"_s) +
                          u"] [--check-images] [0] [--fp32]"_s});
    EXPECT_TRUE(QFileInfo::exists(installedPackage() + u"/Manifest.json"_s));
}

} // namespace
} // namespace scorvane
