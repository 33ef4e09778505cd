/*
 * Runs the command line program as a child process and checks its exit status, standard output and
 * standard error. A fixture gives each test a sandbox home with a small generated dataset. Several
 * tests then do the same work in another way, through the window's controller in this process or
 * through a second command, and expect equal figures or files. The others cover a run stopped by a
 * signal, unusable arguments and a refused run. Standard output carries the result, while standard
 * error carries the log, the progress and the error lines.
 */
#include "controller/TrainerController.h"
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "demo/DemoDataset.h"
#include "learning/coreml/ModelFile.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <csignal>

namespace scorvane {
namespace {

// What one finished run left behind. The exit code stays -1 for a run that did not exit normally,
// so it cannot be taken for a status the program chose.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;

    // Output that is not a JSON object gives an empty object, so the checks on its values fail
    // instead of the test crashing.
    [[nodiscard]] QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    // The last line of the training log or result that starts with prefix.
    [[nodiscard]] static QString lineStarting(const QString& text, const QString& prefix)
    {
        // Later matches replace earlier ones, so a figure logged several times during training
        // yields its final value. No match gives an empty string.
        QString found;
        for (const QString& line : text.split(u'\n'))
            if (line.startsWith(prefix))
                found = line;
        return found;
    }
};

// Starts from this process's environment, so variables set here also reach the child.
QProcessEnvironment childEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Keep the child's engine from taking every core of a shared machine.
    environment.insert(QStringLiteral("OMP_NUM_THREADS"), QStringLiteral("2"));
    return environment;
}

// Blocks until the child ends, for at most twenty minutes. It uses EXPECT and not ASSERT because
// ASSERT needs a function that returns void; the callers check the exit code themselves.
CliResult runCli(const QStringList& arguments)
{
    QProcess process;
    process.setProcessEnvironment(childEnvironment());
    process.start(QStringLiteral(CLI_EXECUTABLE), arguments);
    EXPECT_TRUE(process.waitForFinished(20 * 60 * 1000)) << arguments.join(u' ').toStdString();
    // Qt's exit code means nothing after a crash, so -1 takes its place.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every file and folder below root, with the install time stamps written as STAMP.
QStringList treeOf(const QString& root)
{
    // Matches eight digits, an underscore and six digits, with an optional counter:
    // "12345678_123456-2" becomes "STAMP". Two runs at different times then give equal names.
    static const QRegularExpression stamp(QStringLiteral("\\d{8}_\\d{6}(-\\d+)?"));
    QStringList entries;
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would show up
    // in the comparison.
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()).replace(stamp, QStringLiteral("STAMP")));
    // The iterator promises no order, so the names are sorted to make two lists comparable.
    entries.sort();
    return entries;
}

