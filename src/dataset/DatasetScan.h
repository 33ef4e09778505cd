#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace scorvane {

// The counts of one scanned dataset root. total = positive + negative + malformed.
struct DatasetRootCounts {
    qint64 total = 0;
    qint64 positive = 0;
    qint64 negative = 0;
    qint64 malformed = 0;
    qint64 preShot = 0;
    qint64 preShotPositive = 0;
    QSet<QString> targetModels;
};

// Counts the pictures of one dataset root by label quality without loading any picture.
// Absent when the root has no "images/train" or "labels/train", or they cannot be listed.
[[nodiscard]] std::optional<DatasetRootCounts> scanDatasetRoot(const QString& root);

} // namespace scorvane
