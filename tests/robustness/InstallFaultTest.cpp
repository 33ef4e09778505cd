// Installation under faults: the trainer killed at each step, folders turned read-only at each
// step, and a full disk. After every fault the companion app's folder must still hold every
// model it had (at its name or in "Backup") and a whole "ActiveModel.json" (or none), and the
// next install must succeed and leave no temporary behind.
#include "InstallFaultFixtures.h"
#include "platform/TrainerError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <string_view>
#include <system_error>

namespace scorvane::robustness {
namespace {

constexpr const char* unprivilegedId = "65534";

// A companion folder with a detector installed earlier and a legacy model beside it.
class InstallFaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root_.isValid());
        ASSERT_TRUE(writeTaggedModel(source_, "old"));
        installModel(locations_, source_, QStringLiteral("BulletHoleDetector.mlmodel"),
                     QStringLiteral("CreateML-Detector"));
        ASSERT_TRUE(writeTaggedModel(model(QStringLiteral("ScorvaneBulletHole.mlmodel")), "legacy"));
        ASSERT_TRUE(writeTaggedModel(source_, "new"));
    }

    QString model(const QString& name) const { return QDir(locations_.modelFolder).filePath(name); }

    // Runs the helper, as an ordinary user when the tests run as root (the superuser writes into
    // read-only folders). Returns the exit code, or -1 when the helper was killed.
    int runHelper(const QString& step, const QString& action, const QString& folder = QString())
    {
        QStringList arguments = {root_.path(), source_, step, action};
        if (!folder.isEmpty())
            arguments.append(folder);
        QProcess helper;
        helper.setProcessChannelMode(QProcess::MergedChannels);
        if (::geteuid() == 0) {
            // The helper must be able to write everything an ordinary user's trainer could.
            if (QProcess::execute(QStringLiteral("chown"),
                                  {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(unprivilegedId), root_.path()}) !=
                0)
                ADD_FAILURE() << "chown failed";
            helper.start(QStringLiteral("/usr/bin/setpriv"),
                         QStringList{QStringLiteral("--reuid=%1").arg(unprivilegedId),
                                     QStringLiteral("--regid=%1").arg(unprivilegedId), QStringLiteral("--clear-groups"),
                                     QStringLiteral(INSTALL_FAULT_HELPER)} +
                             arguments);
        } else {
            helper.start(QStringLiteral(INSTALL_FAULT_HELPER), arguments);
        }
        if (!helper.waitForFinished(60000)) {
            ADD_FAILURE() << "helper did not finish";
            return 1;
        }
        output_ = QString::fromLocal8Bit(helper.readAll()).trimmed();
        return helper.exitStatus() == QProcess::CrashExit ? -1 : helper.exitCode();
    }

    void makeWritableAgain() const
    {
        QDirIterator entries(root_.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        while (entries.hasNext())
            QFile::setPermissions(entries.next(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther);
    }

    // Tag -> where it is: "installed <name>" or "Backup"; several places are joined.
    std::multimap<QByteArray, QString> companionModels() const
    {
        std::multimap<QByteArray, QString> found;
        for (const QString& name : loadableModelNames()) {
            if (const auto tag = taggedModel(model(name)))
                found.emplace(*tag, QStringLiteral("at ") + name);
        }
        const QDir backup(locations_.backupFolder());
        for (const QString& name : backup.entryList(QDir::Files))
            found.emplace(taggedModel(backup.filePath(name)).value_or("?"), QStringLiteral("in Backup"));
        return found;
    }

    // Empty when "ActiveModel.json" is missing or whole and names an existing library entry.
    QString recordFault() const
    {
        QFile file(locations_.activeModelRecord());
        if (!file.exists())
            return {};
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("record unreadable");
        QJsonParseError error{};
        const QJsonObject record = QJsonDocument::fromJson(file.readAll(), &error).object();
        if (error.error != QJsonParseError::NoError || record.size() != 2 ||
            !record.value(QStringLiteral("displayName")).isString())
            return QStringLiteral("record is not whole");
        if (!QFile::exists(
                QDir(locations_.libraryFolder).filePath(record.value(QStringLiteral("fileName")).toString())))
            return QStringLiteral("record names a missing entry");
        return {};
    }

    QString activeTag() const
    {
        QFile file(locations_.activeModelRecord());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("none");
        const QString entry =
            QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("fileName")).toString();
        return QString::fromUtf8(taggedModel(QDir(locations_.libraryFolder).filePath(entry)).value_or("?"));
    }

    // One line describing the companion folder, for the test log.
    QString describe() const
    {
        QStringList parts;
        for (const auto& [tag, where] : companionModels())
            parts.append(QString::fromUtf8(tag) + u' ' + where);
        parts.append(QStringLiteral("record names ") + activeTag());
        const QStringList temporaries = temporaryNames();
        if (!temporaries.isEmpty())
            parts.append(QStringLiteral("left: ") + temporaries.join(u' '));
        return parts.join(QStringLiteral("; "));
    }

    // Whether a model is at one of the names the companion app loads.
    bool hasLoadableModel() const
    {
        return std::any_of(loadableModelNames().begin(), loadableModelNames().end(),
                           [this](const QString& name) { return taggedModel(model(name)).has_value(); });
    }

    // Names in the model folder other than the loadable models, the record and "Backup".
    QStringList temporaryNames() const
    {
        QStringList names =
            QDir(locations_.modelFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeIf([](const QString& name) {
            return loadableModelNames().contains(name) || name == u"ActiveModel.json" || name == u"Backup";
        });
        return names;
    }

    // The models the companion app had before, each still at a loadable name or in "Backup".
    void expectNothingLost(const std::set<QByteArray>& tags, const char* when) const
    {
        const auto found = companionModels();
        for (const QByteArray& tag : tags)
            EXPECT_EQ(found.count(tag), 1u) << tag.toStdString() << " " << when << ": " << describe().toStdString();
        EXPECT_EQ(recordFault(), QString()) << when;
    }

    // The next, undisturbed install succeeds and tidies up after the interrupted one.
    void expectCleanNextInstall(std::set<QByteArray> tags)
    {
        makeWritableAgain();
        ASSERT_TRUE(writeTaggedModel(source_, "next"));
        ASSERT_EQ(runHelper(QStringLiteral("none"), QStringLiteral("none")), 0) << output_.toStdString();
        makeWritableAgain();
        tags.insert("next");
        expectNothingLost(tags, "after the next install");
        EXPECT_EQ(taggedModel(model(QStringLiteral("BulletHoleDetector.mlmodel"))), QByteArray("next"));
        EXPECT_EQ(activeTag(), QStringLiteral("next"));
        EXPECT_EQ(temporaryNames(), QStringList());
    }

    QTemporaryDir root_;
    InstallLocations locations_ = locationsIn(root_.path());
    QString source_ = root_.filePath(QStringLiteral("work/BulletHoleDetector.mlmodel"));
    QString output_;
};

enum class Folder { none, model, backup, library, exportFolder };

struct FaultCase {
    const char* name;
    const char* step;
    const char* action; // "kill" or "readonly"
    Folder folder;
    int exit;       // -1 killed, 0 installed, 2 failed
    bool newPlaced; // the new model reached the companion folder
};

class InstallFaultCaseTest : public InstallFaultTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    QString folderPath(Folder folder) const
    {
        switch (folder) {
        case Folder::model:
            return locations_.modelFolder;
        case Folder::backup:
            return locations_.backupFolder();
        case Folder::library:
            return locations_.libraryFolder;
        case Folder::exportFolder:
            return locations_.exportFolder;
        case Folder::none:
            break;
        }
        return {};
    }
};

