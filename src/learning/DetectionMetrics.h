#pragma once

#include "learning/DetectionAnnotations.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace scorvane::learning {

// A detected box with its confidence, 0 to 1.
struct ScoredBox {
    PixelBox box;
    double score = 0.0;
};

// Intersection over union of two boxes; 0 when either has no area.
double intersectionOverUnion(const PixelBox& a, const PixelBox& b);

// Greedy non-maximum suppression: drops boxes below the confidence threshold, then keeps
// the best box and removes every box overlapping a kept one by more than the IoU threshold.
// The result is sorted by falling score (ties keep their input order).
std::vector<ScoredBox> suppressNonMaxima(std::vector<ScoredBox> boxes, double iouThreshold, double confidenceThreshold,
                                         std::size_t maximumBoxes = 1000);

// Average precision of a single class at one IoU threshold over a set of pictures:
// detections of all pictures ranked by score, each matched to the unmatched true box of its
// picture it overlaps most (at least at the threshold), precision made monotone and
// integrated over recall. NaN when there are no true boxes.
double averagePrecision(const std::vector<std::vector<PixelBox>>& truth,
                        const std::vector<std::vector<ScoredBox>>& detections, double iouThreshold);

// Quality of a detector on one set of pictures.
struct DetectorMetrics {
    std::int64_t pictureCount = 0;
    std::int64_t boxCount = 0;
    double averagePrecision50 = 0.0;     // at IoU 0.5
    double averagePrecision50to95 = 0.0; // mean over IoU 0.5, 0.55, ..., 0.95

    // One readable line, for example "AP@0.5 0.912, AP@0.5:0.95 0.534 (24 images, 61 boxes)".
    [[nodiscard]] QString description() const;
};

// Detections at or above a confidence threshold matched one to one to true boxes: each
// detection, in falling score order, takes the unmatched true box of its picture it overlaps
// most, by at least the IoU threshold.
struct DetectionMatches {
    std::int64_t truePositives = 0;
    std::int64_t falsePositives = 0;
    std::int64_t trueBoxes = 0;

    // Found share of the true boxes; NaN without true boxes.
    [[nodiscard]] double recall() const;
    // Correct share of the detections; NaN without detections.
    [[nodiscard]] double precision() const;
};

// detections: per picture, sorted by falling score (as suppressNonMaxima returns them).
DetectionMatches matchDetections(const std::vector<std::vector<PixelBox>>& truth,
                                 const std::vector<std::vector<ScoredBox>>& detections, double confidenceThreshold,
                                 double iouThreshold = 0.5);

DetectorMetrics measureDetections(const std::vector<std::vector<PixelBox>>& truth,
                                  const std::vector<std::vector<ScoredBox>>& detections);

} // namespace scorvane::learning
