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

[[noreturn]] void throwMoveError(const QString& target, const std::error_code& error)
{
    throw TrainerError(localizedFormat("The model could not be moved to %@: %@",
                                       {QDir::toNativeSeparators(target), reasonText(error)}));
}

// Moves item into the backup folder as "<base>_<stamp>.<ext>" of loadableName (numbered when
// taken) and returns where it went.
std::optional<QString> moveToBackup(const InstallLocations& locations, const QString& item, const QString& loadableName,
                                    const QString& stamp, std::error_code& error)
{
    const QFileInfo info(loadableName);
    const std::optional<QString> name =
        firstFreeName(locations.backupFolder(), numberedName(info.completeBaseName() + u'_' + stamp, info.suffix()));
    if (!name) {
        error = std::make_error_code(std::errc::file_exists);
        return std::nullopt;
    }
    const QString target = QDir(locations.backupFolder()).filePath(*name);
    error = files::moveItem(item, target);
    if (error)
        return std::nullopt;
    return target;
}

// The name a whole new model takes just before it is swapped into place; after the swap it holds
// the model it replaced until that reaches the backup folder. Whatever an interrupted install
// left there is a whole model, so it is kept in the backup folder, never removed.
QString incomingPath(const QDir& modelFolder, const QString& extension)
{
    return modelFolder.filePath(installedModelStem + QStringLiteral("-incoming.") + extension);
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
            files::syncFolder(locations.libraryFolder);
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
    if (const std::error_code error = files::copyItem(source, target)) {
        files::removeItem(target);
    } else {
        files::syncFolder(locations.exportFolder);
        report(onStep, InstallStep::exported);
    }
}

// Puts the whole new model at temporary in the place of the one at installedPath, which goes to
// the backup folder. Where two names can be swapped in one step the companion app finds a model
// at installedPath at every moment; elsewhere the old model moves to the backup folder first and
// comes back when the new one cannot take its place. Throws TrainerError with nothing changed.
void replaceInstalledModel(const InstallLocations& locations, const QString& temporary, const QString& installedPath,
                           const QString& stamp, const InstallStepObserver& onStep)
{
    const QString installedName = QFileInfo(installedPath).fileName();
    const QString incoming = incomingPath(QDir(locations.modelFolder), QFileInfo(installedPath).suffix());
    if (const std::error_code error = files::moveItem(temporary, incoming)) {
        files::removeItem(temporary);
        throwMoveError(incoming, error);
    }
    std::error_code error = files::exchangeItems(incoming, installedPath);
    if (!error) {
        // incoming now holds the replaced model.
        if (moveToBackup(locations, incoming, installedName, stamp, error)) {
            report(onStep, InstallStep::oldModelMoved);
            return;
        }
        // The replaced model cannot be kept: swap back, so the install changes nothing.
        if (!files::exchangeItems(incoming, installedPath))
            files::removeItem(incoming);
        throwMoveError(locations.backupFolder(), error);
    }
    if (error != std::errc::not_supported) {
        files::removeItem(incoming);
        throwMoveError(installedPath, error);
    }
    const std::optional<QString> backup = moveToBackup(locations, installedPath, installedName, stamp, error);
    if (!backup) {
        files::removeItem(incoming);
        throwMoveError(installedPath, std::make_error_code(std::errc::file_exists));
    }
    report(onStep, InstallStep::oldModelMoved);
    if (const std::error_code moveError = files::moveItem(incoming, installedPath)) {
        // Best effort: should the old model not come back, it is still in the backup folder.
        static_cast<void>(files::moveItem(*backup, installedPath));
        files::removeItem(incoming);
        throwMoveError(installedPath, moveError);
    }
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

    // A model an interrupted install left at the swap name is kept with the backups.
    for (const QString& name : loadableModelNames()) {
        const QString leftover = incomingPath(modelFolder, QFileInfo(name).suffix());
        std::error_code error;
        if (name.startsWith(installedModelStem + u'.') && files::itemExists(leftover))
            moveToBackup(locations, leftover, name, stamp, error);
    }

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

    // The new model takes its place first, so the companion app always has a model to load.
    const QString installedPath = modelFolder.filePath(installedName);
    if (files::itemExists(installedPath)) {
        replaceInstalledModel(locations, temporary, installedPath, stamp, onStep);
    } else if (const std::error_code error = files::moveItem(temporary, installedPath)) {
        files::removeItem(temporary);
        throwMoveError(installedPath, error);
    }
    files::syncFolder(locations.backupFolder());
    files::syncFolder(locations.modelFolder);
    report(onStep, InstallStep::modelInPlace);

    // Every other model the companion app could load goes to the backup folder under a
    // time-stamped name. A model that cannot be moved stays.
    for (const QString& name : loadableModelNames()) {
        const QString current = modelFolder.filePath(name);
        std::error_code error;
        if (name != installedName && files::itemExists(current) && moveToBackup(locations, current, name, stamp, error))
            report(onStep, InstallStep::oldModelMoved);
    }
    files::syncFolder(locations.backupFolder());
    files::syncFolder(locations.modelFolder);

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
