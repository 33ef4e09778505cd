#pragma once

#include <QString>

namespace scorvane {

// Application Support + "Scorvane/AITrainer/CreateML" (with "-" and the slot appended for
// instance slots other than 1), created with its parents. Throws TrainerError when it cannot
// be created.
[[nodiscard]] QString createMLWorkingFolder();

} // namespace scorvane
