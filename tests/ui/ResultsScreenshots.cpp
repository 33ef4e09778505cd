// Screenshots of the training curve and the validation results view from real runs (run by hand):
//
//   ui_results_screenshots curve <output folder>      a hole-detector run on the demo dataset: the
//                                                      model section with its curve while it trains
//   ui_results_screenshots real <output folder> <all-holes folder> <iterations>
//                                                      a hole-detector run on a folder of real
//                                                      photographs: the results view afterwards
//   ui_results_screenshots confirmer <output folder>  a short shot-confirmer run on the demo
//                                                      dataset: the view of its mistakes
#include "DetectorRunWindow.h"
#include "ScreenshotSupport.h"
#include "controller/TrainerController.h"
#include "demo/DemoDataset.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "results/ValidationResults.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/ContentView.h"
#include "ui/MainWindow.h"
#include "ui/ModelSection.h"
#include "ui/TrainingResultsBlock.h"
#include "ui/ValidationResultsWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

using namespace scorvane;

namespace {

// In milliseconds, the unit of the waits below. The longest, 3 * hour = 10800000, fits easily into
// an int.
constexpr int hour = 3600000;

// Waits for the run and its validation results, then opens and grabs the results view.
bool grabResults(TrainerController& trainer, MainWindow& window, const QString& path)
{
    if (!testing::processEventsUntil([&] { return !trainer.isTraining(); }, 3 * hour))
        return false;
    // The results arrive separately from the end of the run, so they need a wait of their own. It
    // also ends on an error text, otherwise a failed validation would use up the whole hour.
    if (!testing::processEventsUntil(
            [&] { return trainer.validationResults() != nullptr || !trainer.validationResultsError().isEmpty(); },
            hour)) {
        std::fprintf(stderr, "no validation results\n");
        return false;
    }
    std::printf("status: %s\n", qPrintable(trainer.status()));
    // The wait ended with an error instead of results, so there is no view to open.
    if (!trainer.validationResults()) {
        std::fprintf(stderr, "validation results: %s\n", qPrintable(trainer.validationResultsError()));
        return false;
    }
    TrainingResultsBlock* block = window.contentView()->modelSection()->resultsBlock();
    // Must come before resultsWindow(), whose result is used below without a null check.
    block->openResults();
    ValidationResultsWindow* view = block->resultsWindow();
    view->resize(1180, 980);
    testing::runEventsFor(4000); // the thumbnails on screen arrive
    return testing::saveGrab(*view, path);
}

} // namespace

// Exits with 0 when the picture of the chosen mode was saved, 1 when something failed on the way
// and 2 for wrong arguments.
int main(int argc, char** argv)
{
    testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    testing::useLightAppearance();
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The count includes the program's name: "real" needs exactly 5 (program, mode, output,
    // folder, iterations), the other modes at least 3.
    if (argc < 3 || (mode == QStringLiteral("real") && argc != 5)) {
        std::fprintf(stderr,
                     "usage: %s curve|confirmer <output folder>\n       %s real <output folder> <all-holes folder> "
                     "<iterations>\n",
                     argv[0], argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const testing::TemporaryHome home;
    // The "real" mode brings its own photographs, so the demo pictures are generated for the other
    // modes only.
    if (mode != QStringLiteral("real")) {
        QString error;
        if (!demo::generateDemoDatasets(demo::DemoOptions{}, demo::demoDatasetRoots(home.path()), &error)) {
            std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
            return 1;
        }
    }
    const auto settings = SettingsStore::openUserStore();
    Localization localization(*settings);
    Localization::setCurrent(&localization);
    testing::RecordingDesktopActions desktop;
    testing::DetectorRunWindow run(*settings, localization, desktop);
    TrainerController& trainer = run.trainer;
    MainWindow& window = run.window;

    QElapsedTimer clock;
    clock.start();
    // Stays false until a picture is written. A mode that matches no branch below therefore ends
    // with exit code 1.
    bool saved = false;
    if (mode == QStringLiteral("curve")) {
        trainer.setIterations(400);
        trainer.startTraining();
        // Both parts must hold at once: 25 loss points make a visible curve, and the run must
        // still be going on for a picture taken while it trains.
        const bool training = testing::processEventsUntil(
            [&] { return trainer.isTraining() && trainer.trainingCurves().loss.size() >= 25; }, 3 * hour);
        testing::runEventsFor(300);
        QWidget* modelBox = window.contentView()->findChild<QWidget*>(QStringLiteral("modelBox"));
        saved =
            training && modelBox && testing::saveGrab(*modelBox, output.filePath(QStringLiteral("training-curve.png")));
        // Cancelled whether or not the picture was saved. The wait after it lets the run stop
        // before the window and the controller are destroyed at the end of main.
        trainer.cancelTraining();
        (void)testing::processEventsUntil([&] { return !trainer.isTraining(); }, hour);
    } else if (mode == QStringLiteral("real")) {
        // Leaves the given all-holes folder as the source of pictures, so the results come from
        // the real photographs.
        trainer.setIncludeNewImpactSamples(false);
        trainer.setIncludeAllHolesDataset(true);
        trainer.setAllHolesDatasetPath(QString::fromLocal8Bit(argv[3]));
        // Text that is not a number is converted to 0 by toLongLong.
        trainer.setIterations(QString::fromLocal8Bit(argv[4]).toLongLong());
        // Scans after the folder and the switches are set, so that training starts from the new
        // selection.
        trainer.scanDataset();
        trainer.startTraining();
        saved = grabResults(trainer, window, output.filePath(QStringLiteral("validation-results-real.png")));
    } else if (mode == QStringLiteral("confirmer")) {
        trainer.setModelKind(TrainerModelKind::confirmer);
        // Kept to 10 iterations, because the picture is meant to show mistakes and a short run
        // leaves some.
        trainer.setConfirmerIterations(10);
        trainer.startTraining();
        saved = grabResults(trainer, window, output.filePath(QStringLiteral("validation-results-confirmer.png")));
    }
    std::printf("%s: %.1f s\n", qPrintable(mode), static_cast<double>(clock.elapsed()) / 1000.0);
    // The window and the controller are still alive here, but no events are processed after this
    // line.
    Localization::setCurrent(nullptr);
    return saved ? 0 : 1;
}
