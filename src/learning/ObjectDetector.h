#pragma once

#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/Job.h"
#include "learning/ModelMetadata.h"
#include "learning/TrainingSession.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace scorvane::learning {

// A trained single-class object detector for small round objects: a fully convolutional
// network that scores every cell of a grid with 4-pixel spacing (2 for a network trained on
// small holes, which reads pictures at twice their size) as an object centre and regresses the
// centre's offset and the box size there. It sees pictures at their stored resolution (large
// ones in overlapping tiles), so an object keeps its pixel size whatever the size of the
// picture. Immutable once trained, so it can be shared between threads.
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
        // The starting network's weights; empty: the one built into the program. A file that
        // is missing or damaged means training from scratch, which notes() then says.
        QString startingWeights;
        // When set, the metrics are also measured on the pictures whose file names start with
        // it alone (for example the pictures that label every object in a mixed dataset).
        std::optional<QString> subsetNamePrefix;
        // How much larger than stored the network reads pictures, 1 or 2; absent: 2 when the
        // training holes are small, which the network finds and outlines better doubled.
        std::optional<int> readingScale;
    };

    // 24 crops a batch rather than 16, for 1.4 times the time of an iteration: on real
    // photographs of targets AP@0.5:0.95 rose in five of six paired trainings of 2,000
    // iterations (by 0.003 on average) and by 0.010 at 10,000.
    static constexpr std::int64_t defaultBatchSize = 24;
    // Detections below this score are left out of the training's measurements.
    static constexpr double measuringConfidenceFloor = 0.02;
    // The written model reads pictures of any size from minimumSide to maximumSide pixels a
    // side at their own resolution; tileSide is its default picture size (and the size
    // evaluateTile reads).
    static constexpr int tileSide = 512;
    static constexpr int minimumSide = 64;
    static constexpr int maximumSide = 4096;
    // The picture's typical hole (see Network::pictureSizeWeight) weighs each cell by
    // pictureSizeWeightScale x score^4, which keeps the mean weight of a picture with one hole in
    // the normal range of half-precision floats, and adds pictureSizeEpsilon to the mean weight
    // before dividing by it, so a picture without any likely hole divides by no zero.
    static constexpr float pictureSizeWeightScale = 1024.0f;
    static constexpr float pictureSizeEpsilon = 1e-6f;

    // One convolution of the network with its (batch-normalisation folded) weights, laid out
    // [outputs][inputs / groups][kernel][kernel].
    struct Convolution {
        int inputs = 0;
        int outputs = 0;
        int kernel = 3;
        int stride = 1;
        int dilation = 1;
        int paddingBefore = 1; // zero padding above the first row and left of the first column
        int paddingAfter = 1;  // and below the last row and right of the last column
        int groups = 1;        // inputs for a depthwise convolution
        std::vector<float> weights;
        std::vector<float> bias;
    };

    enum class Activation { none, relu, relu6 };

    // One step of the network. Its inputs are earlier steps by index; -1 is the picture.
    struct Layer {
        enum class Kind {
            convolution, // one input
            add,         // two inputs of one shape, summed
            upsample,    // every value of the first input repeated in a 2 x 2 block, cut to
                         // the height and width of the second
        };
        Kind kind = Kind::convolution;
        std::vector<int> inputs;
        Convolution convolution; // for Kind::convolution
        Activation activation = Activation::none;
    };

    // The network: pixels scaled to [-1, 1], then the layers in order. The last one gives
    // five channels per grid cell: the centre score (a logit), the centre offset from the
    // cell centre in cells (x, y) and the logarithm of the box size in cells (width, height).
    struct Network {
        std::vector<Layer> layers;
        // The share of each box's log width and height taken from the picture's typical hole:
        // the mean log size over all grid cells weighted by the fourth power of their scores.
        // The holes in one picture come from one calibre, so this steadies the boxes of small
        // holes, whose sizes a cell alone gets wrong by a pixel or two. 0 keeps each cell's own.
        float pictureSizeWeight = 0.0f;
        // Each score is multiplied by exp(-sizeMisfitPenalty x (dw^2 + dh^2)), dw and dh the
        // differences between the cell's own log width and height and the picture's typical
        // hole's: what has another size than the picture's holes (a printed number, a mark) is
        // less likely a hole. 0 keeps each cell's own score.
        float sizeMisfitPenalty = 0.0f;

        // Spacing of the output grid in input pixels: the strides of the convolutions on the
        // way to the last layer, halved by every upsampling.
        [[nodiscard]] int gridStride() const;
    };

    // Suppression thresholds. Holes in a group often overlap a neighbour's box by a third or
    // more, so only boxes overlapping by more than half are taken for the same object.
    struct Thresholds {
        double iou = 0.5;
        double confidence = 0.5;
    };

    // The network's raw answer for one picture: one score (0 to 1) and one box (centre x,
    // centre y, width, height as fractions of the picture's width and height, origin top
    // left) per grid cell, row by row. The grid covers the picture's sides rounded up to
    // whole cells of the network's grid stride.
    struct TileOutputs {
        std::vector<double> confidence;
        std::vector<double> coordinates; // 4 values per cell
    };

    // Reads and checks the data (and validation data) and the parameters, and returns the
    // running job at once. Throws TrainingError(invalidData or invalidParameters). Pictures that
    // cannot be decoded are left out of training and of the measurements, and notes() names them.
    static std::shared_ptr<Job<ObjectDetector>> train(const DataSource& trainingData,
                                                      const BoxAnnotationType& annotationType,
                                                      const ModelParameters& parameters,
                                                      const TrainingSessionParameters& session);

    // The metrics of the subset named by ModelParameters::subsetNamePrefix, when it was given
    // and the subset is neither empty nor the whole set.
    struct SubsetMetrics {
        std::optional<DetectorMetrics> training;
        std::optional<DetectorMetrics> validation;
    };

    ObjectDetector(QString classLabel, Network network, Thresholds thresholds, DetectorMetrics training,
                   DetectorMetrics validation, QStringList notes = {}, SubsetMetrics subset = {});

    [[nodiscard]] const QString& classLabel() const { return classLabel_; }
    [[nodiscard]] const Network& network() const { return network_; }
    [[nodiscard]] const Thresholds& thresholds() const { return thresholds_; }
    [[nodiscard]] const DetectorMetrics& trainingMetrics() const { return trainingMetrics_; }
    // With no validation data (or none that decodes) the counts are 0 and the precisions NaN.
    [[nodiscard]] const DetectorMetrics& validationMetrics() const { return validationMetrics_; }
    // What the training wants the user to know beside the metrics (for example that it
    // started from scratch), one line each.
    [[nodiscard]] const QStringList& notes() const { return notes_; }
    [[nodiscard]] const SubsetMetrics& subsetMetrics() const { return subsetMetrics_; }

    // Objects in a whole picture of any size, after suppression with the model's thresholds
    // (or the confidence threshold given), in picture pixels.
    [[nodiscard]] std::vector<ScoredBox> detect(const QImage& picture,
                                                std::optional<double> confidenceThreshold = std::nullopt) const;

    // Raw outputs for a picture read whole at its own size (scaled to tileSide when a side
    // lies outside minimumSide to maximumSide), as the written model's network computes them.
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
    QStringList notes_;
    SubsetMetrics subsetMetrics_;
};

} // namespace scorvane::learning
