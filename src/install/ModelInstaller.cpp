#include "install/ModelInstaller.h"

#include "install/FileOperations.h"
#include "platform/InstanceSlots.h"
#include "platform/Localization.h"
#include "platform/Paths.h"
#include "platform/TrainerError.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSaveFile>

#include <optional>
#include <stdexcept>
#include <system_error>

namespace scorvane {
namespace {

namespace files = install_files;

// Far more than two installs a second can ever need; it only keeps an unreadable folder, where
// every name looks taken, from stalling the install.
constexpr int maxNameAttempts = 10000;

QString reasonText(const std::error_code& error)
{
    return QString::fromStdString(error.message());
}

[[noreturn]] void throwFolderError(const QString& folder, const std::error_code& error)
{
    throw TrainerError(localizedFormat("The folder %@ could not be created: %@",
                                       {QDir::toNativeSeparators(folder), reasonText(error)}));
}

// The first name made by nameFor(1), nameFor(2), ... that is free in folder.
std::optional<QString> firstFreeName(const QString& folder, const std::function<QString(int)>& nameFor)
{
    const QDir dir(folder);
    for (int n = 1; n <= maxNameAttempts; ++n) {
        const QString name = nameFor(n);
        if (!files::itemExists(dir.filePath(name)))
            return name;
    }
    return std::nullopt;
}

// "<base>.<ext>" first, then "<base>-2.<ext>", "<base>-3.<ext>" and so on.
std::function<QString(int)> numberedName(const QString& base, const QString& extension)
{
    return [base, extension](int n) {
        return n == 1 ? base + u'.' + extension : base + u'-' + QString::number(n) + u'.' + extension;
    };
}

bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains(u'/') && !name.contains(u'\\');
}

void report(const InstallStepObserver& onStep, InstallStep step)
{
    if (onStep)
        onStep(step);
}

// Writes the record naming the active library entry, replacing the old one in a single step.
// Returns whether the new record is in place.
bool writeActiveModelRecord(const QString& recordPath, const QString& entryName, const QString& displayName)
{
    QJsonObject record;
    record.insert(QStringLiteral("fileName"), entryName);
    record.insert(QStringLiteral("displayName"), displayName);
    QSaveFile file(recordPath);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(record).toJson(QJsonDocument::Indented));
    // A failed commit leaves the previous record untouched.
    return file.commit();
}

// Copies source into the library under a fresh time-stamped name and makes it the active
// entry. When no copy can be made, the record is removed so it never names a missing entry.
void addLibraryEntry(const InstallLocations& locations, const QString& source, const QString& libraryLabel,
                     const QString& stamp, const QString& extension, const InstallStepObserver& onStep)
{
    const QString base = libraryLabel + u'-' + stamp;
    const bool folderReady = !files::createFolder(locations.libraryFolder);
    const std::optional<QString> entry =
        folderReady ? firstFreeName(locations.libraryFolder, numberedName(base, extension)) : std::nullopt;
    if (entry) {
        const QString entryPath = QDir(locations.libraryFolder).filePath(*entry);
        const bool copied = !files::copyItem(source, entryPath);
        if (copied) {
            report(onStep, InstallStep::libraryEntryCopied);
            const QString displayName = entry->left(entry->size() - extension.size() - 1);
            if (writeActiveModelRecord(locations.activeModelRecord(), *entry, displayName))
                report(onStep, InstallStep::recordWritten);
            return;
        }
        // A half-made copy is not a model; it must not sit in the library looking like one.
        files::removeItem(entryPath);
    }
    files::removeItem(locations.activeModelRecord());
}

void exportCopy(const InstallLocations& locations, const QString& source, const QString& exportName,
                const InstallStepObserver& onStep)
{
    if (files::createFolder(locations.exportFolder))
        return;
    const QString target = QDir(locations.exportFolder).filePath(exportName);
    files::removeItem(target);
    // A half-made copy is removed rather than offered for transfer.
    if (const std::error_code error = files::copyItem(source, target))
        files::removeItem(target);
    else
        report(onStep, InstallStep::exported);
}

} // namespace

const QStringList& loadableModelNames()
{
    static const QStringList names = {
        QStringLiteral("BulletHoleDetector.mlmodelc"),  QStringLiteral("BulletHoleDetector.mlpackage"),
        QStringLiteral("BulletHoleDetector.mlmodel"),   QStringLiteral("ScorvaneBulletHole.mlmodelc"),
        QStringLiteral("ScorvaneBulletHole.mlpackage"), QStringLiteral("ScorvaneBulletHole.mlmodel"),
    };
    return names;
}

