#pragma once

#include <algorithm>

// The height of the training log panel. The user sets a wanted height by dragging; the panel is
// never lower than 90 points and leaves at least 150 points above it for the sections when the
// window has room for both.
namespace scorvane::log_height {

inline constexpr double defaultHeight = 170;
inline constexpr double minimumHeight = 90;
inline constexpr double sectionsReserve = 150;

// wanted clamped to 90 to max(90, available - 150), where available is the height below the
// header that holds the sections, the resize handle and the log.
[[nodiscard]] inline double clampedLogHeight(double wanted, double available)
{
    return std::clamp(wanted, minimumHeight, std::max(minimumHeight, available - sectionsReserve));
}

} // namespace scorvane::log_height
