// Screenshots of a real hole-detector run from the window: the default demo dataset generated into
// a sandbox home, Train & Install's command with the real pipeline, one picture while training
// (progress block with its remaining time) and one after the installation.
//
//   ui_real_run_screenshots <output folder>
#include "DetectorRunWindow.h"
#include "ScreenshotSupport.h"
#include "controller/TrainerController.h"
#include "demo/DemoDataset.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cstdio>

using namespace scorvane;

// Exits with 0 when both pictures were saved, 1 when a step failed and 2 without an output folder.
int main(int argc, char** argv)
{
    testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    const std::optional<QDir> outputArgument = testing::outputFolderArgument(argc, argv);
    if (!outputArgument)
        return 2;
    const QDir& output = *outputArgument;
    const testing::TemporaryHome home;

    QString error;
    // The datasets must exist before the run window is built and training starts.
    if (!demo::generateDemoDatasets(demo::DemoOptions{}, demo::demoDatasetRoots(home.path()), &error)) {
        std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
        return 1;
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
    trainer.startTraining();
    // Waits for both conditions, so the picture shows a well-filled progress bar together with a
    // remaining time. The limit is 1800000 ms, or 30 minutes.
    const bool training = testing::processEventsUntil(
        [&] { return trainer.trainingProgress() > 0.4 && trainer.estimatedRemainingTime().has_value(); }, 1800000);
    // After a timeout no picture is taken, but the program goes on and still waits for the end of
    // the run.
    const bool savedTraining =
        training && testing::saveGrab(window, output.filePath(QStringLiteral("main-window-training.png")));
    // Has its own 30 minutes, so the two waits together take an hour at most.
    const bool finished = testing::processEventsUntil([&] { return !trainer.isTraining(); }, 1800000);
    // Gives the window time to draw the finished state before it is grabbed.
    testing::runEventsFor(300);
    const bool savedInstalled =
        finished && testing::saveGrab(window, output.filePath(QStringLiteral("main-window-installed.png")));
    // Printed on failure too, as the status helps to tell why a picture is absent.
    std::printf("run: %.1f s, status: %s\n", static_cast<double>(clock.elapsed()) / 1000.0,
                qPrintable(trainer.status()));
    // Cleared before the localization goes out of scope, so the global pointer does not outlive
    // it.
    Localization::setCurrent(nullptr);
    return savedTraining && savedInstalled ? 0 : 1;
}
