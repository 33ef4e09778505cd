#pragma once

#include "dataset/DatasetPreparationOptions.h"
#include "dataset/LabeledImage.h"

#include <QJsonObject>
#include <QList>
#include <QStringView>

#include <optional>

namespace scorvane {

// One box in pixels of the stored picture: centre from the top-left corner, width and height.
struct PixelBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The "coordinates" object of a Create ML annotation: "x", "y", "width", "height".
[[nodiscard]] QJsonObject pixelBoxJson(const PixelBox& box);

struct ConvertedBoxes {
    QList<PixelBox> boxes; // in label-line order
    qint64 tightened = 0;  // boxes shrunk to the limit

    friend bool operator==(const ConvertedBoxes&, const ConvertedBoxes&) = default;
};

// Turns a label text into pixel boxes. Lines without exactly five fields, with a
// field 2 to 5 that is not a number, a non-finite number, or a width or height not above 0 give
// no box; centres are neither range-tested nor clipped. With a limit K, a box wider than K
// becomes K wide and at most K high, else a box higher than K becomes K high; each such box is
// counted. The centre never moves and no box is enlarged. Pure; any thread.
[[nodiscard]] ConvertedBoxes convertLabelBoxes(QStringView labelText, std::optional<double> limit, double pictureWidth,
                                               double pictureHeight);

// The limit K for a sample: tightenedBoxPixels when tightenNormalBoxes is on, the source is
// "impact" and the target type (absent counts as "Normal") is exactly "Normal"; otherwise none.
[[nodiscard]] std::optional<double> tighteningLimit(const DatasetPreparationOptions& options,
                                                    const LabeledImage& sample);

} // namespace scorvane
