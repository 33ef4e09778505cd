#pragma once

#include "install/ModelFileNames.h"
#include "platform/CommandMessage.h"

#include <QString>
#include <QStringList>

#include <optional>

// The two window commands around installed models: revealing the exported copy for transfer to
// a phone or tablet, and opening the companion app's model folder. Main thread.
namespace scorvane {

class DesktopActions;
class SettingsStore;

// The export name assumed when none has been stored yet.
inline const QString& defaultExportName = detectorModelFileName;

// The export names to look for, most wanted first: the last export name (the default when none
// or an empty one is stored), then the shot confirmer's and the detector's names, each once.
[[nodiscard]] QStringList exportedModelCandidates(const std::optional<QString>& lastExportName);

// The first candidate that exists in exportFolder, as a full path.
[[nodiscard]] std::optional<QString> findExportedModel(const QString& exportFolder,
                                                       const std::optional<QString>& lastExportName);

// The localized texts for "no exported model exists yet".
[[nodiscard]] CommandMessage noExportedModelMessage();

// Reveals the exported model named by "trainer.lastExportName" (or the next candidate that
// exists) in the file viewer. When none exists, or the file viewer cannot be asked, returns the
// message to show.
[[nodiscard]] std::optional<CommandMessage> showExportedModel(const SettingsStore& settings, DesktopActions& desktop);

// Creates the companion app's model folder when missing (a failure is ignored) and opens it;
// returns the message to show when the file viewer cannot be asked.
[[nodiscard]] std::optional<CommandMessage> openInstalledModelFolder(DesktopActions& desktop);

} // namespace scorvane
