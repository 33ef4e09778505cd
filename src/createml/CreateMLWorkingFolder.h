#pragma once

#include <QString>

namespace scorvane {

// Application Support + "Scorvane/AITrainer/CreateML" (with "-" and the slot appended for
// instance slots other than 1), created with its parents. Throws TrainerError when it cannot
// be created.
[[nodiscard]] QString createMLWorkingFolder();

// The session folders inside the working folder.
inline constexpr const char* detectorSessionFolderName = "Session";
inline constexpr const char* confirmerSessionFolderName = "ConfirmerSession";

} // namespace scorvane
