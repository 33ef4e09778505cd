#pragma once

#include "dataset/LabeledImage.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

namespace scorvane {

// What a Create ML model was trained on, stored in its model metadata through
// trainingMetadataEntries. Plain values, equatable and hashable field by field; any thread.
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

// Assembles a record as the preparing Parts do: negatives = images - positives, datasets made
// distinct and sorted, targets = makeTargetCounts(summaries), choice = makeDataChoice(filter,
// samples); both always present.
[[nodiscard]] ModelTrainingInfo makeModelTrainingInfo(qint64 images, qint64 positives, qint64 malformed,
                                                      const QStringList& datasetNames,
                                                      const QList<ModelTrainingInfo::SampleSummary>& summaries,
                                                      const std::optional<QString>& modelFilter,
                                                      const QList<LabeledImage>& samples);

// JSON coding: compact UTF-8, object keys in ascending order, "/" written as "\/" (as the
// platform's encoder does), other escapes as JSON requires (\" \\ \b \f \n \r \t, other control
// characters as \u00xx); text beyond ASCII is written as UTF-8. Absent when a text cannot be
// encoded (a lone UTF-16 surrogate). A record's absent "targets" / "choice" are left out.
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo& info);
[[nodiscard]] std::optional<QByteArray> encodeJson(const QList<ModelTrainingInfo::TargetCount>& targets);
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo::TargetCount& target);
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo::DataChoice& choice);

// Decoding: every key but "targets" and "choice" is required, numbers must be whole and fit
// 64 bits, unknown keys are ignored. Absent when the text is not such JSON.
[[nodiscard]] std::optional<ModelTrainingInfo> decodeModelTrainingInfo(QByteArrayView json);
[[nodiscard]] std::optional<QList<ModelTrainingInfo::TargetCount>> decodeTargetCounts(QByteArrayView json);
[[nodiscard]] std::optional<ModelTrainingInfo::DataChoice> decodeDataChoice(QByteArrayView json);

// The "scorvane.training." entries of the model metadata. An entry whose JSON cannot be
// encoded is left out; the others are still produced.
[[nodiscard]] QMap<QString, QString> trainingMetadataEntries(const ModelTrainingInfo& info);

namespace training_metadata_keys {
inline constexpr auto images = QStringView(u"scorvane.training.images");
inline constexpr auto positives = QStringView(u"scorvane.training.positives");
inline constexpr auto negatives = QStringView(u"scorvane.training.negatives");
inline constexpr auto malformed = QStringView(u"scorvane.training.malformed");
inline constexpr auto datasets = QStringView(u"scorvane.training.datasets");
inline constexpr auto targets = QStringView(u"scorvane.training.targets");
inline constexpr auto choice = QStringView(u"scorvane.training.choice");
} // namespace training_metadata_keys

} // namespace scorvane
