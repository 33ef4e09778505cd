#pragma once

#include "learning/DetectionMetrics.h"

#include <vector>

namespace scorvane::bench {

// Where a detector's average precision goes: AP at each IoU threshold from 0.5 to 0.95, and the
// figures again with each detection's size, then its centre, taken from the true box nearest
// to it. The gap to those two shows how much the sizes and the centres each cost.
void printErrorBreakdown(const std::vector<std::vector<learning::PixelBox>>& truth,
                         const std::vector<std::vector<learning::ScoredBox>>& found);

} // namespace scorvane::bench
