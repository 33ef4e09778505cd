#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

// Installing a trained model where the companion app loads it: the new one under the one loaded
// name (swapped in where the file system can, so a model is there at every moment), old models
// to the backup folder, an entry in the companion app's model library recorded as active, and a
// copy in the trainer's export folder. Copies reach the disk before they take a loaded name.
namespace scorvane {

// The name the companion app loads, without its extension.
inline const QString installedModelStem = QStringLiteral("BulletHoleDetector");
// Every name the companion app may load, in the order they are moved to the backup folder.
[[nodiscard]] const QStringList& loadableModelNames();

// The folders an install writes to.
struct InstallLocations {
    // The companion app's model folder: installed model, "ActiveModel.json" and "Backup".
    QString modelFolder;
    // The companion app's model library: one time-stamped copy of every installed model.
    QString libraryFolder;
    // The trainer's own copies of the last exported models, one per export name.
    QString exportFolder;

    // The companion app's folders under the home folder and the export folder in Application
    // Support, as they are now (the home folder is read on every call).
    [[nodiscard]] static InstallLocations standard();

    [[nodiscard]] QString backupFolder() const;
    [[nodiscard]] QString activeModelRecord() const;
};

// What a successful install leaves for its caller.
struct InstalledModel {
    // The installed model, shown as the last model path.
    QString path;
    // The export name to store in "trainer.lastExportName". The installer does not write the
    // settings store itself because it runs on a background task and the store is main-thread
    // only; the caller stores it even when the export copy failed.
    QString lastExportName;
};

// The time stamp of an install: local time as "yyyyMMdd_HHmmss" with Western digits.
[[nodiscard]] QString installTimeStamp(const QDateTime& localTime);

// Installs source (an ".mlmodel" file or an ".mlpackage" folder; its extension becomes the
// installed model's) into the standard locations. Throws TrainerError, with the file system's
// reason, when a folder cannot be created or the model cannot be copied or moved into place;
// the later library, record and export steps never throw. Throws std::invalid_argument when
// exportName or libraryLabel is not a plain file name. The caller must hold the "install" lock
// (see installModelExclusively). Any thread.
InstalledModel installModel(const QString& source, const QString& exportName, const QString& libraryLabel);

// The points an install has reached, reported to an optional observer so that tests can
// interrupt an install there. oldModelMoved is reported once per model moved to the backup
// folder: the model the new one replaces before modelInPlace, every other loadable model after
// it; the last three only when their step succeeded.
enum class InstallStep {
    foldersCreated,
    temporaryCopied,
    oldModelMoved,
    modelInPlace,
    libraryEntryCopied,
    recordWritten,
    exported
};
using InstallStepObserver = std::function<void(InstallStep)>;

// The same install into the given locations, taking its time stamp from clock.
using InstallClock = std::function<QDateTime()>;
InstalledModel installModel(const InstallLocations& locations, const QString& source, const QString& exportName,
                            const QString& libraryLabel, const InstallClock& clock = &QDateTime::currentDateTime,
                            const InstallStepObserver& onStep = {});

// Runs installModel inside the cross-process "install" lock, waiting while another trainer
// installs. whileLocked, when given, runs after a successful install before the lock is
// released, so whatever it records follows the order of the installs across processes.
// Background threads only: the wait has no time-out.
InstalledModel installModelExclusively(const QString& source, const QString& exportName, const QString& libraryLabel,
                                       const std::function<void(const InstalledModel&)>& whileLocked = {});

} // namespace scorvane
