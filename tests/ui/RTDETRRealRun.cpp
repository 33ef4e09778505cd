// A real RT-DETR run from the window on this machine. In a sandbox home with the default demo
// dataset it chooses the RT-DETR Float16 engine with its radio button and presses Install RT-DETR
// Tools, which runs the kit's own setup.sh against the Python package index; then it presses
// Train & Install for a short training with the kit's tiny RT-DETR configuration, which exports,
// trains, converts and installs the package for the companion app. It writes rtdetr-install.png
// after the installation and rtdetr-run-installed.png after the run, and prints the whole training
// log of both, the status lines, the time of every phase and what the installation left in the
// companion app's folders. It downloads several gigabytes, so it is run by hand, not by CTest.
//
//   ui_rtdetr_real_run <output folder> <log file>
#include "DetectorRunWindow.h"
#include "ScreenshotSupport.h"
#include "controller/TrainerController.h"
#include "demo/DemoDataset.h"
#include "install/ModelInstaller.h"
#include "log/TrainingConsole.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "rtdetr/KitLocations.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using namespace scorvane;

constexpr int fortyMinutes = 40 * 60 * 1000;

// The report of the tool: written to stdout and to the log file as it goes.
class Report {
public:
    explicit Report(const QString& path)
        : file_(path)
    {
        opened_ = file_.open(QIODevice::WriteOnly | QIODevice::Truncate);
    }

    [[nodiscard]] bool isOpen() const { return opened_; }

    void write(const QString& text)
    {
        const QByteArray bytes = text.toUtf8();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
        std::fflush(stdout);
        file_.write(bytes);
        file_.flush();
    }
    void line(const QString& text) { write(text + u'\n'); }

private:
    QFile file_;
    bool opened_ = false;
};

