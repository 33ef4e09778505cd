#pragma once

#include <QString>
#include <QStringList>

namespace scorvane {

// The counts of the last dataset scan over all enabled roots.
struct DatasetSummary {
    qint64 totalImages = 0;
    qint64 positiveImages = 0;
    qint64 negativeImages = 0;
    qint64 malformedImages = 0;
    QStringList targetModels; // sorted ascending, no duplicates
    qint64 allHolesImages = 0;
    qint64 allHolesPositiveImages = 0;
    qint64 preShotImages = 0;
    qint64 preShotPositiveImages = 0;

    friend bool operator==(const DatasetSummary&, const DatasetSummary&) = default;
};

} // namespace scorvane
