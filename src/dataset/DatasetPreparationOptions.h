#pragma once

#include <QString>

#include <optional>

namespace scorvane {

// What the next dataset preparation reads and how it treats boxes. A root is absent when its
// source is switched off.
struct DatasetPreparationOptions {
    std::optional<QString> newImpactRoot;
    std::optional<QString> allHolesRoot;
    bool tightenNormalBoxes = true;
    qint64 tightenedBoxPixels = 20; // 6 to 120

    friend bool operator==(const DatasetPreparationOptions&, const DatasetPreparationOptions&) = default;
};

} // namespace scorvane
