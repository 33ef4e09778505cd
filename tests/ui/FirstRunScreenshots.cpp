// Not a test: renders the documentation's pictures of a first run in a sandbox home with no
// data and no stored window frame: the window as it opens, the File menu with Create Demo
// Dataset…, and the log after the user dragged its handle with following on.
//   ui_first_run_screenshots <output folder>
// The picture of the first launch is true to size on the platform's screen; for a desktop-sized
// screen run it offscreen with a screen configuration, for example
//   QT_QPA_PLATFORM=offscreen:configfile=screen.json (one screen 1600 x 1200).
#include "ScreenshotSupport.h"
#include "app/WindowFrameMemory.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/ContentView.h"
#include "ui/LogResizeHandle.h"
#include "ui/LogoView.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>

#include <cstdio>

namespace {

using namespace scorvane;

// Presses on the handle, moves by dy in steps and releases, as a user's drag does.
void dragHandle(LogResizeHandle& handle, int dy)
{
    const QPoint start = handle.rect().center();
    const QPoint globalStart = handle.mapToGlobal(start);
    auto send = [&](QEvent::Type type, int offset, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(start + QPoint(0, offset)), QPointF(globalStart + QPoint(0, offset)), button,
                          buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&handle, &event);
    };
    send(QEvent::MouseButtonPress, 0, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= 10; ++step) {
        send(QEvent::MouseMove, dy * step / 10, Qt::NoButton, Qt::LeftButton);
        testing::runEventsFor(20);
    }
    send(QEvent::MouseButtonRelease, dy, Qt::LeftButton, Qt::NoButton);
}

} // namespace

int main(int argc, char** argv)
{
    testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    const std::optional<QDir> outputArgument = testing::outputFolderArgument(argc, argv);
    if (!outputArgument)
        return 2;
    const QDir& output = *outputArgument;
    testing::useLightAppearance();

    testing::TemporaryHome home;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization(*settings, [] { return QStringList{QStringLiteral("en")}; });
    Localization::setCurrent(&localization);
    testing::RecordingDesktopActions desktop;
    bool saved = true;
    {
        TrainerController trainer(*settings, localization, desktop);
        MainWindow window(trainer, *settings, 1);
        WindowFrameMemory::attach(window, *settings, 1);
        window.show();
        testing::runEventsFor(LogoView::fadeInMs + 300);
        const QRect available = window.screen()->availableGeometry();
        std::printf("screen %dx%d; the window opened at %dx%d at (%d, %d)\n", available.width(), available.height(),
                    window.width(), window.height(), window.x(), window.y());
        saved = testing::saveGrab(window, output.filePath(QStringLiteral("first-launch.png"))) && saved;

        // The File menu, as the empty dataset section tells the user to open it.
        QMenu* file = window.menuBar()->actions().front()->menu();
        file->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
        testing::runEventsFor(300);
        saved = testing::saveGrab(*file, output.filePath(QStringLiteral("first-launch-file-menu.png"))) && saved;
        file->hide();

        // A log longer than its panel, then the handle dragged up with following on.
        for (int iteration = 10; iteration <= 2000; iteration += 10)
            trainer.appendConsole(QStringLiteral("Iteration %1/2000  loss %2  learning rate 0.001\n")
                                      .arg(iteration)
                                      .arg(2.0 / (1.0 + iteration / 200.0), 0, 'f', 4));
        trainer.appendConsole(QStringLiteral("\x1b[32m[ScorvaneLive] Training finished.\x1b[0m\n"));
        testing::runEventsFor(300);
        dragHandle(*window.contentView()->logResizeHandle(), -160);
        testing::runEventsFor(300);
        saved = testing::saveGrab(window, output.filePath(QStringLiteral("log-resized-following.png"))) && saved;
    }
    Localization::setCurrent(nullptr);
    return saved ? 0 : 1;
}