// Everything the training log is given, kept whole (the log itself keeps only its last 12000
// characters) and echoed to the report as it arrives.
class LogCapture {
public:
    LogCapture(TrainingConsole& console, Report& report)
    {
        connection_ = QObject::connect(&console, &TrainingConsole::appended, &console,
                                       [this, &report](const ConsoleUpdate& update) {
                                           for (const ConsoleRun& run : update.runs) {
                                               text_ += run.text;
                                               report.write(run.text);
                                           }
                                       });
    }
    ~LogCapture() { QObject::disconnect(connection_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The text captured since the last call.
    QString take() { return std::exchange(text_, QString()); }

private:
    QMetaObject::Connection connection_;
    QString text_;
};

// The stages of the controller's run, with the moment each began (measured from start()), the
// largest progress shown during it and whether a remaining time was shown.
class StageClock {
public:
    explicit StageClock(TrainerController& trainer)
    {
        connection_ = QObject::connect(&trainer, &TrainerController::changed, &trainer, [this, &trainer] {
            if (!clock_.isValid() || !trainer.isTraining())
                return;
            if (stages_.empty() || stages_.back().name != trainer.trainingStage())
                stages_.push_back({trainer.trainingStage(), clock_.elapsed(), 0.0, false});
            stages_.back().progress = std::max(stages_.back().progress, trainer.trainingProgress());
            stages_.back().estimated = stages_.back().estimated || trainer.estimatedRemainingTime().has_value();
        });
    }
    ~StageClock() { QObject::disconnect(connection_); }
    StageClock(const StageClock&) = delete;
    StageClock& operator=(const StageClock&) = delete;

    void start() { clock_.start(); }
    [[nodiscard]] qint64 elapsed() const { return clock_.elapsed(); }

    // One line per stage with its duration; the last stage runs until end.
    [[nodiscard]] QStringList lines(qint64 end) const
    {
        QStringList result;
        for (size_t i = 0; i < stages_.size(); ++i) {
            const Stage& stage = stages_[i];
            const qint64 until = i + 1 < stages_.size() ? stages_[i + 1].began : end;
            result.append(QStringLiteral("  %1 s  %2 (from %3 s; bar up to %4%%5)")
                              .arg(seconds(until - stage.began), 7)
                              .arg(stage.name, seconds(stage.began))
                              .arg(qRound(stage.progress * 100.0))
                              .arg(stage.estimated ? QStringLiteral(", remaining time shown") : QString()));
        }
        return result;
    }

    static QString seconds(qint64 milliseconds) { return QString::number(double(milliseconds) / 1000.0, 'f', 1); }

private:
    struct Stage {
        QString name;
        qint64 began;
        double progress;
        bool estimated;
    };

    QMetaObject::Connection connection_;
    QElapsedTimer clock_;
    std::vector<Stage> stages_;
};

// Bytes in the files below folder; links are not followed.
qint64 folderBytes(const QString& folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

QString gigabytes(qint64 bytes)
{
    return QString::number(double(bytes) / 1e9, 'f', 2) + QStringLiteral(" GB");
}

// The items directly inside folder, sorted, or "(missing)".
QString listing(const QString& folder)
{
    const QStringList names =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    return QFileInfo(folder).isDir() ? names.join(QStringLiteral(", ")) : QStringLiteral("(missing)");
}

void printStatus(Report& report, const TrainerController& trainer)
{
    report.line(QStringLiteral("status: ") + trainer.status());
    report.line(QStringLiteral("details: ") + trainer.details());
}

// Presses the window's button with this object name when it is shown and enabled.
bool press(MainWindow& window, const QString& objectName, Report& report)
{
    auto* button = window.findChild<QAbstractButton*>(objectName);
    if (!button || !button->isVisible() || !button->isEnabled()) {
        report.line(QStringLiteral("FAILED: the button ") + objectName + QStringLiteral(" is not there to press"));
        return false;
    }
    // A doubled ampersand shows as one; a single one marks the shortcut letter.
    const QString label = QString(button->text()).replace(QStringLiteral("&&"), QStringLiteral("&"));
    report.line(QStringLiteral("pressing \"") + label + QStringLiteral("\" (") + objectName + u')');
    button->click();
    return true;
}

// Checks and prints what the installation left for the companion app; returns whether it is all
// there as the installer writes it.
bool checkInstalledModel(Report& report, const TrainerController& trainer, const SettingsStore& settings)
{
    const InstallLocations locations = InstallLocations::standard();
    const QString installed = QDir(locations.modelFolder).filePath(QStringLiteral("BulletHoleDetector.mlpackage"));
    bool ok = QFileInfo(installed).isDir();
    report.line(QStringLiteral("installed package: ") + paths::abbreviateTilde(installed) +
                (ok ? QStringLiteral(" (%1 bytes)").arg(folderBytes(installed)) : QStringLiteral(" MISSING")));
    QDirIterator files(installed, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        report.line(QStringLiteral("  ") + QDir(installed).relativeFilePath(files.filePath()) +
                    QStringLiteral(" (%1 bytes)").arg(files.fileInfo().size()));
    }
    report.line(QStringLiteral("model folder: ") + listing(locations.modelFolder));
    report.line(QStringLiteral("backup folder: ") + listing(locations.backupFolder()));
    report.line(QStringLiteral("model library: ") + listing(locations.libraryFolder));

    QFile recordFile(locations.activeModelRecord());
    const QByteArray recordBytes = recordFile.open(QIODevice::ReadOnly) ? recordFile.readAll() : QByteArray();
    report.line(QStringLiteral("ActiveModel.json: ") + QString::fromUtf8(recordBytes).trimmed());
    const QJsonObject record = QJsonDocument::fromJson(recordBytes).object();
    const QString entry = record.value(QStringLiteral("fileName")).toString();
    const bool recordOk =
        entry.startsWith(QStringLiteral("RTDETR-Float16-")) && entry.endsWith(QStringLiteral(".mlpackage")) &&
        QFileInfo(QDir(locations.libraryFolder).filePath(entry)).isDir() &&
        record.value(QStringLiteral("displayName")).toString() == entry.chopped(QStringLiteral(".mlpackage").size());
    report.line(QStringLiteral("active record names an RT-DETR Float16 library entry that exists: ") +
                (recordOk ? QStringLiteral("yes") : QStringLiteral("NO")));

    const QString exported =
        QDir(locations.exportFolder).filePath(QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage"));
    const bool exportOk = QFileInfo(exported).isDir();
    report.line(QStringLiteral("exported copy: ") + paths::abbreviateTilde(exported) +
                (exportOk ? QString() : QStringLiteral(" MISSING")));
    const QString lastExportName = settings.value(settings_keys::lastExportName).toString();
    report.line(QStringLiteral("trainer.lastExportName: ") + lastExportName);
    report.line(QStringLiteral("last model path: ") + trainer.lastModelPath());
    return ok && recordOk && exportOk && trainer.lastModelPath() == installed &&
           lastExportName == QFileInfo(exported).fileName();
}

// The installation of the kit's tools from the window. Returns whether they are installed.
bool installTools(MainWindow& window, TrainerController& trainer, LogCapture& log, Report& report)
{
    report.line(QStringLiteral("== Install RT-DETR Tools"));
    QElapsedTimer clock;
    clock.start();
    if (!press(window, QStringLiteral("installRTDETRTools"), report) || !trainer.isInstallingRTDETRTools())
        return false;
    const bool finished = testing::processEventsUntil([&] { return !trainer.isInstallingRTDETRTools(); }, fortyMinutes);
    const qint64 took = clock.elapsed();
    const QString text = log.take();
    report.line(
        QStringLiteral("\n== Install finished: %1, setup.sh from the window took %2 s")
            .arg(finished ? QStringLiteral("yes") : QStringLiteral("NO (timed out)"), StageClock::seconds(took)));
    printStatus(report, trainer);
    report.line(QStringLiteral("log: %1 characters, %2 lines; the window's log holds the same text: %3")
                    .arg(text.size())
                    .arg(text.count(u'\n') + 1)
                    .arg(trainer.console().consoleTail().plainText() == text ? QStringLiteral("yes")
                                                                             : QStringLiteral("no (trimmed)")));
    const QString venv = QDir(kit::kitFolder()).filePath(QStringLiteral("venv"));
    report.line(QStringLiteral("venv: ") + paths::abbreviateTilde(venv) + QStringLiteral(", ") +
                gigabytes(folderBytes(venv)));
    report.line(QStringLiteral("sandbox home: ") + gigabytes(folderBytes(QDir::homePath())));
    return finished && kit::rtdetrToolsInstalled() && trainer.status() == QStringLiteral("RT-DETR tools installed.");
}

// A short RT-DETR training from the window. Returns whether it installed the model.
bool trainAndInstall(MainWindow& window, TrainerController& trainer, const SettingsStore& settings, LogCapture& log,
                     Report& report)
{
    report.line(QStringLiteral("\n== Train & Install, RT-DETR Float16"));
    // The smallest model the kit has, so the run takes minutes on a processor; every child process
    // inherits it.
    qputenv("SCORVANE_RTDETR_TINY", "1");
    trainer.setRtdetrEpochs(3);
    report.line(QStringLiteral("SCORVANE_RTDETR_TINY=1, passes set to %1 (a run makes at least 5)")
                    .arg(trainer.rtdetrEpochs()));
    StageClock stages(trainer);
    stages.start();
    if (!press(window, QStringLiteral("trainAndInstall"), report) || !trainer.isTraining()) {
        printStatus(report, trainer);
        return false;
    }
    const bool finished = testing::processEventsUntil([&] { return !trainer.isTraining(); }, fortyMinutes);
    const qint64 took = stages.elapsed();
    const QString text = log.take();
    report.line(
        QStringLiteral("\n== Run finished: %1, %2 s in all")
            .arg(finished ? QStringLiteral("yes") : QStringLiteral("NO (timed out)"), StageClock::seconds(took)));
    for (const QString& line : stages.lines(took))
        report.line(line);
    printStatus(report, trainer);
    report.line(QStringLiteral("log: %1 characters; the window's log holds the same text: %2")
                    .arg(text.size())
                    .arg(trainer.console().consoleTail().plainText() == text ? QStringLiteral("yes")
                                                                             : QStringLiteral("no (trimmed)")));
    const bool installed = checkInstalledModel(report, trainer, settings);
    return finished && installed && trainer.status() == QStringLiteral("RT-DETR detector (Float16) installed.");
}

} // namespace

int main(int argc, char** argv)
{
    testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <output folder> <log file>\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    Report report(QString::fromLocal8Bit(argv[2]));
    if (!report.isOpen()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 2;
    }
    testing::useLightAppearance();

    QString sandbox;
    bool succeeded = false;
    {
        const testing::TemporaryHome home;
        sandbox = home.path();
        report.line(QStringLiteral("sandbox home: ") + sandbox);
        QString error;
        if (!demo::generateDemoDatasets(demo::DemoOptions{}, demo::demoDatasetRoots(home.path()), &error)) {
            report.line(QStringLiteral("demo dataset: ") + error);
            return 1;
        }
        const auto settings = SettingsStore::openUserStore();
        // A taller log than the default, so the pictures show more of what the tools printed.
        settings->setValue(settings_keys::trainingLogHeight, 360.0);
        Localization localization(*settings, [] { return QStringList{QStringLiteral("en")}; });
        Localization::setCurrent(&localization);
        testing::RecordingDesktopActions desktop;
        {
            // The program's own kit, from the source tree; the controller copies it into the sandbox.
            testing::DetectorRunWindow run(*settings, localization, desktop,
                                           [] { return std::optional<QString>(QStringLiteral(KIT_RESOURCES)); });
            TrainerController& trainer = run.trainer;
            MainWindow& window = run.window;
            testing::runEventsFor(500);
            LogCapture log(trainer.console(), report);

            if (press(window, QStringLiteral("rtdetrFloat16Option"), report) &&
                trainer.detectorEngine() == DetectorEngine::rtdetrFloat16 &&
                installTools(window, trainer, log, report)) {
                testing::runEventsFor(500);
                testing::showModelSection(window);
                testing::runEventsFor(300);
                const bool savedInstall =
                    testing::saveGrab(window, output.filePath(QStringLiteral("rtdetr-install.png")));
                const bool installed = trainAndInstall(window, trainer, *settings, log, report);
                testing::runEventsFor(500);
                testing::showModelSection(window);
                testing::runEventsFor(300);
                succeeded = installed && savedInstall &&
                            testing::saveGrab(window, output.filePath(QStringLiteral("rtdetr-run-installed.png")));
            }
        }
        Localization::setCurrent(nullptr);
    }
    report.line(QStringLiteral("sandbox removed: ") +
                (QFileInfo::exists(sandbox) ? QStringLiteral("NO") : QStringLiteral("yes")));
    report.line(succeeded ? QStringLiteral("RESULT: installed") : QStringLiteral("RESULT: FAILED"));
    return succeeded ? 0 : 1;
}
