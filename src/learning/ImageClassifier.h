#pragma once

#include "learning/Job.h"
#include "learning/ModelMetadata.h"
#include "learning/TrainingSession.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace scorvane::learning {

// Quality of a classifier on one set of pictures.
struct ClassifierMetrics {
    double classificationError = 0.0; // fraction of wrongly classified pictures, 0 to 1
    std::int64_t pictureCount = 0;
};

// A trained before/after picture classifier: fixed features followed by a trained head, a
// small two-layer network (one hidden layer of rectified units, then class scores and a
// softmax). Immutable once trained, so it can be shared between threads.
class ImageClassifier {
public:
    struct DataSource {
        // One sub-folder per class, named after the class.
        static DataSource labeledDirectories(QString folder) { return DataSource{std::move(folder)}; }
        QString folder;
    };

    struct ModelParameters {
        std::optional<DataSource> validation;
        std::int64_t maxIterations = 25;
        // No augmentation: every picture is seen as it is.
    };

    // The fitted head on raw features: hidden = max(0, hiddenWeights * features + hiddenBias),
    // scores = weights * hidden + bias, one row per class.
    struct Head {
        std::vector<float> hiddenWeights; // hiddenCount x featureCount, row-major
        std::vector<float> hiddenBias;    // hiddenCount
        std::vector<float> weights;       // classCount x hiddenCount, row-major
        std::vector<float> bias;          // classCount
    };

    // Validates the data sources and parameters and returns the running job at once.
    // Throws TrainingError(invalidData or invalidParameters) for unusable input.
    static std::shared_ptr<Job<ImageClassifier>>
    train(const DataSource& trainingData, const ModelParameters& parameters, const TrainingSessionParameters& session);

    ImageClassifier(std::vector<QString> classLabels, Head head, ClassifierMetrics training,
                    ClassifierMetrics validation);

    [[nodiscard]] const std::vector<QString>& classLabels() const { return classLabels_; }
    [[nodiscard]] const Head& head() const { return head_; }
    [[nodiscard]] const ClassifierMetrics& trainingMetrics() const { return trainingMetrics_; }
    // With no validation data the picture count is 0 and the error is NaN.
    [[nodiscard]] const ClassifierMetrics& validationMetrics() const { return validationMetrics_; }

    // Class probabilities for one picture (any size; it is scaled to the input size).
    [[nodiscard]] std::map<QString, double> predict(const QImage& picture) const;

    // Writes the classifier as a Core ML model file; throws TrainingError(fileSystem) with
    // the file system's reason when the file cannot be written.
    void write(const QString& path, const ModelMetadata& metadata) const;

private:
    std::vector<QString> classLabels_;
    Head head_;
    ClassifierMetrics trainingMetrics_;
    ClassifierMetrics validationMetrics_;
};

} // namespace scorvane::learning
