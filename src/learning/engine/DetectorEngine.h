#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/ObjectDetector.h"

#include <QImage>

#include <cstdint>
#include <functional>
#include <vector>

namespace scorvane::learning {
class TrainingSession;
class JobContext;
} // namespace scorvane::learning

namespace scorvane::learning::engine {

// The number of cores this process may run on; the engine's thread count.
int availableCores();

struct DetectorTrainingOptions {
    std::int64_t iterations = 1000;
    std::int64_t batchSize = ObjectDetector::defaultBatchSize;
    std::uint64_t seed = 1;
};

// Trains the detector network on the pictures: every picture is decoded once, and crops
// around its boxes and at random places are kept (never the whole picture); then each
// iteration trains on a batch of augmented crops. Writes progress reports and checkpoints
// to the session and calls progress with the fraction of the work done (0 to 1). Throws
// TrainingError(cancelled) once the context is cancelled, TrainingError(invalidData) for a
// picture that does not decode and TrainingError(internal) when the training diverges.
ObjectDetector::Network trainDetectorNetwork(const AnnotatedPictures& training, const DetectorTrainingOptions& options,
                                             const TrainingSession& session, JobContext& context,
                                             const std::function<void(double)>& progress);

// Candidate boxes of whole pictures at their stored size, decoded one at a time and read in
// overlapping tiles, suppressed with the IoU threshold and kept from the confidence floor
// up. Calls progress with the number of pictures done; context may be null.
std::vector<std::vector<ScoredBox>> detectInPictures(const ObjectDetector::Network& network,
                                                     const std::vector<AnnotatedPicture>& pictures, double iouThreshold,
                                                     double confidenceFloor, JobContext* context,
                                                     const std::function<void(std::int64_t)>& progress);

std::vector<ScoredBox> detectInPicture(const ObjectDetector::Network& network, const QImage& picture,
                                       double iouThreshold, double confidenceFloor);

// Raw network outputs for one tile of tileSide x tileSide pixels (other sizes are scaled).
ObjectDetector::TileOutputs evaluateDetectorTile(const ObjectDetector::Network& network, const QImage& tile);

} // namespace scorvane::learning::engine
