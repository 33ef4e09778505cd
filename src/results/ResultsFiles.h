#pragma once

#include "results/ValidationResults.h"

#include <QImage>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace scorvane::results {

inline constexpr const char* resultsFileName = "results.json";
inline constexpr const char* contactSheetFileName = "validation-worst.png";
// How many pictures the contact sheet and the file's list of worst pictures hold.
inline constexpr int worstPictureCount = 24;

// The figures of the results at the stored threshold, per target model, the worst pictures and
// the training curves.
[[nodiscard]] QJsonObject resultsJson(const ValidationResults& results);

// The worst validation pictures at the stored threshold with their marks, in one picture.
[[nodiscard]] QImage makeContactSheet(const ValidationResults& results);

// Writes results.json and the contact sheet into the results' folder, each replaced whole. The
// error text when a file could not be written.
[[nodiscard]] std::optional<QString> writeResultsFiles(const ValidationResults& results);

} // namespace scorvane::results
