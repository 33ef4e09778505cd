// Renders the main window offscreen with a scanned fixture dataset and writes the pictures used
// in the documentation: main-window.png (wide, hole detector), main-window-narrow.png (narrow,
// shot confirmer), and a hole-detector run driven by hand, main-window-training.png while it
// trains and main-window-installed.png after it installed its model.
// With a language code it writes main-window-<code>.png instead, the wide window in that
// language; with "minimum" after the code, pictures of the window at its minimum size in that
// language: main-window-<code>-minimum.png as it opens, and the full height of the sections at
// the minimum width for the shot confirmer, the Create ML detector and the RT-DETR detector.
// Usage: ui_window_screenshots <output folder> [<language code> [minimum]]
#include "FixtureDataset.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/RunDriver.h"
#include "support/TemporaryHome.h"
#include "ui/ButtonPaddingStyle.h"
#include "ui/ContentView.h"
#include "ui/HeaderView.h"
#include "ui/LogoView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cstdio>

namespace {

using namespace scorvane;

// Lets timers and animations run for a while.
void runEventsFor(int milliseconds)
{
    (void)testing::processEventsUntil([] { return false; }, milliseconds);
}

bool writeFixtures()
{
    using testing::pictures;
    std::vector<testing::FixturePicture> impact;
    for (const auto& [model, positives, negatives] :
         {std::tuple{"Deer", 14, 6}, std::tuple{"Fox", 22, 9}, std::tuple{"Sport", 12, 5}}) {
        for (const auto& p : pictures(QString::fromLatin1(model), QStringLiteral("shot_"), positives, true, true))
            impact.push_back(p);
        for (const auto& p : pictures(QString::fromLatin1(model), QStringLiteral("empty_"), negatives, false, true))
            impact.push_back(p);
    }
    std::vector<testing::FixturePicture> allHoles = pictures(QStringLiteral("Fox"), QStringLiteral("all_"), 26, true);
    for (const auto& p : pictures(QStringLiteral("Deer"), QStringLiteral("all_"), 4, false))
        allHoles.push_back(p);
    return testing::writeDataset(testing::newImpactRoot(), impact) &&
           testing::writeDataset(testing::allHolesRoot(), allHoles);
}

// Scrolls the sections so that the model section and the integration section below it are in view.
void showProgress(MainWindow& window)
{
    auto* sections = window.contentView()->findChild<QScrollArea*>(QStringLiteral("sections"));
    auto* modelBox = window.contentView()->findChild<QWidget*>(QStringLiteral("modelBox"));
    if (sections && modelBox)
        sections->verticalScrollBar()->setValue(modelBox->y() - 12);
}

bool grab(MainWindow& window, QSize size, const QString& path)
{
    window.resize(size);
    runEventsFor(300);
    const bool saved = window.grab().save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path), window.width(),
                window.height());
    return saved;
}

