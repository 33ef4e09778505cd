#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/ObjectDetector.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

namespace scorvane::learning {
class JobContext;
} // namespace scorvane::learning

namespace scorvane::learning::engine {

// Candidate boxes of whole pictures at their stored size, decoded one at a time and read in
// overlapping tiles, suppressed with the IoU threshold and kept from the confidence floor
// up. Calls progress with the number of pictures done; context may be null.
std::vector<std::vector<ScoredBox>> detectInPictures(const ObjectDetector::Network& network,
                                                     const std::vector<AnnotatedPicture>& pictures, double iouThreshold,
                                                     double confidenceFloor, JobContext* context,
                                                     const std::function<void(std::int64_t)>& progress);

std::vector<ScoredBox> detectInPicture(const ObjectDetector::Network& network, const QImage& picture,
                                       double iouThreshold, double confidenceFloor);

// Raw network outputs for a whole picture read at its own size (one outside the written
// model's size range is scaled to tileSide x tileSide), as the written model computes them.
ObjectDetector::TileOutputs evaluateDetectorTile(const ObjectDetector::Network& network, const QImage& tile);

} // namespace scorvane::learning::engine
