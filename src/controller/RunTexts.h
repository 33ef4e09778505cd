#pragma once

#include <QString>

#include <optional>

namespace scorvane {

// "m:ss" below an hour, "h:mm:ss" from an hour on; rounded to whole seconds, negative as 0.
[[nodiscard]] QString formatDuration(double seconds);
// The bar position as a whole percentage, clamped to 0 to 100: "46%".
[[nodiscard]] QString progressPercentText(double progress);
// The remaining-time text of the progress block.
[[nodiscard]] QString remainingTimeText(bool isTraining, const std::optional<double>& remainingSeconds);

} // namespace scorvane
