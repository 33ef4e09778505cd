#pragma once

#include "learning/DetectionMetrics.h"
#include "learning/ImageClassifier.h"
#include "learning/ObjectDetector.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

namespace scorvane::cli {

// Called after each measured picture with the number done and the total.
using EvaluationProgress = std::function<void(std::int64_t done, std::int64_t total)>;

// A hole detector's figures on one set of pictures.
struct DetectorFigures {
    learning::DetectorMetrics metrics;  // average precision, as the training run measures it
    learning::DetectionMatches matches; // at the model's stored confidence threshold, IoU 0.5
};

struct DetectorEvaluation {
    DetectorFigures overall;
    // By target model, the middle part of the prepared pictures' "source__model__file" names.
    std::map<QString, DetectorFigures> byTargetModel;
};

// Runs the detector on every picture of the prepared detector folders (each with its
// "annotations.json") and measures the detections as a training run measures its validation
// pictures. Throws TrainingError for unreadable annotations or pictures.
DetectorEvaluation evaluateDetector(const learning::ObjectDetector& detector, const QStringList& folders,
                                    const EvaluationProgress& progress = {});

// A shot confirmer's figures: the class of every picture against its folder's class.
struct ConfirmerEvaluation {
    std::int64_t pictures = 0;
    std::int64_t truePositives = 0; // "bullet_hole" taken for "bullet_hole"
    std::int64_t falseNegatives = 0;
    std::int64_t trueNegatives = 0;
    std::int64_t falsePositives = 0;

    // Wrongly classified share, 0 to 1; NaN without pictures.
    [[nodiscard]] double classificationError() const;
};

// Classifies every picture of the prepared confirmer folders (class sub-folders). Throws
// TrainingError when a folder's classes differ from the model's or a picture cannot be read.
ConfirmerEvaluation evaluateConfirmer(const learning::ImageClassifier& classifier, const QStringList& folders,
                                      const EvaluationProgress& progress = {});

} // namespace scorvane::cli
