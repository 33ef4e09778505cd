#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace scorvane::results {

// The shot confirmer's answer on one validation before/after picture.
struct ConfirmerPictureResult {
    QString path;
    QString targetModel;
    bool showsNewHole = false;       // the picture's class: "bullet_hole"
    double newHoleProbability = 0.0; // the model's probability of "bullet_hole"

    // Whether the model is wrong at the threshold (it answers "new hole" from the threshold up).
    [[nodiscard]] bool isMistakeAt(double threshold) const;
};

// Accuracy, recall and precision of "new hole" at one threshold. With no "new hole" answer,
// precision counts as 1; with no new-hole picture, recall counts as 1.
struct ConfirmerRates {
    std::int64_t pictures = 0;
    std::int64_t correct = 0;
    double accuracy = 0.0;
    double recall = 0.0;
    double precision = 0.0;
};

struct ConfirmerTargetFigures {
    QString targetModel;
    std::int64_t pictures = 0;
    std::int64_t newHoles = 0;
    double accuracy = 0.0; // at the stored threshold
};

// A trained shot confirmer measured on the prepared validation pictures.
class ConfirmerValidation {
public:
    // The classifier picks the likelier of its two classes, which is a threshold of one half.
    static constexpr double storedThreshold = 0.5;

    ConfirmerValidation(std::vector<ConfirmerPictureResult> pictures, double loggedClassificationError);

    [[nodiscard]] const std::vector<ConfirmerPictureResult>& pictures() const { return pictures_; }
    [[nodiscard]] double loggedClassificationError() const { return loggedClassificationError_; }

    [[nodiscard]] ConfirmerRates ratesAt(double threshold) const;
    [[nodiscard]] std::vector<ConfirmerTargetFigures> targetFigures() const;
    // The pictures the model gets wrong at the threshold, the most confidently wrong first.
    [[nodiscard]] std::vector<std::size_t> mistakesAt(double threshold) const;

private:
    std::vector<ConfirmerPictureResult> pictures_;
    double loggedClassificationError_;
};

} // namespace scorvane::results
