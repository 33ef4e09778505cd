#pragma once

#include <QString>

// Folder locations shared by the subsystems, and the "~" notation the settings use for paths.
namespace scorvane::paths {

// A leading "~" (alone or followed by "/") becomes the home folder; other paths are returned unchanged.
[[nodiscard]] QString expandTilde(const QString& path);
// The home folder at the start of the path becomes "~".
[[nodiscard]] QString abbreviateTilde(const QString& path);

// Where a folder chooser for path starts: the folder itself when it exists, else its nearest
// existing parent below the file-system root, else the home folder. A leading "~" is expanded; a
// relative or empty path starts in the home folder.
[[nodiscard]] QString nearestExistingFolder(const QString& path);

// The user's Application Support folder (on Linux the XDG data folder), empty when unavailable.
[[nodiscard]] QString applicationSupportFolder();
// Application Support + "Scorvane/AITrainer": the trainer's own working area.
[[nodiscard]] QString trainerSupportFolder();
// A per-instance folder name: the plain name for slot 1, else the name followed by "-" and the slot.
[[nodiscard]] QString perInstanceName(const QString& name, qint64 slot);

// The companion app's data folder inside its container, under the home folder.
[[nodiscard]] QString companionDataFolder();
// The same folder written with a leading "~", as the settings hold it.
[[nodiscard]] QString companionDataFolderTilde();

// The names of the companion app's two dataset folders inside its data folder.
inline const QString newImpactDatasetFolderName = QStringLiteral("AITrainingDataset");
inline const QString allHolesDatasetFolderName = QStringLiteral("AllHolesTrainingDataset");

} // namespace scorvane::paths
