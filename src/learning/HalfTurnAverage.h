#pragma once

#include "learning/ObjectDetector.h"

namespace scorvane::learning {

// The network with a second, half-turned copy of itself: each of its convolutions turned by
// 180 degrees and padded on the opposite sides, so the copy computes what the network computes
// on the picture turned upside down, turned back. The head is the average of both, with the
// copy's centre offsets negated. A hole's box then averages two readings that err apart, which
// tightens the boxes of small holes at twice the inference work; the weights are the network's
// own, so nothing is trained for it. The copy is exact where every strided convolution reads a
// side of even length and no upsampling is cut; elsewhere its sampling lies one step apart.
// Throws TrainingError(invalidModel) for a network whose convolutions cannot be turned that way.
[[nodiscard]] ObjectDetector::Network withHalfTurnAverage(ObjectDetector::Network network);

} // namespace scorvane::learning
