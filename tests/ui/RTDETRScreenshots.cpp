// Renders the main window offscreen with the RT-DETR Float16 engine chosen and writes the
// documentation's pictures of the RT-DETR section: rtdetr-tools-missing.png before the kit's
// tools are installed, rtdetr-tools-installed.png once they are and a finished training can be
// converted, and rtdetr-licence.png, the licence sheet.
// Usage: ui_rtdetr_screenshots <output folder>
#include "FixtureDataset.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "rtdetr/KitLocations.h"
#include "rtdetr/RTDETRPipeline.h"
#include "support/EventLoopWait.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"
#include "ui/ContentView.h"
#include "ui/MainWindow.h"
#include "ui/ModelSection.h"
#include "ui/RTDETRLicenceView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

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
    std::vector<testing::FixturePicture> impact = pictures(QStringLiteral("Fox"), QStringLiteral("shot_"), 22, true);
    for (const auto& p : pictures(QStringLiteral("Fox"), QStringLiteral("empty_"), 9, false))
        impact.push_back(p);
    return testing::writeDataset(testing::newImpactRoot(), impact) &&
           testing::writeDataset(testing::allHolesRoot(),
                                 pictures(QStringLiteral("Fox"), QStringLiteral("all_"), 26, true));
}

bool writeFile(const QString& path, const QByteArray& content, bool executable)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return false;
    file.close();
    return !executable ||
           QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Scrolls the sections so that the model section starts at the top.
void showModelSection(MainWindow& window)
{
    auto* sections = window.contentView()->findChild<QScrollArea*>(QStringLiteral("sections"));
    auto* modelBox = window.contentView()->findChild<QWidget*>(QStringLiteral("modelBox"));
    if (sections && modelBox)
        sections->verticalScrollBar()->setValue(modelBox->y() - 12);
}

bool save(QWidget& widget, const QString& path)
{
    const bool saved = widget.grab().save(path);
    std::printf("%s %s (%dx%d)\n", saved ? "wrote" : "could not write", qPrintable(path), widget.width(),
                widget.height());
    return saved;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));

    // The light appearance, whatever the machine's theme.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());

    testing::TemporaryHome home;
    if (!writeFixtures())
        return 1;
    // The program's own kit copy, from the source tree.
    kit::overrideKitResources(QStringLiteral(KIT_RESOURCES));
    std::unique_ptr<SettingsStore> settings = SettingsStore::openUserStore();
    Localization localization(*settings, [] { return QStringList{QStringLiteral("en")}; });
    Localization::setCurrent(&localization);
    testing::RecordingDesktopActions desktop;
    int result = 0;
    {
        TrainerController trainer(*settings, localization, desktop);
        trainer.setModelKind(TrainerModelKind::detector);
        trainer.setDetectorEngine(DetectorEngine::rtdetrFloat16);
        trainer.scanDataset();
        MainWindow window(trainer, *settings, 1);
        window.contentView()->modelSection()->setShowAdvanced(true);
        window.show();
        window.resize(1100, 1160);
        runEventsFor(2300);
        showModelSection(window);
        runEventsFor(300);
        if (!save(window, output.filePath(QStringLiteral("rtdetr-tools-missing.png"))))
            result = 1;

        // What the installer and a finished training leave in the kit folder.
        const QDir kitFolder(kit::kitFolder());
        if (!writeFile(kitFolder.filePath(QStringLiteral("venv/bin/python")), "#!/bin/sh\nexit 1\n", true) ||
            !writeFile(lastRunMarker(kit::kitFolder(), kitRunName()), "{}", false))
            result = 1;
        trainer.scanDataset();
        runEventsFor(300);
        showModelSection(window);
        runEventsFor(300);
        if (!save(window, output.filePath(QStringLiteral("rtdetr-tools-installed.png"))))
            result = 1;

        RTDETRLicenceView sheet;
        sheet.show();
        runEventsFor(300);
        if (!save(sheet, output.filePath(QStringLiteral("rtdetr-licence.png"))))
            result = 1;
    }
    kit::overrideKitResources(std::nullopt);
    Localization::setCurrent(nullptr);
    return result;
}