// Asks for the path on each call instead of keeping it, since a test may change its home folder.
QString companionModelFolder()
{
    return QDir(paths::companionDataFolder()).filePath(QStringLiteral("AIModel"));
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sandbox home with a small generated dataset where the trainer looks by default.
class CliTest : public ::testing::Test {
protected:
    testing::TemporaryHome home;
    // Built from home, so it must be declared after it.
    demo::DemoRoots roots = demo::demoDatasetRoots(home.path());

    // Writes to whatever roots points at, so a test can aim it at another home first. A small
    // dataset with small pictures and two threads keeps the setup short.
    void generate(int perDay, const QStringList& models)
    {
        demo::DemoOptions options;
        options.days = 2;
        options.perDay = perDay;
        options.allHolesPerDay = 2;
        options.targetModels = models;
        options.minSize = QSize(800, 600);
        options.maxSize = QSize(1024, 768);
        options.threads = 2;
        QString error;
        ASSERT_TRUE(demo::generateDemoDatasets(options, roots, &error).has_value()) << error.toStdString();
    }

    // Uses two target models, so that figures per model have more than one entry to add up.
    void SetUp() override { generate(6, {QStringLiteral("Fox"), QStringLiteral("B9")}); }
};

// The window's controller in this process, over the same settings and dataset.
struct WindowController {
    // The order of these members matters: the localization is built from the settings, and the
    // controller uses both.
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization{*settings};
    testing::RecordingDesktopActions desktop;
    std::unique_ptr<TrainerController> controller;

    WindowController()
    {
        // Made current before the controller is built, so that there is a current localization
        // throughout the controller's life.
        Localization::setCurrent(&localization);
        // Uses the real training functions, so a run started here trains a model in earnest.
        controller = std::make_unique<TrainerController>(
            *settings, localization, desktop, TrainingPipelines{&runDetectorTraining, &runConfirmerTraining});
    }
    ~WindowController()
    {
        // The controller goes first, and only then is the current localization cleared; otherwise
        // it could still look up a text while none is set.
        controller.reset();
        Localization::setCurrent(nullptr);
    }
};

// The command line must read the window's stored choices, let an option override them for one run,
// and write nothing back.
TEST_F(CliTest, ScanShowsTheWindowsFiguresAndLeavesTheSettingsAlone)
{
    {
        // The inner block ends the store's life before the file's bytes are taken and the first
        // child starts.
        SettingsStore settings(home.settingsFile());
        settings.setValue(settings_keys::includeAllHoles, true);
        settings.setValue(settings_keys::modelKind, QStringLiteral("detector"));
    }
    const QByteArray storedSettings = fileBytes(home.settingsFile());

    const CliResult stored = runCli({QStringLiteral("scan"), QStringLiteral("--json")});
    ASSERT_EQ(stored.exitCode, 0) << stored.err.toStdString();
    const CliResult withoutAllHoles =
        runCli({QStringLiteral("scan"), QStringLiteral("--no-all-holes"), QStringLiteral("--json")});
    ASSERT_EQ(withoutAllHoles.exitCode, 0) << withoutAllHoles.err.toStdString();
    // Compares the bytes after both runs, so the override by --no-all-holes must not have been
    // stored either. This comes before the window's controller opens the same settings.
    EXPECT_EQ(fileBytes(home.settingsFile()), storedSettings);

    WindowController window;
    // A reference and not a snapshot: after the setter further down, the same name gives the new
    // details.
    const TrainerController& c = *window.controller;
    const QJsonObject json = stored.json();
    const QJsonObject summary = json.value(QStringLiteral("summary")).toObject();
    EXPECT_EQ(json.value(QStringLiteral("status")).toString(), c.status());
    EXPECT_EQ(json.value(QStringLiteral("details")).toString(), c.details());
    EXPECT_EQ(summary.value(QStringLiteral("totalImages")).toInteger(), c.summary().totalImages);
    EXPECT_EQ(summary.value(QStringLiteral("positiveImages")).toInteger(), c.summary().positiveImages);
    EXPECT_EQ(summary.value(QStringLiteral("preShotPositiveImages")).toInteger(), c.summary().preShotPositiveImages);
    EXPECT_EQ(summary.value(QStringLiteral("allHolesImages")).toInteger(), c.summary().allHolesImages);
    EXPECT_EQ(summary.value(QStringLiteral("targetModels")).toVariant().toStringList(), c.summary().targetModels);
    EXPECT_TRUE(json.value(QStringLiteral("ready")).toObject().value(QStringLiteral("confirmer")).toBool());

    // Makes the same choice in the window that --no-all-holes made for the second scan, so that
    // the two texts of details can be compared.
    window.controller->setIncludeAllHolesDataset(false);
    EXPECT_EQ(withoutAllHoles.json().value(QStringLiteral("details")).toString(), c.details());
    EXPECT_EQ(withoutAllHoles.json()
                  .value(QStringLiteral("summary"))
                  .toObject()
                  .value(QStringLiteral("allHolesImages"))
                  .toInteger(),
              0);
}

// Trains a small model, saves it, and expects evaluate to reach the same validation figures from
// the file alone. This would fail if saving or loading changed the model, or if the two commands
// chose different validation pictures.
TEST_F(CliTest, ConfirmerSavedByTrainMeasuresTheSameInEvaluate)
{
    const QString model = home.filePath(QStringLiteral("confirmer.mlmodel"));
    const CliResult train =
        runCli({QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--iterations"),
                QStringLiteral("20"), QStringLiteral("--out"), model, QStringLiteral("--json")});
    ASSERT_EQ(train.exitCode, 0) << train.err.toStdString();
    EXPECT_EQ(train.json().value(QStringLiteral("outcome")).toString(), QStringLiteral("succeeded"));
    EXPECT_EQ(train.json().value(QStringLiteral("model")).toString(), model);
    EXPECT_FALSE(QFileInfo::exists(companionModelFolder())) << "nothing is installed without --install";
    EXPECT_FALSE(train.err.contains(u'\x1b')) << "no escape codes when standard error is not a terminal";

    // With --json the result is on standard output, so the training log is searched on standard
    // error.
    const QString trained = train.lineStarting(train.err, QStringLiteral("Validation: "));
    ASSERT_FALSE(trained.isEmpty()) << train.err.toStdString();
    const CliResult evaluate = runCli({QStringLiteral("evaluate"), model});
    ASSERT_EQ(evaluate.exitCode, 0) << evaluate.err.toStdString();
    // Whole lines are compared, so the figures have to agree in each printed digit.
    EXPECT_EQ(evaluate.lineStarting(evaluate.out, QStringLiteral("Validation: ")), trained);

    // Takes the first word of the second output line as the picture count. If the line is missing,
    // value(1) is empty and the number is 0, which fails the next check.
    const qint64 validationPictures = evaluate.out.split(u'\n').value(1).section(u' ', 0, 0).toLongLong();
    EXPECT_GT(validationPictures, 0) << evaluate.out.toStdString();
    const QJsonObject all = runCli({QStringLiteral("evaluate"), model, QStringLiteral("--split"), QStringLiteral("all"),
                                    QStringLiteral("--json")})
                                .json();
    // All pictures must be more than the validation pictures alone, which shows that the default
    // split leaves some out.
    EXPECT_GT(all.value(QStringLiteral("pictures")).toInteger(), validationPictures);
    // Each picture falls into exactly one of the four outcomes, so the counts have to add up to
    // the total.
    EXPECT_EQ(all.value(QStringLiteral("truePositives")).toInteger() +
                  all.value(QStringLiteral("falseNegatives")).toInteger() +
                  all.value(QStringLiteral("trueNegatives")).toInteger() +
                  all.value(QStringLiteral("falsePositives")).toInteger(),
              all.value(QStringLiteral("pictures")).toInteger());
}

// Does one confirmer run through the command line and one through the controller, each in its own
// home, and compares the names of the files left behind. Contents are not compared.
TEST_F(CliTest, InstallLeavesTheSameFilesAsAWindowRun)
{
    const CliResult cli = runCli({QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--iterations"),
                                  QStringLiteral("10"), QStringLiteral("--install")});
    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    const QString exportFolder = QDir(paths::applicationSupportFolder()).filePath(QStringLiteral("Scorvane/AIModel"));
    const QStringList afterCli = treeOf(paths::companionDataFolder());
    const QStringList exportedAfterCli = treeOf(exportFolder);
    EXPECT_EQ(SettingsStore(home.settingsFile()).text(settings_keys::lastExportName),
              QStringLiteral("BulletHoleConfirmer.mlmodel"));

    // The same run from the window's controller, in a second sandbox home.
    testing::TemporaryHome windowHome;
    // The fixture's roots still point at the first home, so they are moved before the dataset is
    // generated again.
    roots = demo::demoDatasetRoots(windowHome.path());
    generate(6, {QStringLiteral("Fox"), QStringLiteral("B9")});
    {
        WindowController window;
        // The kind and the iteration count repeat the arguments of the command line run above.
        window.controller->setModelKind(TrainerModelKind::confirmer);
        window.controller->setConfirmerIterations(10);
        window.controller->startTraining();
        // Training reports back through the event loop, so events must be processed while waiting,
        // for up to ten minutes.
        ASSERT_TRUE(testing::processEventsUntil([&] { return !window.controller->isTraining(); }, 600000));
        ASSERT_EQ(window.controller->trainingStage(), QStringLiteral("Complete"))
            << window.controller->details().toStdString();
    }
    EXPECT_EQ(afterCli, treeOf(paths::companionDataFolder()));
    EXPECT_EQ(exportedAfterCli, treeOf(exportFolder));
    // Two empty lists would also be equal, so these checks name files that must really be there.
    EXPECT_TRUE(afterCli.contains(QStringLiteral("AIModelLibrary/CreateML-ShotConfirmer-STAMP.mlmodel")));
    EXPECT_TRUE(afterCli.contains(QStringLiteral("AIModel/BulletHoleDetector.mlmodel")));
}

// Uses QProcess directly, because runCli() returns only when the child has ended and this test
// must act in the middle of a run.
TEST_F(CliTest, CtrlCDuringTrainingEndsWith130AndInstallsNothing)
{
    QProcess process;
    process.setProcessEnvironment(childEnvironment());
    // So many iterations keep the training going until the signal arrives.
    process.start(QStringLiteral(CLI_EXECUTABLE),
                  {QStringLiteral("train"), QStringLiteral("detector"), QStringLiteral("--iterations"),
                   QStringLiteral("20000"), QStringLiteral("--install")});
    ASSERT_TRUE(process.waitForStarted());
    // waitForReadyRead() watches only the current read channel, and the log line waited for comes
    // on standard error.
    process.setReadChannel(QProcess::StandardError);
    QByteArray err;
    // The text is collected and searched as a whole, since a read may end in the middle of the
    // line. The loop also ends if the child exits or stays silent for two minutes.
    while (!err.contains("Create ML training started") && process.waitForReadyRead(120000))
        err += process.readAllStandardError();
    ASSERT_TRUE(err.contains("Create ML training started")) << err.toStdString();
    ::kill(static_cast<pid_t>(process.processId()), SIGINT);
    ASSERT_TRUE(process.waitForFinished(120000));
    // A normal exit shows that the program handled the signal itself and was not ended by it. The
    // status 130 is the shell convention of 128 plus the signal number, 2 for SIGINT.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 130);
    EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).startsWith(QStringLiteral("Training cancelled.")));
    // The filter matches any path containing "AIModel", and so the AIModelLibrary folder as well.
    EXPECT_TRUE(treeOf(paths::companionDataFolder()).filter(QStringLiteral("AIModel")).isEmpty());
}

