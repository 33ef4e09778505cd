#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/Job.h"
#include "learning/ModelMetadata.h"
#include "learning/TrainingSession.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace scorvane::learning {

// A trained single-class object detector for small round objects: a fully convolutional
// network that scores every cell of a grid with 4-pixel spacing as an object centre and
// regresses the centre's offset and the box size there. It sees pictures at their stored
// resolution (large ones in overlapping tiles), so an object keeps its pixel size whatever
// the size of the picture. Immutable once trained, so it can be shared between threads.
class ObjectDetector {
public:
    struct DataSource {
        // A folder with the pictures and "annotations.json".
        static DataSource directoryWithImagesAndJsonAnnotation(QString folder) { return DataSource{std::move(folder)}; }
        QString folder;
    };

    struct ModelParameters {
        std::optional<DataSource> validation;
        std::optional<std::int64_t> batchSize; // absent: defaultBatchSize
        std::int64_t maxIterations = 1000;
        std::uint64_t seed = 1; // the same seed gives the same model on one machine
    };

    static constexpr std::int64_t defaultBatchSize = 32;
    // Side of the written model's square input picture (and of the tile evaluateTile reads).
    static constexpr int tileSide = 512;
    // Spacing of the output grid in input pixels.
    static constexpr int gridStride = 4;

    // One convolution of the network with its (batch-normalisation folded) weights, laid out
    // [outputs][inputs][kernel][kernel]. Every layer but the last is followed by a ReLU.
    struct Convolution {
        int inputs = 0;
        int outputs = 0;
        int kernel = 3;
        int stride = 1;
        int dilation = 1;
        int padding = 1; // zero padding on every side
        std::vector<float> weights;
        std::vector<float> bias;
    };

    // The network: pixels scaled to [-0.5, 0.5], then the convolutions. The last one gives
    // five channels per grid cell: the centre score (a logit), the centre offset from the
    // cell centre in cells (x, y) and the logarithm of the box size in cells (width, height).
    struct Network {
        std::vector<Convolution> layers;
    };

    // Suppression thresholds. Holes in a group often overlap a neighbour's box by a third or
    // more, so only boxes overlapping by more than half are taken for the same object.
    struct Thresholds {
        double iou = 0.5;
        double confidence = 0.5;
    };

    // The network's raw answer for one tile: one score (0 to 1) and one box (centre x,
    // centre y, width, height as fractions of the tile side, origin top left) per grid cell,
    // row by row.
    struct TileOutputs {
        std::vector<double> confidence;
        std::vector<double> coordinates; // 4 values per cell
    };

    // Reads and checks the data (and validation data) and the parameters, and returns the
    // running job at once. Throws TrainingError(invalidData or invalidParameters).
    static std::shared_ptr<Job<ObjectDetector>> train(const DataSource& trainingData,
                                                      const BoxAnnotationType& annotationType,
                                                      const ModelParameters& parameters,
                                                      const TrainingSessionParameters& session);

    ObjectDetector(QString classLabel, Network network, Thresholds thresholds, DetectorMetrics training,
                   DetectorMetrics validation);

    [[nodiscard]] const QString& classLabel() const { return classLabel_; }
    [[nodiscard]] const Network& network() const { return network_; }
    [[nodiscard]] const Thresholds& thresholds() const { return thresholds_; }
    [[nodiscard]] const DetectorMetrics& trainingMetrics() const { return trainingMetrics_; }
    // With no validation data the counts are 0 and the precisions NaN.
    [[nodiscard]] const DetectorMetrics& validationMetrics() const { return validationMetrics_; }

    // Objects in a whole picture of any size, after suppression with the model's thresholds
    // (or the confidence threshold given), in picture pixels.
    [[nodiscard]] std::vector<ScoredBox> detect(const QImage& picture,
                                                std::optional<double> confidenceThreshold = std::nullopt) const;

    // Raw outputs for one tile (scaled to tileSide when its size differs), as the written
    // model's network computes them.
    [[nodiscard]] TileOutputs evaluateTile(const QImage& tile) const;

    // Writes the detector as a Core ML pipeline (network and non-maximum suppression);
    // throws TrainingError(fileSystem) when the file cannot be written.
    void write(const QString& path, const ModelMetadata& metadata) const;

private:
    QString classLabel_;
    Network network_;
    Thresholds thresholds_;
    DetectorMetrics trainingMetrics_;
    DetectorMetrics validationMetrics_;
};

} // namespace scorvane::learning