InstallLocations InstallLocations::standard()
{
    const QDir companion(paths::companionDataFolder());
    QString support = paths::applicationSupportFolder();
    if (support.isEmpty())
        support = QDir(QDir::homePath()).filePath(QStringLiteral("Library/Application Support"));
    return {
        .modelFolder = companion.filePath(QStringLiteral("AIModel")),
        .libraryFolder = companion.filePath(QStringLiteral("AIModelLibrary")),
        .exportFolder = QDir(support).filePath(QStringLiteral("Scorvane/AIModel")),
    };
}

QString InstallLocations::backupFolder() const
{
    return QDir(modelFolder).filePath(QStringLiteral("Backup"));
}

QString InstallLocations::activeModelRecord() const
{
    return QDir(modelFolder).filePath(QStringLiteral("ActiveModel.json"));
}

QString installTimeStamp(const QDateTime& localTime)
{
    // The C locale writes what en_US_POSIX writes: Western digits and a 24-hour clock.
    return QLocale::c().toString(localTime, QStringLiteral("yyyyMMdd_HHmmss"));
}

InstalledModel installModel(const QString& source, const QString& exportName, const QString& libraryLabel)
{
    return installModel(InstallLocations::standard(), source, exportName, libraryLabel);
}

InstalledModel installModel(const InstallLocations& locations, const QString& source, const QString& exportName,
                            const QString& libraryLabel, const InstallClock& clock, const InstallStepObserver& onStep)
{
    if (!isPlainFileName(exportName) || !isPlainFileName(libraryLabel))
        throw std::invalid_argument("export name and library label must be plain file names");

    const QString cleanSource = QDir::cleanPath(source);
    const QString extension = QFileInfo(cleanSource).suffix();
    const QString installedName = installedModelStem + u'.' + extension;
    // A model under any other name would not be loaded, and the old ones would already be gone.
    if (!loadableModelNames().contains(installedName))
        throw TrainerError(
            localizedFormat("%@ is not a model file ScorvaneLive can load.", {QFileInfo(cleanSource).fileName()}));

    const QDir modelFolder(locations.modelFolder);
    if (const std::error_code error = files::createFolder(locations.modelFolder))
        throwFolderError(locations.modelFolder, error);
    if (const std::error_code error = files::createFolder(locations.backupFolder()))
        throwFolderError(locations.backupFolder(), error);
    report(onStep, InstallStep::foldersCreated);

    const QString stamp = installTimeStamp(clock());

    // The new model is copied next to its final place first, so the move into place is a rename
    // within one folder and a failed copy changes nothing the companion app sees.
    const QString temporary = modelFolder.filePath(installedModelStem + QStringLiteral("-installing.") + extension);
    files::removeItem(temporary);
    if (const std::error_code error = files::copyItem(cleanSource, temporary)) {
        files::removeItem(temporary);
        throw TrainerError(localizedFormat("The model could not be copied to %@: %@",
                                           {QDir::toNativeSeparators(temporary), reasonText(error)}));
    }
    report(onStep, InstallStep::temporaryCopied);

    // Every model the companion app could load goes to the backup folder under a time-stamped
    // name. A model that cannot be moved stays; if it holds the installed name, the move below fails.
    for (const QString& name : loadableModelNames()) {
        const QString current = modelFolder.filePath(name);
        if (!files::itemExists(current))
            continue;
        const QFileInfo info(name);
        const std::optional<QString> backupName = firstFreeName(
            locations.backupFolder(), numberedName(info.completeBaseName() + u'_' + stamp, info.suffix()));
        if (backupName && !files::moveItem(current, QDir(locations.backupFolder()).filePath(*backupName)))
            report(onStep, InstallStep::oldModelMoved);
    }

    const QString installedPath = modelFolder.filePath(installedName);
    if (const std::error_code error = files::moveItem(temporary, installedPath)) {
        files::removeItem(temporary);
        throw TrainerError(localizedFormat("The model could not be moved to %@: %@",
                                           {QDir::toNativeSeparators(installedPath), reasonText(error)}));
    }
    report(onStep, InstallStep::modelInPlace);

    // The model is in place; what follows is best effort and never fails the install.
    addLibraryEntry(locations, cleanSource, libraryLabel, stamp, extension, onStep);
    exportCopy(locations, cleanSource, exportName, onStep);

    return {.path = installedPath, .lastExportName = exportName};
}

InstalledModel installModelExclusively(const QString& source, const QString& exportName, const QString& libraryLabel,
                                       const std::function<void(const InstalledModel&)>& whileLocked)
{
    return withInstanceLock(QStringLiteral("install"), [&] {
        InstalledModel installed = installModel(source, exportName, libraryLabel);
        if (whileLocked)
            whileLocked(installed);
        return installed;
    });
}

} // namespace scorvane
