#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/ObjectDetector.h"
#include "learning/engine/WeightFile.h"

#include <QImage>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace scorvane::learning {
class TrainingSession;
class JobContext;
} // namespace scorvane::learning

namespace scorvane::learning::engine {

// The peak learning rate from ImageNet's backbone or from scratch, and when fine-tuning a whole
// trained detector (the shipped starting network). Fine-tuning at 5e-4 rather than 2e-3 gave
// AP@0.5:0.95 0.384 to 0.388 against 0.375 to 0.387 on the real-photo set's held-out day, AP@0.5
// 0.846 to 0.853 against 0.832 to 0.867 (three seeds each); 3.5e-3 lost 0.02 to 0.04 of AP@0.5.
constexpr double backboneLearningRate = 2e-3;
constexpr double fineTuningLearningRate = 5e-4;

struct DetectorTrainingOptions {
    std::int64_t iterations = 1000;
    std::int64_t batchSize = ObjectDetector::defaultBatchSize;
    std::uint64_t seed = 1;
    QString startingWeights; // empty: the starting network built into the program
    // Absent: fineTuningLearningRate from a whole trained detector, backboneLearningRate otherwise.
    std::optional<double> learningRate;
    int readingScale = 0; // 1 or 2 (see ObjectDetector::ModelParameters); 0: from the holes' size
    // Memory for the decoded training pictures, however many there are.
    std::int64_t cacheBytes = std::int64_t{768} * 1024 * 1024;
    // Called with the network as it stands at a few evenly spaced iterations during training
    // (not after the last), for example to measure it on the validation pictures.
    std::function<void(std::int64_t iteration, const ObjectDetector::Network& network)> onIntermediateNetwork;
    int intermediateNetworks = 3;
    // Also hand back the trained weights unfolded, as a starting network is stored.
    bool keepStoredWeights = false;
};

// The iterations after which onIntermediateNetwork is called, when it is set, in order: the
// multiples of iterations / (count + 1) before the last, or none in a run too short to interrupt.
std::vector<std::int64_t> intermediateNetworkIterations(std::int64_t iterations, int count);

// How far training has come: first the share of the training pictures decoded, then the
// iterations done.
struct DetectorTrainingProgress {
    double decoded = 0;
    std::int64_t iterations = 0;
};

struct TrainedDetectorNetwork {
    ObjectDetector::Network network;
    QStringList notes;           // for example pictures left out, or a start from scratch
    StoredTensors storedWeights; // with keepStoredWeights
};

// Trains the detector network on the pictures, starting from the starting network's weights:
// every picture is decoded once into a cache of bounded size, then each iteration trains on
// a batch of augmented crops. Pictures that do not decode are left out and named in the
// notes. Writes progress reports and checkpoints to the session and calls progress after each
// decoded picture and each iteration. Throws TrainingError(cancelled) once the context is
// cancelled, TrainingError(invalidData) when no picture decodes or none has a box,
// TrainingError(fileSystem) for a checkpoint that cannot be written and
// TrainingError(internal) when the training diverges.
TrainedDetectorNetwork trainDetectorNetwork(const AnnotatedPictures& training, const DetectorTrainingOptions& options,
                                            const TrainingSession& session, JobContext& context,
                                            const std::function<void(const DetectorTrainingProgress&)>& progress);

} // namespace scorvane::learning::engine
