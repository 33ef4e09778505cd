#pragma once

#include "learning/ImageClassifier.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace scorvane::learning {
class TrainingSession;
class JobContext;
} // namespace scorvane::learning

namespace scorvane::learning::engine {

// Feature rows of a set of pictures, row-major, features::count values per picture.
struct FeatureTable {
    std::vector<float> values;
    std::vector<int> labels;
    [[nodiscard]] std::int64_t rows() const { return static_cast<std::int64_t>(labels.size()); }
};

// Decodes the pictures (several at a time) and computes their features. Calls progress
// with the number of pictures done after every batch; throws TrainingError(cancelled) as
// soon as the context is cancelled and TrainingError(invalidData) for a picture that
// cannot be decoded.
FeatureTable extractFeatures(const std::vector<QString>& files, const std::vector<int>& labels, JobContext& context,
                             const std::function<void(std::int64_t)>& progress);

// Features of one input picture (320 x 320 RGB888).
std::vector<float> featuresOfPicture(const QImage& inputPicture);

// Trains the head for the given number of iterations (each a pass over the training rows in
// shuffled mini-batches, on standardised features), writing progress reports and checkpoints
// to the session. Deterministic for the same table. Calls progress with the iterations done.
ImageClassifier::Head trainHead(const FeatureTable& training, int classCount, std::int64_t iterations,
                                const TrainingSession& session, JobContext& context,
                                const std::function<void(std::int64_t)>& progress);

// Class probabilities of one feature row.
std::vector<double> headProbabilities(const ImageClassifier::Head& head, const float* features);

// Fraction of rows the head classifies wrongly; NaN for an empty table.
double classificationError(const ImageClassifier::Head& head, const FeatureTable& table);

} // namespace scorvane::learning::engine