TEST_P(InstallFaultCaseTest, CompanionFolderLosesNothingAndTheNextInstallIsClean)
{
    const FaultCase& c = GetParam();
    if (std::string_view(c.action) == "readonly" && ::geteuid() == 0 &&
        !QFile::exists(QStringLiteral("/usr/bin/setpriv")))
        GTEST_SKIP() << "read-only folders need an ordinary user, and setpriv is missing";
    EXPECT_EQ(runHelper(QString::fromLatin1(c.step), QString::fromLatin1(c.action), folderPath(c.folder)), c.exit)
        << output_.toStdString();
    makeWritableAgain();
    std::cout << "[fault] " << c.name << ": " << describe().toStdString() << '\n';
    expectNothingLost({"old", "legacy"}, "after the fault");
    EXPECT_TRUE(hasLoadableModel()) << "the companion app is left without a model: " << describe().toStdString();
    // Once in place, the new model is one the companion app has and must not lose either.
    std::set<QByteArray> tags = {"old", "legacy"};
    if (companionModels().count("new") > 0)
        tags.insert("new");
    EXPECT_EQ(tags.count("new") > 0, c.newPlaced);
    expectCleanNextInstall(tags);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, InstallFaultCaseTest,
    ::testing::Values(
        FaultCase{"killedAfterFoldersCreated", "foldersCreated", "kill", Folder::none, -1, false},
        FaultCase{"killedAfterTemporaryCopied", "temporaryCopied", "kill", Folder::none, -1, false},
        FaultCase{"killedAfterFirstBackupMove", "oldModelMoved", "kill", Folder::none, -1, true},
        FaultCase{"killedAfterLastBackupMove", "oldModelMoved#2", "kill", Folder::none, -1, true},
        FaultCase{"killedAfterModelInPlace", "modelInPlace", "kill", Folder::none, -1, true},
        FaultCase{"killedAfterLibraryEntryCopied", "libraryEntryCopied", "kill", Folder::none, -1, true},
        FaultCase{"killedAfterRecordWritten", "recordWritten", "kill", Folder::none, -1, true},
        FaultCase{"killedAfterExport", "exported", "kill", Folder::none, -1, true},
        FaultCase{"modelFolderReadOnlyBeforeCopy", "foldersCreated", "readonly", Folder::model, 2, false},
        FaultCase{"backupReadOnlyBeforeMoves", "foldersCreated", "readonly", Folder::backup, 2, false},
        FaultCase{"modelFolderReadOnlyAfterCopy", "temporaryCopied", "readonly", Folder::model, 2, false},
        FaultCase{"modelFolderReadOnlyAfterFirstMove", "oldModelMoved", "readonly", Folder::model, 0, true},
        FaultCase{"modelFolderReadOnlyAfterLastMove", "oldModelMoved#2", "readonly", Folder::model, 0, true},
        FaultCase{"backupReadOnlyAfterCopy", "temporaryCopied", "readonly", Folder::backup, 2, false},
        FaultCase{"backupReadOnlyAfterModelInPlace", "modelInPlace", "readonly", Folder::backup, 0, true},
        FaultCase{"libraryReadOnlyAfterModelInPlace", "modelInPlace", "readonly", Folder::library, 0, true},
        FaultCase{"modelFolderReadOnlyBeforeRecord", "libraryEntryCopied", "readonly", Folder::model, 0, true},
        FaultCase{"exportReadOnlyBeforeExport", "recordWritten", "readonly", Folder::exportFolder, 0, true}),
    [](const ::testing::TestParamInfo<FaultCase>& param) { return std::string(param.param.name); });

