/*
 * Runs the installer in a temporary home with a clock set by the tests, and checks what each
 * install leaves in the model, backup, library and export folders. A test writes a tagged source,
 * installs it through the fixture, and then reads the tags back to see where each model went.
 * Because the clock stands still, the time stamps in backup and library names can be spelled out
 * in full. Other tests block a folder or a move, to separate failures that must leave everything
 * as it was from those the install survives.
 */
#include "install/ModelInstaller.h"
#include "InstallFixtures.h"
#include "platform/TrainerError.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

namespace scorvane {
namespace {

using testing::folderEntries;
using testing::modelTag;
using testing::treeSnapshot;
using testing::writeModel;

// This instant appears in file names as 20250314_093005; a test that moves the clock by one second
// expects 20250314_093006.
const QDateTime firstInstant(QDate(2025, 3, 14), QTime(9, 30, 5));

// A sandboxed home with the standard install locations in it and a clock that stands still
// unless a test moves it.
class ModelInstallerTest : public ::testing::Test {
protected:
    // Sources live under "work/", apart from the install folders. A name may contain a subfolder,
    // such as "converted/BulletHoleDetector.mlpackage", since writeModel creates missing parents.
    QString source(const QString& name, const QByteArray& tag)
    {
        const QString path = home_.filePath(QStringLiteral("work/") + name);
        writeModel(path, tag);
        return path;
    }

    InstalledModel install(const QString& sourcePath,
                           const QString& exportName = QStringLiteral("BulletHoleDetector.mlmodel"),
                           const QString& label = QStringLiteral("CreateML-Detector"))
    {
        // The clock is a lambda that reads now_ at the time of the call, so a test moves time
        // simply by assigning now_ before the next install.
        return installModel(locations_, sourcePath, exportName, label, [this] { return now_; });
    }

    // These helpers only build paths and do not check that anything exists. They read locations_
    // on each call, so a test that assigns new locations redirects all four.
    QString model(const QString& name) const { return QDir(locations_.modelFolder).filePath(name); }
    QString backup(const QString& name) const { return QDir(locations_.backupFolder()).filePath(name); }
    QString library(const QString& name) const { return QDir(locations_.libraryFolder).filePath(name); }
    QString exported(const QString& name) const { return QDir(locations_.exportFolder).filePath(name); }

    // The loadable names present in the model folder.
    QStringList loadableModels() const
    {
        QStringList present;
        for (const QString& name : loadableModelNames()) {
            if (QFileInfo::exists(model(name)))
                present.append(name);
        }
        return present;
    }

    // A missing or unreadable record gives an empty object, so comparing its members with expected
    // names fails instead of crashing.
    QJsonObject activeRecord() const
    {
        QFile file(locations_.activeModelRecord());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QJsonDocument::fromJson(file.readAll()).object();
    }

    // Looks for both working names an install may use in the model folder, "-installing." and
    // "-incoming."; a finished or failed install must leave neither behind.
    QStringList temporaries() const
    {
        return QDir(locations_.modelFolder)
            .entryList({QStringLiteral("*-installing.*"), QStringLiteral("*-incoming.*")}, QDir::AllEntries);
    }

    std::map<QString, QByteArray> everything() const { return treeSnapshot(home_.path()); }

