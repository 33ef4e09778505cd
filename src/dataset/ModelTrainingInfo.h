#pragma once

#include "dataset/LabeledImage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace scorvane {

// What a Create ML model was trained on, stored in its model metadata through
// trainingMetadataEntries (ModelTrainingInfoEncoding.h). Plain values, equatable and hashable field by field; any
// thread.
struct ModelTrainingInfo {
    // Samples of one target type and target model.
    struct TargetCount {
        QString type; // empty when the samples have no target type
        QString model;
        qint64 images = 0;
        qint64 positives = 0;
        qint64 holes = 0;
        QStringList days; // distinct "yyyy-MM-dd", ascending

        friend bool operator==(const TargetCount&, const TargetCount&) = default;
    };

    // What the user chose to train on.
    struct DataChoice {
        bool allData = false;      // no target model chosen ("All Target Models")
        bool startedEmpty = false; // always false in this system
        QStringList chosen;        // with a chosen model: distinct "type/model/day", ascending

        friend bool operator==(const DataChoice&, const DataChoice&) = default;
    };

    // One sample as makeTargetCounts sees it; never stored.
    struct SampleSummary {
        QString type; // targetType, empty when absent
        QString model;
        QString day;           // session
        bool positive = false; // set by the caller for its model kind
        qint64 holes = 0;

        friend bool operator==(const SampleSummary&, const SampleSummary&) = default;
    };

    qint64 images = 0;
    qint64 positives = 0;
    qint64 negatives = 0; // images - positives
    qint64 malformed = 0;
    QStringList datasets; // distinct, ascending
    std::optional<QList<TargetCount>> targets;
    std::optional<DataChoice> choice;

    friend bool operator==(const ModelTrainingInfo&, const ModelTrainingInfo&) = default;
};

[[nodiscard]] size_t qHash(const ModelTrainingInfo::TargetCount& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ModelTrainingInfo::DataChoice& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ModelTrainingInfo::SampleSummary& value, size_t seed = 0) noexcept;
[[nodiscard]] size_t qHash(const ModelTrainingInfo& value, size_t seed = 0) noexcept;

// The summary of a sample with the given positive flag (the caller's test for its model kind).
[[nodiscard]] ModelTrainingInfo::SampleSummary sampleSummary(const LabeledImage& sample, bool positive);

// One record per target type and model, sorted by type, then model (plain text order).
[[nodiscard]] QList<ModelTrainingInfo::TargetCount>
makeTargetCounts(const QList<ModelTrainingInfo::SampleSummary>& summaries);

// No filter: all data. A filter: the distinct "type/model/day" texts of the samples, ascending.
[[nodiscard]] ModelTrainingInfo::DataChoice makeDataChoice(const std::optional<QString>& modelFilter,
                                                           const QList<LabeledImage>& samples);

// Assembles the record both dataset preparations store: negatives = images - positives, datasets made
// distinct and sorted, targets = makeTargetCounts(summaries), choice = makeDataChoice(filter,
// samples); both always present.
[[nodiscard]] ModelTrainingInfo makeModelTrainingInfo(qint64 images, qint64 positives, qint64 malformed,
                                                      const QStringList& datasetNames,
                                                      const QList<ModelTrainingInfo::SampleSummary>& summaries,
                                                      const std::optional<QString>& modelFilter,
                                                      const QList<LabeledImage>& samples);

} // namespace scorvane
