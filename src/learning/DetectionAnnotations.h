#pragma once

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace scorvane::learning {

// One box in picture pixels: centre x from the left edge, centre y from the top edge,
// width and height.
struct PixelBox {
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// How the boxes of an annotation file are written: in pixels or in fractions of the
// picture size, measured from the top-left or bottom-left corner, and located by their
// centre or by their corner nearest to the origin.
struct BoxAnnotationType {
    enum class Units { pixel, normalized };
    enum class Origin { topLeft, bottomLeft };
    enum class Anchor { centre, corner };

    Units units = Units::pixel;
    Origin origin = Origin::topLeft;
    Anchor anchor = Anchor::centre;
};

// One picture of a detection data set with its boxes, converted to PixelBox.
struct AnnotatedPicture {
    QString path;
    QSize size; // as the file stores it; no orientation flag is applied
    std::vector<PixelBox> boxes;
};

// The pictures of one folder with its "annotations.json", in the file's order.
struct AnnotatedPictures {
    QString folder;
    QString classLabel; // the one label the boxes carry
    std::vector<AnnotatedPicture> pictures;

    [[nodiscard]] std::int64_t boxCount() const;
};

inline constexpr const char* annotationsFileName = "annotations.json";

// Reads "annotations.json" of a folder: a JSON array of objects {"image": file name,
// "annotations": [{"label", "coordinates": {"x", "y", "width", "height"}}]}. Picture names
// must stay inside the folder, every picture must exist with a readable size, every box
// needs finite numbers and a positive size, and all boxes must carry one label. Throws
// TrainingError(invalidData) naming the folder or file and the fault.
AnnotatedPictures readDetectionAnnotations(const QString& folder, const BoxAnnotationType& type = {});

} // namespace scorvane::learning
