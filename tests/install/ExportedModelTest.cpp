/*
 * Checks how the last exported model is found and shown, and how the folder of installed models is
 * opened. A stored export name leads to an ordered list of candidate names, and the first one that
 * exists in the export folder is revealed. Both commands return an empty optional on success and a
 * message for the user otherwise. A recording desktop takes the place of the real one, so the
 * tests can read which paths were handed to it.
 */
#include "install/ExportedModel.h"
#include "InstallFixtures.h"
#include "install/ModelInstaller.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

using testing::writeModel;

using RecordingDesktop = testing::RecordingDesktopActions;

TEST(ExportedModelCandidates, PreferTheLastExportThenConfirmerThenDetector)
{
    const QString detector = QStringLiteral("BulletHoleDetector.mlmodel");
    const QString confirmer = QStringLiteral("BulletHoleConfirmer.mlmodel");
    const QString package = QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage");
    // The expected lists follow one pattern: the stored name, or the detector when it is absent or
    // empty, then the confirmer, then the detector, with repeats dropped. A stored package gives
    // three names, while a stored confirmer gives only confirmer and detector.
    const std::pair<std::optional<QString>, QStringList> cases[] = {
        {std::nullopt, {detector, confirmer}},     {QString(), {detector, confirmer}},
        {detector, {detector, confirmer}},         {confirmer, {confirmer, detector}},
        {package, {package, confirmer, detector}},
    };
    for (const auto& [stored, expected] : cases)
        EXPECT_EQ(exportedModelCandidates(stored), expected) << stored.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(ShowExportedModel, RevealsTheFirstExistingCandidateOrExplains)
{
    struct Case {
        const char* stored; // nullptr: nothing stored
        QStringList present;
        const char* revealed; // nullptr: nothing to reveal
    };
    const Case cases[] = {
        {"BulletHoleDetector-RTDETR-Float16.mlpackage",
         {QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage"), QStringLiteral("BulletHoleDetector.mlmodel")},
         "BulletHoleDetector-RTDETR-Float16.mlpackage"},
        // The remembered package has since been deleted.
        {"BulletHoleDetector-RTDETR-Float16.mlpackage",
         {QStringLiteral("BulletHoleConfirmer.mlmodel"), QStringLiteral("BulletHoleDetector.mlmodel")},
         "BulletHoleConfirmer.mlmodel"},
        {"BulletHoleDetector-RTDETR-Float16.mlpackage",
         {QStringLiteral("BulletHoleDetector.mlmodel")},
         "BulletHoleDetector.mlmodel"},
        {nullptr, {QStringLiteral("BulletHoleConfirmer.mlmodel")}, "BulletHoleConfirmer.mlmodel"},
        {"BulletHoleConfirmer.mlmodel", {}, nullptr},
    };
    // Each case gets its own home and settings file, so an export or a stored name from one case
    // cannot satisfy the next. The home must exist before the settings file and the standard
    // locations are looked up.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "<none>");
        scorvane::testing::TemporaryHome home;
        SettingsStore settings(home.settingsFile());
        if (c.stored)
            settings.setValue(settings_keys::lastExportName, QString::fromUtf8(c.stored));
        const QDir exportFolder(InstallLocations::standard().exportFolder);
        // Only the names listed as present are created. With none listed the export folder holds
        // no model, which is the case that must produce the message.
        for (const QString& name : c.present)
            writeModel(exportFolder.filePath(name), name.toUtf8());
        RecordingDesktop desktop;

        const std::optional<CommandMessage> message = showExportedModel(settings, desktop);

        if (c.revealed) {
            EXPECT_FALSE(message);
            // Comparing the whole list also proves that exactly one file was revealed, not one for
            // each candidate that exists.
            EXPECT_EQ(desktop.revealedFiles, QStringList{exportFolder.filePath(QString::fromUtf8(c.revealed))});
        } else {
            ASSERT_TRUE(message);
            EXPECT_EQ(message->status, QStringLiteral("No exported model yet."));
            EXPECT_EQ(message->details, QStringLiteral("Train a model first. It is saved as BulletHoleDetector.mlmodel "
                                                       "for ScorvaneLive on Mac, iPhone and iPad."));
            EXPECT_TRUE(desktop.revealedFiles.isEmpty());
        }
    }
}

TEST(ShowExportedModel, FindsTheShotConfirmerAfterItsInstall)
{
    scorvane::testing::TemporaryHome home;
    SettingsStore settings(home.settingsFile());
    const QString work = home.filePath(QStringLiteral("work"));
    writeModel(work + QStringLiteral("/BulletHoleDetector.mlmodel"), "detector");
    writeModel(work + QStringLiteral("/BulletHoleConfirmer.mlmodel"), "confirmer");
    for (const auto& [name, label] :
         {std::pair{QStringLiteral("BulletHoleDetector.mlmodel"), QStringLiteral("CreateML-Detector")},
          std::pair{QStringLiteral("BulletHoleConfirmer.mlmodel"), QStringLiteral("CreateML-ShotConfirmer")}}) {
        // installModel is given no settings store, so its caller has to save the returned name.
        // The second pass overwrites the first, leaving the confirmer as the last export.
        const InstalledModel installed = installModel(work + u'/' + name, name, label);
        settings.setValue(settings_keys::lastExportName, installed.lastExportName);
    }
    RecordingDesktop desktop;

    EXPECT_FALSE(showExportedModel(settings, desktop));

    // Both exports exist by now, and without a stored name the detector would come first.
    // Revealing the confirmer therefore shows that the stored name decided.
    EXPECT_EQ(
        desktop.revealedFiles,
        QStringList{
            QDir(InstallLocations::standard().exportFolder).filePath(QStringLiteral("BulletHoleConfirmer.mlmodel"))});
}

TEST(OpenInstalledModelFolder, CreatesTheModelFolderAndOpensIt)
{
    scorvane::testing::TemporaryHome home;
    RecordingDesktop desktop;

    // The model folder has not been created by an install here, so the command itself has to
    // create it before handing it to the desktop.
    EXPECT_FALSE(openInstalledModelFolder(desktop));

    const QString folder = InstallLocations::standard().modelFolder;
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(desktop.openedFolders, QStringList{folder});

    // Without a file viewer the user is told where the folder is.
    desktop.opens = false;
    const std::optional<CommandMessage> message = openInstalledModelFolder(desktop);
    ASSERT_TRUE(message);
    // Only the end of the details is compared, which leaves the wording before the folder path
    // free to change.
    EXPECT_TRUE(message->details.endsWith(folder));
}

} // namespace
} // namespace scorvane