// A small file system of its own, so that it can be filled up; mounting needs the superuser.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const char* size)
    {
        const QByteArray options = QByteArray("size=") + size;
        mounted_ = folder_.isValid() && ::mount("tmpfs", QFile::encodeName(folder_.path()).constData(), "tmpfs", 0,
                                                options.constData()) == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount(QFile::encodeName(folder_.path()).constData());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    [[nodiscard]] bool mounted() const { return mounted_; }
    [[nodiscard]] QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

TEST(InstallOnFullDisk, FailsOrDegradesWithoutLosingAModel)
{
    struct Case {
        const char* name;
        qsizetype newModelBytes;
        bool installs;      // the install returns normally
        bool recordRemains; // "ActiveModel.json" still exists
    };
    // 256 KiB in all; the earlier model and the folders take a few pages.
    const Case cases[] = {
        {"noRoomForTheTemporary", 400 * 1024, false, true},
        {"roomForTheModelButNotTheLibraryCopy", 150 * 1024, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmallFileSystem disk("256k");
        if (!disk.mounted())
            GTEST_SKIP() << "cannot mount a small file system here (needs the superuser and mount rights)";
        const InstallLocations locations = locationsIn(disk.path());
        QTemporaryDir work;
        const QString source = work.filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
        const QString installed = QDir(locations.modelFolder).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
        const auto install = [&] {
            return installModel(locations, source, QStringLiteral("BulletHoleDetector.mlmodel"),
                                QStringLiteral("CreateML-Detector"));
        };
        ASSERT_TRUE(writeTaggedModel(source, "old"));
        install();
        ASSERT_TRUE(writeTaggedModel(source, "new", c.newModelBytes));

        bool installedNew = true;
        try {
            install();
        } catch (const TrainerError& error) {
            installedNew = false;
            EXPECT_TRUE(error.message().contains(
                QString::fromStdString(std::make_error_code(std::errc::no_space_on_device).message())))
                << error.what();
        }
        EXPECT_EQ(installedNew, c.installs);
        EXPECT_EQ(QFile::exists(locations.activeModelRecord()), c.recordRemains);
        const QByteArray expectedHere = c.installs ? "new" : "old";
        EXPECT_EQ(taggedModel(installed), expectedHere);
        if (c.installs) {
            const QStringList backups = QDir(locations.backupFolder()).entryList(QDir::Files);
            ASSERT_EQ(backups.size(), 1);
            EXPECT_EQ(taggedModel(QDir(locations.backupFolder()).filePath(backups.first())), QByteArray("old"));
        }
        EXPECT_EQ(QDir(locations.modelFolder).entryList({QStringLiteral("*-installing.*")}, QDir::AllEntries),
                  QStringList());
        std::cout << "[fault] full disk, " << c.name << ": installed model " << expectedHere.toStdString()
                  << ", record " << (QFile::exists(locations.activeModelRecord()) ? "kept" : "removed") << '\n';

        // A small model still fits: the next install works and names its library entry.
        ASSERT_TRUE(writeTaggedModel(source, "next"));
        install();
        EXPECT_EQ(taggedModel(installed), QByteArray("next"));
        EXPECT_TRUE(QFile::exists(locations.activeModelRecord()));
    }
}

} // namespace
} // namespace scorvane::robustness
