#pragma once

#include <QString>

#include <optional>

namespace scorvane {

// The starting value of the all-holes dataset path from the stored one (absent on first
// launch): the companion app's old container name is corrected, and the old folder name
// "Detectron2TrainingDataset" is kept only when that folder exists and the new one does not.
// The result keeps a leading "~".
[[nodiscard]] QString resolveAllHolesDatasetPath(const std::optional<QString>& stored);

} // namespace scorvane
