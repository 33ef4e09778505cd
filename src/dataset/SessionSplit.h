#pragma once

#include "dataset/LabeledImage.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace scorvane {

// The two sides of a train/validation split.
struct SessionSplit {
    QList<LabeledImage> train;
    QList<LabeledImage> validation;

    friend bool operator==(const SessionSplit&, const SessionSplit&) = default;
};

// Tells whether a sample is a labelled example for the model being trained.
using SampleTest = std::function<bool(const LabeledImage&)>;

// Splits the samples per target model by shooting day: where possible a whole day
// that keeps an example for training and holds at most half of the model's samples, the one
// closest to a fifth of them, becomes validation; otherwise the newest fifth of each class.
// Appends one localized line per target model to report. Every sample ends up in exactly one
// side. Candidate days equally close to a fifth are taken in ascending day order, the first
// one winning. Pure apart from the report; reads no files; any thread.
[[nodiscard]] SessionSplit splitBySession(const QList<LabeledImage>& samples, QStringList& report,
                                          const SampleTest& isExample);

// The fallback's validation count for a class of count samples: 0 for 1, 1 for 2 to 4,
// otherwise a fifth rounded half away from zero but at least 1.
[[nodiscard]] qint64 fallbackValidationCount(qint64 count) noexcept;

} // namespace scorvane
