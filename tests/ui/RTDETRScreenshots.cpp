// Renders the main window offscreen with the RT-DETR Float16 engine chosen and writes the
// documentation's pictures of the RT-DETR section: rtdetr-tools-missing.png before the kit's
// tools are installed, rtdetr-tools-installed.png once they are and a finished training can be
// converted, and rtdetr-licence.png, the licence sheet.
// Usage: ui_rtdetr_screenshots <output folder>
#include "FixtureDataset.h"
#include "ScreenshotSupport.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "rtdetr/KitLocations.h"
#include "rtdetr/RTDETRPipeline.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/ContentView.h"
#include "ui/MainWindow.h"
#include "ui/ModelSection.h"
#include "ui/RTDETRLicenceView.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

using namespace scorvane;

// Writes 22 + 9 = 31 pictures into the new-impact root and 26 into the all-holes root. A failure
// in the first write skips the second, and main then stops with exit code 1.
bool writeFixtures()
{
    using testing::pictures;
    std::vector<testing::FixturePicture> impact = pictures(QStringLiteral("Fox"), QStringLiteral("shot_"), 22, true);
    for (const auto& p : pictures(QStringLiteral("Fox"), QStringLiteral("empty_"), 9, false))
        impact.push_back(p);
    return testing::writeDataset(testing::newImpactRoot(), impact) &&
           testing::writeDataset(testing::allHolesRoot(),
                                 pictures(QStringLiteral("Fox"), QStringLiteral("all_"), 26, true));
}

// Creates the parent folders, replaces whatever the file held and reports success as a bool. The
// result of mkpath is not looked at, because a folder that could not be made shows up as a failed
// open.
bool writeFile(const QString& path, const QByteArray& content, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write counts as a failure too: write returns the number of bytes taken, or -1 on an
    // error.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    // Closing flushes the buffered bytes before the permissions change.
    file.close();
    return !executable ||
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which picks its platform plugin while it is constructed.
    testing::preferOffscreenPlatform();
    QApplication application(argc, argv);
    const std::optional<QDir> outputArgument = testing::outputFolderArgument(argc, argv);
    if (!outputArgument)
        return 2;
    const QDir& output = *outputArgument;

    testing::useLightAppearance();

    // Declared before the settings, the localization and the controller, so it is destroyed after
    // all of them.
    testing::TemporaryHome home;
    if (!writeFixtures())
        return 1;
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization(*settings, [] { return QStringList{QStringLiteral("en")}; });
    Localization::setCurrent(&localization);
    testing::RecordingDesktopActions desktop;
    // A picture that cannot be saved sets this to 1, but the remaining pictures are still
    // attempted.
    int result = 0;
    {
        // The program's own kit copy, from the source tree.
        TrainerController trainer(*settings, localization, desktop, TrainingPipelines{},
                                  [] { return std::optional<QString>(QStringLiteral(KIT_RESOURCES)); });
        trainer.setModelKind(TrainerModelKind::detector);
        trainer.setDetectorEngine(DetectorEngine::rtdetrFloat16);
        trainer.scanDataset();
        MainWindow window(trainer, *settings, 1);
        window.contentView()->modelSection()->setShowAdvanced(true);
        window.show();
        window.resize(1100, 1160);
        testing::runEventsFor(2300);
        testing::showModelSection(window);
        testing::runEventsFor(300);
        if (!testing::saveGrab(window, output.filePath(QStringLiteral("rtdetr-tools-missing.png"))))
            result = 1;

        // What the installer and a finished training leave in the kit folder.
        const QDir kitFolder(kit::kitFolder());
        // The interpreter is a stub that exits with 1; here it needs to exist, not to work. The
        // marker stands for a finished training.
        if (!writeFile(kitFolder.filePath(QStringLiteral("venv/bin/python")), "#!/bin/sh\nexit 1\n", true) ||
            !writeFile(lastRunMarker(kit::kitFolder(), kitRunName()), "{}", false))
            result = 1;
        // The two files were written without the controller's knowledge, so another scan and a
        // round of events let the window catch up before the second picture.
        trainer.scanDataset();
        testing::runEventsFor(300);
        testing::showModelSection(window);
        testing::runEventsFor(300);
        if (!testing::saveGrab(window, output.filePath(QStringLiteral("rtdetr-tools-installed.png"))))
            result = 1;

        RTDETRLicenceView sheet(trainer.rtdetrLicenceText());
        sheet.show();
        testing::runEventsFor(300);
        if (!testing::saveGrab(sheet, output.filePath(QStringLiteral("rtdetr-licence.png"))))
            result = 1;
    }
    // The inner block has already destroyed the sheet, the window and the controller, in that
    // order. The global pointer is cleared while the localization still exists, so it never
    // dangles.
    Localization::setCurrent(nullptr);
    return result;
}