    // Members are initialised in this order, and locations_ depends on it: standard() must run
    // after the temporary home has been set up.
    scorvane::testing::TemporaryHome home_;
    InstallLocations locations_ = InstallLocations::standard();
    QDateTime now_ = firstInstant;
};

TEST_F(ModelInstallerTest, FirstInstallCreatesFoldersLibraryEntryRecordAndExport)
{
    EXPECT_EQ(locations_.modelFolder,
              home_.filePath(QStringLiteral("Library/Containers/com.Draxley.ScorvaneLive/Data/Library/"
                                            "Application Support/Scorvane/AIModel")));
    // Without this check the test could not tell that the install itself created the folders.
    ASSERT_FALSE(QFileInfo::exists(locations_.modelFolder));

    const InstalledModel installed = install(source(QStringLiteral("BulletHoleDetector.mlmodel"), "first"));

    EXPECT_EQ(installed.path, model(QStringLiteral("BulletHoleDetector.mlmodel")));
    EXPECT_EQ(installed.lastExportName, QStringLiteral("BulletHoleDetector.mlmodel"));
    EXPECT_EQ(modelTag(installed.path), QByteArray("first"));
    EXPECT_EQ(folderEntries(locations_.modelFolder),
              (QStringList{QStringLiteral("ActiveModel.json"), QStringLiteral("Backup"),
                           QStringLiteral("BulletHoleDetector.mlmodel")}));
    // folderEntries is also empty for a missing folder, but the listing above already showed that
    // "Backup" exists. With nothing to replace, it has to stay empty.
    EXPECT_TRUE(folderEntries(locations_.backupFolder()).isEmpty());
    EXPECT_EQ(folderEntries(locations_.libraryFolder),
              QStringList{QStringLiteral("CreateML-Detector-20250314_093005.mlmodel")});
    EXPECT_EQ(activeRecord(),
              (QJsonObject{{QStringLiteral("fileName"), QStringLiteral("CreateML-Detector-20250314_093005.mlmodel")},
                           {QStringLiteral("displayName"), QStringLiteral("CreateML-Detector-20250314_093005")}}));
    EXPECT_EQ(modelTag(exported(QStringLiteral("BulletHoleDetector.mlmodel"))), QByteArray("first"));
}

TEST_F(ModelInstallerTest, InstallsWithinOneSecondGetNumberedNames)
{
    // All three installs share one time stamp, so only the number keeps their names apart. The
    // first has nothing to back up, the second backs up "one" under the plain name, and the third
    // backs up "two" with "-2".
    for (const char* tag : {"one", "two", "three"})
        install(source(QStringLiteral("BulletHoleDetector.mlmodel"), tag));

    EXPECT_EQ(modelTag(model(QStringLiteral("BulletHoleDetector.mlmodel"))), QByteArray("three"));
    EXPECT_EQ(folderEntries(locations_.backupFolder()),
              (QStringList{QStringLiteral("BulletHoleDetector_20250314_093005-2.mlmodel"),
                           QStringLiteral("BulletHoleDetector_20250314_093005.mlmodel")}));
    EXPECT_EQ(modelTag(backup(QStringLiteral("BulletHoleDetector_20250314_093005.mlmodel"))), QByteArray("one"));
    EXPECT_EQ(modelTag(backup(QStringLiteral("BulletHoleDetector_20250314_093005-2.mlmodel"))), QByteArray("two"));
    // The library gains an entry on every install, so it reaches "-3" while the backups stop at
    // "-2". The plain name is listed last because '-' sorts before '.'.
    EXPECT_EQ(folderEntries(locations_.libraryFolder),
              (QStringList{QStringLiteral("CreateML-Detector-20250314_093005-2.mlmodel"),
                           QStringLiteral("CreateML-Detector-20250314_093005-3.mlmodel"),
                           QStringLiteral("CreateML-Detector-20250314_093005.mlmodel")}));
    EXPECT_EQ(activeRecord().value(QStringLiteral("fileName")).toString(),
              QStringLiteral("CreateML-Detector-20250314_093005-3.mlmodel"));
    EXPECT_EQ(activeRecord().value(QStringLiteral("displayName")).toString(),
              QStringLiteral("CreateML-Detector-20250314_093005-3"));
}

TEST_F(ModelInstallerTest, EachKindReplacesWhateverModelWasInstalled)
{
    // One install a second, each over the model the previous step installed.
    struct Step {
        const char* sourceName;
        const char* exportName;
        const char* label;
        const char* installedName;
        const char* backupOfPrevious; // empty for the first install
    };
    // A backup carries the stamp of the install that replaced it and the extension of the replaced
    // model. The package installed at 09:30:07 is thus backed up by the fourth step as
    // "BulletHoleDetector_20250314_093008.mlpackage". The confirmer is installed under the
    // detector's file name and keeps its own name only for the export.
    const Step steps[] = {
        {"BulletHoleDetector.mlmodel", "BulletHoleDetector.mlmodel", "CreateML-Detector", "BulletHoleDetector.mlmodel",
         ""},
        {"BulletHoleConfirmer.mlmodel", "BulletHoleConfirmer.mlmodel", "CreateML-ShotConfirmer",
         "BulletHoleDetector.mlmodel", "BulletHoleDetector_20250314_093006.mlmodel"},
        {"converted/BulletHoleDetector.mlpackage", "BulletHoleDetector-RTDETR-Float16.mlpackage", "RTDETR-Float16",
         "BulletHoleDetector.mlpackage", "BulletHoleDetector_20250314_093007.mlmodel"},
        {"BulletHoleDetector.mlmodel", "BulletHoleDetector.mlmodel", "CreateML-Detector", "BulletHoleDetector.mlmodel",
         "BulletHoleDetector_20250314_093008.mlpackage"},
    };
    QByteArray previousTag;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        // The time makes tags unique even though the first and last steps share a label:
        // "CreateML-Detector@093005" and "CreateML-Detector@093008".
        const QByteArray tag = QByteArray(step.label) + '@' + now_.toString(u"HHmmss").toLatin1();
        const QString stamp = installTimeStamp(now_);
        const QString extension = QFileInfo(QString::fromUtf8(step.sourceName)).suffix();

        const InstalledModel installed = install(source(QString::fromUtf8(step.sourceName), tag),
                                                 QString::fromUtf8(step.exportName), QString::fromUtf8(step.label));

        EXPECT_EQ(installed.path, model(QString::fromUtf8(step.installedName)));
        // Exactly one loadable name may remain, so a package must also displace a plain model
        // file, although their names differ and neither would overwrite the other.
        EXPECT_EQ(loadableModels(), QStringList{QString::fromUtf8(step.installedName)});
        EXPECT_EQ(modelTag(installed.path), tag);
        if (*step.backupOfPrevious) {
            EXPECT_EQ(modelTag(backup(QString::fromUtf8(step.backupOfPrevious))), previousTag);
        }
        const QString entry = QString::fromUtf8(step.label) + u'-' + stamp + u'.' + extension;
        EXPECT_EQ(activeRecord().value(QStringLiteral("fileName")).toString(), entry);
        EXPECT_EQ(modelTag(library(entry)), tag);
        EXPECT_EQ(installed.lastExportName, QString::fromUtf8(step.exportName));
        EXPECT_EQ(modelTag(exported(QString::fromUtf8(step.exportName))), tag);
        EXPECT_TRUE(temporaries().isEmpty());
        // Both values prepare the next step: its backup must hold this tag, and its stamp must be
        // one second later.
        previousTag = tag;
        now_ = now_.addSecs(1);
    }
    // Four installs replace a model three times, and each adds one library entry.
    EXPECT_EQ(folderEntries(locations_.backupFolder()).size(), 3);
    EXPECT_EQ(folderEntries(locations_.libraryFolder).size(), 4);
}

TEST_F(ModelInstallerTest, MovesEveryLoadableNameToBackupAndLeavesOtherFiles)
{
    // Each displaced model keeps its own base name and extension in the backup, whatever the name
    // of the new model. The tag is the original file name, which shows that no two were mixed up.
    const std::pair<const char*, const char*> present[] = {
        {"ScorvaneBulletHole.mlmodel", "ScorvaneBulletHole_20250314_093005.mlmodel"},
        {"ScorvaneBulletHole.mlpackage", "ScorvaneBulletHole_20250314_093005.mlpackage"},
        {"BulletHoleDetector.mlmodelc", "BulletHoleDetector_20250314_093005.mlmodelc"},
    };
    for (const auto& [name, backupName] : present)
        writeModel(model(QString::fromUtf8(name)), name);
    writeModel(model(QStringLiteral("notes.txt")), "not a model");

    install(source(QStringLiteral("BulletHoleDetector.mlmodel"), "new"));

    EXPECT_EQ(loadableModels(), QStringList{QStringLiteral("BulletHoleDetector.mlmodel")});
    for (const auto& [name, backupName] : present)
        EXPECT_EQ(modelTag(backup(QString::fromUtf8(backupName))), QByteArray(name)) << name;
    EXPECT_EQ(folderEntries(locations_.backupFolder()).size(), 3);
    EXPECT_EQ(modelTag(model(QStringLiteral("notes.txt"))), QByteArray("not a model"));
}

TEST_F(ModelInstallerTest, RefusedInstallChangesNothing)
{
    enum class Expect { trainerError, invalidArgument };
    struct Case {
        const char* name;
        const char* sourceName; // created in the work folder unless missing is set
        bool missing;
        const char* exportName;
        const char* label;
        bool blockBackupFolder;
        Expect expect;
    };
    // The label becomes the start of the library file name, so "../Escaped" would lead out of the
    // library folder. That case and the empty export name are expected as std::invalid_argument,
    // the others as TrainerError.
    const Case cases[] = {
        {"missing source", "BulletHoleDetector.mlmodel", true, "BulletHoleDetector.mlmodel", "CreateML-Detector", false,
         Expect::trainerError},
        {"not a loadable kind", "BulletHoleDetector.onnx", false, "BulletHoleDetector.onnx", "CreateML-Detector", false,
         Expect::trainerError},
        {"backup folder blocked by a file", "BulletHoleDetector.mlmodel", false, "BulletHoleDetector.mlmodel",
         "CreateML-Detector", true, Expect::trainerError},
        {"empty export name", "BulletHoleDetector.mlmodel", false, "", "CreateML-Detector", false,
         Expect::invalidArgument},
        {"label with a folder", "BulletHoleDetector.mlmodel", false, "BulletHoleDetector.mlmodel", "../Escaped", false,
         Expect::invalidArgument},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scorvane::testing::TemporaryHome home;
        // The inner home replaces the fixture's for this case, so the locations have to be looked
        // up again; install and the path helpers would otherwise still use the outer one.
        locations_ = InstallLocations::standard();
        // An earlier model, its record and its export are what must survive.
        writeModel(home.filePath(QStringLiteral("earlier.mlmodel")), "earlier");
        install(home.filePath(QStringLiteral("earlier.mlmodel")));
        if (c.blockBackupFolder) {
            // A plain file at the folder's path keeps the installer from creating the folder. The
            // real one has to go first, since the earlier install created it.
            QDir(locations_.backupFolder()).removeRecursively();
            writeModel(locations_.backupFolder(), "a file where the backup folder belongs");
        }
        const QString sourcePath = home.filePath(QStringLiteral("work/") + QString::fromUtf8(c.sourceName));
        if (!c.missing)
            writeModel(sourcePath, "new");
        // Taken after all preparation, so that any later difference comes from the refused install
        // alone. It covers the whole home, including the source, the record, the library and the
        // exports.
        const auto before = treeSnapshot(home.path());

        const auto attempt = [&] { install(sourcePath, QString::fromUtf8(c.exportName), QString::fromUtf8(c.label)); };
        if (c.expect == Expect::trainerError) {
            // A plain try block is used here because the message has to be read; EXPECT_THROW
            // would check only the type.
            try {
                attempt();
                ADD_FAILURE() << "installed";
            } catch (const TrainerError& error) {
                // The user sees why: the path and the file system's reason.
                if (c.missing) {
                    const QString reason =
                        QString::fromStdString(std::make_error_code(std::errc::no_such_file_or_directory).message());
                    // The expected reason comes from the standard library rather than a literal,
                    // so the check does not depend on the platform's wording.
                    EXPECT_TRUE(error.message().contains(reason)) << error.what();
                }
            }
        } else {
            EXPECT_THROW(attempt(), std::invalid_argument);
        }

        EXPECT_EQ(treeSnapshot(home.path()), before);
    }
}

TEST_F(ModelInstallerTest, ReplacedModelThatCannotBeBackedUpStaysAndNothingChanges)
{
    // Permission bits do not stop the superuser, so the read-only folder cannot fail for it.
    if (::geteuid() == 0)
        GTEST_SKIP() << "needs an unprivileged user";
    install(source(QStringLiteral("BulletHoleDetector.mlmodel"), "old detector"));
    const auto recordBefore = activeRecord();
    // A package the user made read-only cannot be moved into the backup folder, so the new
    // package must not take its place.
    const QString stuck = model(QStringLiteral("BulletHoleDetector.mlpackage"));
    // Written directly instead of installed, so the detector and this package are both in the
    // model folder and both have to be backed up by the next install.
    writeModel(stuck, "stuck package");
    namespace fs = std::filesystem;
    // Moving a folder to another parent needs write permission on the folder itself, because its
    // ".." entry changes. With only read and execute left the move fails, yet the package can
    // still be read.
    fs::permissions(QFile::encodeName(stuck).toStdString(), fs::perms::owner_read | fs::perms::owner_exec);
    now_ = now_.addSecs(1);

    try {
        install(source(QStringLiteral("BulletHoleDetector.mlpackage"), "new package"),
                QStringLiteral("BulletHoleDetector-RTDETR-Float32.mlpackage"), QStringLiteral("RTDETR-Float32"));
        ADD_FAILURE() << "installed over a package that could not be backed up";
    } catch (const TrainerError& error) {
        EXPECT_TRUE(error.message().contains(QDir::toNativeSeparators(locations_.backupFolder()))) << error.what();
    }

    // Write permission has to come back before the home is cleaned up, as the files inside a
    // read-only folder cannot be deleted.
    fs::permissions(QFile::encodeName(stuck).toStdString(), fs::perms::owner_all);
    EXPECT_EQ(modelTag(stuck), QByteArray("stuck package"));
    // The detector was due for backup as well, so it must be at its old place again or never have
    // left it. An empty backup folder confirms that no half-finished move remains.
    EXPECT_EQ(modelTag(model(QStringLiteral("BulletHoleDetector.mlmodel"))), QByteArray("old detector"));
    EXPECT_TRUE(folderEntries(locations_.backupFolder()).isEmpty());
    EXPECT_TRUE(temporaries().isEmpty());
    EXPECT_EQ(activeRecord(), recordBefore);
    // The one entry belongs to the first install; the failed one must not have added its own.
    EXPECT_EQ(folderEntries(locations_.libraryFolder).size(), 1);
}

TEST_F(ModelInstallerTest, PackageIsSwappedInAndAModelLeftAtTheSwapNameIsKept)
{
    install(source(QStringLiteral("converted/BulletHoleDetector.mlpackage"), "old package"),
            QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage"), QStringLiteral("RTDETR-Float16"));
    // An install killed between the swap and the move to the backup folder leaves the model it
    // replaced at the swap name.
    writeModel(model(QStringLiteral("BulletHoleDetector-incoming.mlpackage")), "interrupted");
    now_ = now_.addSecs(1);

    install(source(QStringLiteral("converted/BulletHoleDetector.mlpackage"), "new package"),
            QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage"), QStringLiteral("RTDETR-Float16"));

    EXPECT_EQ(loadableModels(), QStringList{QStringLiteral("BulletHoleDetector.mlpackage")});
    EXPECT_EQ(modelTag(model(QStringLiteral("BulletHoleDetector.mlpackage"))), QByteArray("new package"));
    // Both older packages end up in the backup folder with the stamp of the second install. The
    // interrupted one takes the plain name and the replaced one gets "-2", which shows that the
    // leftover is backed up first. Its backup name no longer contains "-incoming".
    EXPECT_EQ(modelTag(backup(QStringLiteral("BulletHoleDetector_20250314_093006.mlpackage"))),
              QByteArray("interrupted"));
    EXPECT_EQ(modelTag(backup(QStringLiteral("BulletHoleDetector_20250314_093006-2.mlpackage"))),
              QByteArray("old package"));
    // The swap name must be free again, or the next install would take the leftover for another
    // interrupted one.
    EXPECT_FALSE(QFile::exists(model(QStringLiteral("BulletHoleDetector-incoming.mlpackage"))));
}

TEST_F(ModelInstallerTest, LibraryAndExportFailuresDoNotFailTheInstall)
{
    struct Case {
        const char* name;
        bool blockLibrary;
        bool blockExport;
    };
    const Case cases[] = {{"library blocked", true, false}, {"export folder blocked", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scorvane::testing::TemporaryHome home;
        locations_ = InstallLocations::standard();
        writeModel(home.filePath(QStringLiteral("earlier.mlmodel")), "earlier");
        install(home.filePath(QStringLiteral("earlier.mlmodel")));
        // The earlier install already made a library entry and a record. Removing the library
        // leaves that old record pointing at nothing, so the new install has to remove the record
        // as well.
        if (c.blockLibrary) {
            QDir(locations_.libraryFolder).removeRecursively();
            writeModel(locations_.libraryFolder, "a file where the library belongs");
        }
        if (c.blockExport) {
            QDir(locations_.exportFolder).removeRecursively();
            writeModel(locations_.exportFolder, "a file where the export folder belongs");
        }
        writeModel(home.filePath(QStringLiteral("new.mlmodel")), "new");
        now_ = now_.addSecs(1);

        const InstalledModel installed = install(home.filePath(QStringLiteral("new.mlmodel")));

        EXPECT_EQ(modelTag(installed.path), QByteArray("new"));
        // The export name is returned even when the export folder is blocked, so a caller cannot
        // take it as proof that the exported copy exists.
        EXPECT_EQ(installed.lastExportName, QStringLiteral("BulletHoleDetector.mlmodel"));
        EXPECT_EQ(modelTag(backup(QStringLiteral("BulletHoleDetector_20250314_093006.mlmodel"))),
                  QByteArray("earlier"));
        // Without a library entry there must be no record naming one.
        EXPECT_EQ(QFileInfo::exists(locations_.activeModelRecord()), !c.blockLibrary);
        if (!c.blockLibrary) {
            EXPECT_TRUE(QFileInfo::exists(library(activeRecord().value(QStringLiteral("fileName")).toString())));
        }
        if (c.blockExport) {
            // The blocking file must keep its content, which shows that the installer did not
            // delete it to make room for the folder.
            EXPECT_EQ(modelTag(locations_.exportFolder), QByteArray("a file where the export folder belongs"));
        }
        // Sets the clock back for the next case. Otherwise its earlier model would be installed at
        // 09:30:06 and backed up with 093007, not the expected 093006.
        now_ = firstInstant;
    }
}

TEST(InstallTimeStamp, UsesWesternDigitsAndTheTwentyFourHourClock)
{
    // An evening hour tells the two clocks apart, as a twelve-hour clock would give 115958. The
    // second date has single digits throughout and checks that each part is padded with a zero.
    EXPECT_EQ(installTimeStamp(QDateTime(QDate(2025, 12, 31), QTime(23, 59, 58))), QStringLiteral("20251231_235958"));
    EXPECT_EQ(installTimeStamp(QDateTime(QDate(2025, 1, 2), QTime(3, 4, 5))), QStringLiteral("20250102_030405"));
}

} // namespace
} // namespace scorvane
