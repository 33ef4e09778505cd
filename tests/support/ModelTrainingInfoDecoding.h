#pragma once

// Reads back the JSON that ModelTrainingInfoEncoding.h writes, so that tests can compare what a
// model carries with the record it was made from; the program itself never reads it.

#include "dataset/ModelTrainingInfo.h"

#include <QByteArrayView>
#include <QList>

#include <optional>

namespace scorvane {

// Decoding: every key but "targets" and "choice" is required, numbers must be whole and fit
// 64 bits, unknown keys are ignored. Absent when the text is not such JSON.
[[nodiscard]] std::optional<ModelTrainingInfo> decodeModelTrainingInfo(QByteArrayView json);
[[nodiscard]] std::optional<QList<ModelTrainingInfo::TargetCount>> decodeTargetCounts(QByteArrayView json);
[[nodiscard]] std::optional<ModelTrainingInfo::DataChoice> decodeDataChoice(QByteArrayView json);

} // namespace scorvane