// Standard error of a run with --progress-json: every line one object, a log line or what the
// window's progress display shows.
struct ProgressLines {
    QString log; // the log lines' texts, one a line
    std::vector<QJsonObject> progress;

    // Sorts the lines by whether they have a "log" key. Log texts are joined by line breaks again,
    // so that lineStarting() can search them, and the progress objects keep their order.
    explicit ProgressLines(const QString& err)
    {
        for (const QString& line : err.split(u'\n', Qt::SkipEmptyParts)) {
            QJsonParseError error;
            const QJsonObject object = QJsonDocument::fromJson(line.toUtf8(), &error).object();
            EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            if (object.contains(QStringLiteral("log")))
                log += object.value(QStringLiteral("log")).toString() + u'\n';
            else
                progress.push_back(object);
        }
    }
};

// Like the confirmer's test, but it also follows the progress reports and builds the expected log
// line from the JSON figures of evaluate.
TEST_F(CliTest, DetectorSavedByTrainMeasuresTheSameInEvaluate)
{
    const QString model = home.filePath(QStringLiteral("detector.mlmodel"));
    const CliResult train = runCli({QStringLiteral("train"), QStringLiteral("detector"), QStringLiteral("--iterations"),
                                    QStringLiteral("100"), QStringLiteral("--no-all-holes"), QStringLiteral("--out"),
                                    model, QStringLiteral("--progress-json")});
    ASSERT_EQ(train.exitCode, 0) << train.err.toStdString();
    const ProgressLines lines(train.err);
    const QString trained = train.lineStarting(lines.log, QStringLiteral("Validation: AP@0.5 "));
    ASSERT_FALSE(trained.isEmpty()) << train.err.toStdString();
    // The bar and the clock never go back; the measured part of the run brings an estimate.
    ASSERT_FALSE(lines.progress.empty());
    double bar = 0, elapsed = 0;
    bool estimatedTimeShown = false;
    for (const QJsonObject& progress : lines.progress) {
        // Adds the progress object to the message of any check that fails in this round.
        SCOPED_TRACE(QJsonDocument(progress).toJson(QJsonDocument::Compact).toStdString());
        // Equal values are allowed, since two reports in a row may show the same progress.
        EXPECT_GE(progress.value(QStringLiteral("progress")).toDouble(), bar);
        EXPECT_GE(progress.value(QStringLiteral("elapsedSeconds")).toDouble(), elapsed);
        bar = progress.value(QStringLiteral("progress")).toDouble();
        elapsed = progress.value(QStringLiteral("elapsedSeconds")).toDouble();
        // Null stands for a remaining time that is not known yet; a known one must not be
        // negative.
        const QJsonValue remaining = progress.value(QStringLiteral("remainingSeconds"));
        EXPECT_TRUE(remaining.isNull() || remaining.toDouble() >= 0);
        // Counts only a remaining time given as a number while the progress itself is not marked
        // as estimated.
        if (!progress.value(QStringLiteral("estimated")).toBool() && remaining.isDouble())
            estimatedTimeShown = true;
    }
    EXPECT_EQ(lines.progress.front().value(QStringLiteral("stage")).toString(), QStringLiteral("Starting"));
    EXPECT_TRUE(estimatedTimeShown);

    const CliResult evaluate =
        runCli({QStringLiteral("evaluate"), model, QStringLiteral("--no-all-holes"), QStringLiteral("--json")});
    ASSERT_EQ(evaluate.exitCode, 0) << evaluate.err.toStdString();
    const QJsonObject json = evaluate.json();
    // Repeats the log's number format: three decimals, so 0.5 reads "0.500", and "n/a" for a
    // figure that is null.
    const auto figure = [](const QJsonValue& value) {
        return value.isNull() ? QStringLiteral("n/a") : QString::number(value.toDouble(), 'f', 3);
    };
    // The log line has rounded figures and the JSON plain numbers, so the line is built again from
    // the JSON and compared as text.
    EXPECT_EQ(QStringLiteral("Validation: AP@0.5 %1, AP@0.5:0.95 %2 (%3 images, %4 boxes)")
                  .arg(figure(json.value(QStringLiteral("ap50"))), figure(json.value(QStringLiteral("ap50to95"))))
                  .arg(json.value(QStringLiteral("pictures")).toInteger())
                  .arg(json.value(QStringLiteral("boxes")).toInteger()),
              trained);
    const QJsonObject byModel = json.value(QStringLiteral("byTargetModel")).toObject();
    // A JSON object's keys come sorted, so B9 stands before Fox although the dataset was generated
    // in the other order.
    EXPECT_EQ(byModel.keys(), (QStringList{QStringLiteral("B9"), QStringLiteral("Fox")}));
    qint64 pictures = 0;
    for (const QJsonValue& figures : byModel)
        pictures += figures.toObject().value(QStringLiteral("pictures")).toInteger();
    // The pictures per target model must add up to the total, so none is left out or counted
    // twice.
    EXPECT_EQ(pictures, json.value(QStringLiteral("pictures")).toInteger());
}