// The window at its minimum size, and the sections' full height at the minimum width for each
// kind of model, so that every text can be seen at the narrowest width the window allows.
bool grabMinimum(TrainerController& trainer, MainWindow& window, const QDir& output, const QString& language)
{
    const QString prefix = QStringLiteral("main-window-%1-minimum").arg(language);
    // A top-level window is never made smaller than its layout's minimum size.
    bool saved = grab(window, QSize(1, 1), output.filePath(prefix + QStringLiteral(".png")));
    const int minimumWidth = window.width();
    auto* sections = window.contentView()->findChild<QScrollArea*>(QStringLiteral("sections"));
    const struct {
        TrainerModelKind kind;
        DetectorEngine engine;
        const char* name;
    } states[] = {
        {TrainerModelKind::confirmer, DetectorEngine::createML, "confirmer"},
        {TrainerModelKind::detector, DetectorEngine::createML, "detector"},
        {TrainerModelKind::detector, DetectorEngine::rtdetrFloat16, "rtdetr"},
    };
    for (const auto& state : states) {
        trainer.setModelKind(state.kind);
        trainer.setDetectorEngine(state.engine);
        trainer.scanDataset();
        window.resize(minimumWidth, 900);
        runEventsFor(300);
        // Tall enough for the whole column above a log of its default height.
        const int extra = sections ? sections->widget()->sizeHint().height() - sections->viewport()->height() : 0;
        saved = grab(window, QSize(minimumWidth, 900 + std::max(0, extra)),
                     output.filePath(prefix + QStringLiteral("-%1.png").arg(QLatin1String(state.name)))) &&
                saved;
    }
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const bool minimum = argc == 4 && qstrcmp(argv[3], "minimum") == 0;
    if (argc < 2 || argc > 4 || (argc == 4 && !minimum)) {
        std::fprintf(stderr, "usage: %s <output folder> [<language code> [minimum]]\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    const QString language = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : QString();

    // The light appearance, whatever the machine's theme.
    ButtonPaddingStyle::install(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    testing::TemporaryHome home;
    if (!writeFixtures())
        return 1;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization(*settings, [] { return QStringList{QStringLiteral("en")}; });
    Localization::setCurrent(&localization);
    if (!language.isEmpty()) {
        if (!localization.hasTable(language)) {
            std::fprintf(stderr, "no string table for %s\n", qPrintable(language));
            return 2;
        }
        localization.setLanguageCode(language);
    }
    testing::RecordingDesktopActions desktop;
    int result = 0;
    {
        // The runs of this tool are driven by hand below; its pipelines leave a run open.
        const CreateMLPipeline leaveRunOpen = [](RunReporter&, const CreateMLRunInputs&) {};
        TrainerController trainer(*settings, localization, desktop, TrainingPipelines{leaveRunOpen, leaveRunOpen});
        trainer.setModelKind(TrainerModelKind::detector);
        trainer.scanDataset();
        MainWindow window(trainer, *settings, 1);
        window.show();
        // Let the header logo finish fading in.
        runEventsFor(LogoView::fadeInMs + 300);
        if (!language.isEmpty()) {
            const bool saved = minimum ? grabMinimum(trainer, window, output, language)
                                       : grab(window, QSize(1100, 1060),
                                              output.filePath(QStringLiteral("main-window-%1.png").arg(language)));
            Localization::setCurrent(nullptr);
            return saved ? 0 : 1;
        }
        if (!grab(window, QSize(1100, 1060), output.filePath(QStringLiteral("main-window.png"))))
            result = 1;

        trainer.setModelKind(TrainerModelKind::confirmer);
        trainer.scanDataset();
        if (!grab(window, QSize(640, 900), output.filePath(QStringLiteral("main-window-narrow.png"))))
            result = 1;

        trainer.setModelKind(TrainerModelKind::detector);
        trainer.startTraining();
        testing::RunDriver{trainer}.reportStage(localized("Preparing train/validation split"), 0.03, true);
        trainer.appendConsole(QStringLiteral("[ScorvaneLive] Training started: 2000 iterations.\n"));
        testing::RunDriver{trainer}.reportStage(localized("Training with Apple Create ML"), 0.12, true);
        testing::RunDriver{trainer}.applyTrainingProgress(createMLProgressBand, 0.46, 212);
        window.resize(1100, 1060);
        runEventsFor(300);
        showProgress(window);
        if (!grab(window, QSize(1100, 1060), output.filePath(QStringLiteral("main-window-training.png"))))
            result = 1;

        trainer.appendConsole(QStringLiteral("[ScorvaneLive] Training finished in 451 s.\n"));
        testing::RunDriver{trainer}.endRunSucceeded(
            QDir::home().filePath(QStringLiteral("Library/Containers/com.Draxley.ScorvaneLive/Data/Library/"
                                                 "Application Support/Scorvane/AIModel/BulletHoleDetector.mlmodel")),
            localized("Model trained and installed successfully."),
            localized("Installed BulletHoleDetector.mlmodel for ScorvaneLive on this Mac. For iPhone or "
                      "iPad, press ‘Show Model for iPhone/iPad’ and AirDrop it or save it to iCloud "
                      "Drive, then import it in ScorvaneLive. If ScorvaneLive is open, press ‘Refresh "
                      "Core ML Model’."));
        runEventsFor(300);
        showProgress(window);
        if (!grab(window, QSize(1100, 1060), output.filePath(QStringLiteral("main-window-installed.png"))))
            result = 1;
    }
    Localization::setCurrent(nullptr);
    return result;
}
