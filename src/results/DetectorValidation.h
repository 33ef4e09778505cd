#pragma once

#include "learning/DetectionMetrics.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace scorvane::results {

// The model's answer on one validation picture: its labelled holes and every box the detector
// gave (no confidence floor), each paired with the labelled hole it finds.
struct DetectorPictureResult {
    QString path;
    QSize size;
    QString targetModel;
    std::vector<learning::PixelBox> truth;
    // Sorted by falling score.
    std::vector<learning::ScoredBox> detections;
    // Per detection: the index of the labelled hole it finds, or -1 for a false alarm. Matching
    // is greedy by falling score at IoU 0.5, so the pairs at any threshold are the pairs of the
    // detections at or above it.
    std::vector<int> matchedTruth;

    // Pairs detections with holes; call after filling truth and detections.
    void match();
};

// How a picture's marks fall at one threshold.
struct MarkCounts {
    std::int64_t found = 0;
    std::int64_t missed = 0;
    std::int64_t falseAlarms = 0;

    [[nodiscard]] std::int64_t mistakes() const { return missed + falseAlarms; }
    MarkCounts& operator+=(const MarkCounts& other);
};

// Recall and precision at one threshold. With no box kept, precision counts as 1 (nothing
// claimed, nothing wrong); with no labelled hole, recall counts as 1.
struct DetectionRates {
    MarkCounts counts;
    double recall = 0.0;
    double precision = 0.0;
};

// The figures of one target model (or of all of them).
struct DetectorTargetFigures {
    QString targetModel;
    std::int64_t pictures = 0;
    std::int64_t holes = 0;
    double averagePrecision50 = 0.0; // NaN without holes
};

// A trained detector measured on the prepared validation pictures.
class DetectorValidation {
public:
    DetectorValidation(std::vector<DetectorPictureResult> pictures, double storedThreshold,
                       learning::DetectorMetrics loggedMetrics);

    [[nodiscard]] const std::vector<DetectorPictureResult>& pictures() const { return pictures_; }
    [[nodiscard]] double storedThreshold() const { return storedThreshold_; }
    // The validation metrics the run logged.
    [[nodiscard]] const learning::DetectorMetrics& loggedMetrics() const { return loggedMetrics_; }
    // The metrics measured again from the pictures' detections.
    [[nodiscard]] learning::DetectorMetrics measuredMetrics() const;

    [[nodiscard]] static MarkCounts countsAt(const DetectorPictureResult& picture, double threshold);
    [[nodiscard]] DetectionRates ratesAt(double threshold) const;
    // One row per target model, by name; measured when the validation is made.
    [[nodiscard]] const std::vector<DetectorTargetFigures>& targetFigures() const { return targetFigures_; }
    // Picture indices, most mistakes at the threshold first (then most misses, then by name).
    [[nodiscard]] std::vector<std::size_t> worstFirst(double threshold) const;

private:
    [[nodiscard]] std::vector<DetectorTargetFigures> measureTargetFigures() const;

    std::vector<DetectorPictureResult> pictures_;
    double storedThreshold_;
    learning::DetectorMetrics loggedMetrics_;
    std::vector<DetectorTargetFigures> targetFigures_;
};

} // namespace scorvane::results