// A Core ML file of a kind the trainer never writes: suppression alone.
QString writeSuppressionOnlyModel(const QString& path)
{
    learning::coreml::Model model;
    model.set_specificationversion(3);
    // Setting this one part decides the model's kind. The file can be read as Core ML, unlike the
    // garbage file, so evaluate has to refuse it for its kind. The path is returned to let the
    // call stand inside an expression.
    model.mutable_nonmaximumsuppression()->set_iouthreshold(0.5);
    learning::coreml::writeModelFile(model, path);
    return path;
}

// Runs the program once for each unusable command line and expects status 2, nothing on standard
// output and a single line starting with "error: " that contains the case's message.
TEST_F(CliTest, UnusableArgumentsGiveOneErrorLineAndStatus2)
{
    const QString garbage = home.filePath(QStringLiteral("garbage.mlmodel"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xff\xff\xff\xff not a model");
    file.close();
    const QString otherKind = writeSuppressionOnlyModel(home.filePath(QStringLiteral("other.mlmodel")));

    struct Case {
        QStringList arguments;
        const char* message;
    };
    const std::vector<Case> cases{
        {{QStringLiteral("scan"), QStringLiteral("--new-impact"), home.filePath(QStringLiteral("missing"))},
         "does not exist"},
        {{QStringLiteral("evaluate"), home.filePath(QStringLiteral("missing.mlmodel"))}, "does not exist"},
        {{QStringLiteral("evaluate"), garbage}, "garbage.mlmodel"},
        {{QStringLiteral("evaluate"), otherKind}, "neither a hole detector nor a shot confirmer"},
        {{QStringLiteral("train"), QStringLiteral("detector"), QStringLiteral("--iterations"), QStringLiteral("0")},
         "out of range"},
        {{QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--tight-box=-4")}, "out of range"},
        {{QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--iterations"), QStringLiteral("many")},
         "whole number"},
        {{QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--target"), QStringLiteral("Elk")},
         "no target model “Elk”"},
        {{QStringLiteral("train"), QStringLiteral("confirmer"), QStringLiteral("--out"),
          home.filePath(QStringLiteral("missing/model.mlmodel"))},
         "does not exist"},
        {{QStringLiteral("train"), QStringLiteral("rtdetr")}, "confirmer or detector"},
        {{QStringLiteral("evaluate"), garbage, QStringLiteral("--split"), QStringLiteral("test")}, "--split"},
        {{QStringLiteral("scan"), QStringLiteral("--install")}, "not an option of scan"},
        {{QStringLiteral("scan"), QStringLiteral("--no-all-holes"), QStringLiteral("--all-holes"), home.path()},
         "cannot be used together"},
        {{QStringLiteral("retrain")}, "Unknown command"},
        {{}, "No command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CliResult result = runCli(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.out.isEmpty()) << result.out.toStdString();
        const QStringList lines = result.err.split(u'\n', Qt::SkipEmptyParts);
        // Has to be an ASSERT, because first() below must not be called on an empty list.
        ASSERT_EQ(lines.size(), 1) << result.err.toStdString();
        EXPECT_TRUE(lines.first().startsWith(QStringLiteral("error: "))) << lines.first().toStdString();
        // The messages are UTF-8, as the one about the target model contains curly quotes.
        EXPECT_TRUE(lines.first().contains(QString::fromUtf8(c.message))) << lines.first().toStdString();
    }
    // After all cases there must still be no settings file, so a failed start does not even create
    // one.
    EXPECT_FALSE(QFileInfo::exists(home.settingsFile()));
}

// Here the arguments are valid but switch off both datasets, leaving nothing to train on. That
// gives status 1 and not 2, and the result is still written as JSON on standard output with the
// outcome "refused".
TEST_F(CliTest, RefusedRunEndsWithStatus1)
{
    const CliResult result =
        runCli({QStringLiteral("train"), QStringLiteral("detector"), QStringLiteral("--no-new-impact"),
                QStringLiteral("--no-all-holes"), QStringLiteral("--json")});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.json().value(QStringLiteral("outcome")).toString(), QStringLiteral("refused"));
    EXPECT_EQ(result.json().value(QStringLiteral("status")).toString(), QStringLiteral("Training cannot start yet."));
}

} // namespace
} // namespace scorvane
