#pragma once

#include "dataset/ModelTrainingInfo.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringView>

#include <optional>

namespace scorvane {

// JSON coding: compact UTF-8, object keys in ascending order, "/" written as "\/" (as the
// platform's encoder does), other escapes as JSON requires (\" \\ \b \f \n \r \t, other control
// characters as \u00xx); text beyond ASCII is written as UTF-8. Absent when a text cannot be
// encoded (a lone UTF-16 surrogate). A record's absent "targets" / "choice" are left out.
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo& info);
[[nodiscard]] std::optional<QByteArray> encodeJson(const QList<ModelTrainingInfo::TargetCount>& targets);
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo::TargetCount& target);
[[nodiscard]] std::optional<QByteArray> encodeJson(const ModelTrainingInfo::DataChoice& choice);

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
