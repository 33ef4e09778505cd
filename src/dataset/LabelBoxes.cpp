/*
 * Turns label text, whose numbers are fractions of the picture size, into boxes in pixels and
 * writes such a box as JSON. convertLabelBoxes cuts and parses the text with the templates of
 * LabelTextCore.h, then scales the fields. Its optional limit is the value that tighteningLimit
 * gives for a sample.
 */
#include "dataset/LabelBoxes.h"

#include "dataset/DatasetLayout.h"
#include "dataset/LabelTextCore.h"

#include <algorithm>
#include <cmath>

namespace scorvane {

QJsonObject pixelBoxJson(const PixelBox& box)
{
    return QJsonObject{
        {QStringLiteral("x"), box.x},
        {QStringLiteral("y"), box.y},
        {QStringLiteral("width"), box.width},
        {QStringLiteral("height"), box.height},
    };
}

ConvertedBoxes convertLabelBoxes(QStringView labelText, std::optional<double> limit, double pictureWidth,
                                 double pictureHeight)
{
    using Piece = labeltext::Piece<char16_t>;
    ConvertedBoxes result;
    const char16_t* begin = labelText.utf16();
    labeltext::forEachLine(begin, begin + labelText.size(), [&](Piece line) {
        Piece pieces[5];
        // With a maximum of 5, splitFields returns 6 for a longer line, so lines with too few and
        // too many fields are both skipped. The class in pieces[0] is not tested here.
        if (labeltext::splitFields(line, pieces, 5) != 5)
            return;
        const auto cx = labeltext::parseFloat(pieces[1]);
        const auto cy = labeltext::parseFloat(pieces[2]);
        const auto w = labeltext::parseFloat(pieces[3]);
        const auto h = labeltext::parseFloat(pieces[4]);
        if (!cx || !cy || !w || !h)
            return;
        // parseFloat accepts the words "inf" and "nan", so such values have to be dropped here.
        if (!(*w > 0.0 && *h > 0.0) || !std::isfinite(*cx) || !std::isfinite(*cy) || !std::isfinite(*w) ||
            !std::isfinite(*h))
            return;
        double width = *w * pictureWidth;
        double height = *h * pictureHeight;
        if (limit) {
            const double k = *limit;
            // With a limit of 20, a box of 30 x 12 becomes 20 x 12, 30 x 40 becomes 20 x 20 and 10
            // x 40 becomes 10 x 20; each is counted once.
            if (width > k) {
                width = k;
                height = std::min(height, k);
                ++result.tightened;
            } else if (height > k) {
                height = k;
                ++result.tightened;
            }
        }
        result.boxes.append(PixelBox{*cx * pictureWidth, *cy * pictureHeight, width, height});
    });
    return result;
}

std::optional<double> tighteningLimit(const DatasetPreparationOptions& options, const LabeledImage& sample)
{
    if (!options.tightenNormalBoxes || sample.source != layout::impactSource)
        return std::nullopt;
    if (sample.targetType.value_or(QStringLiteral("Normal")) != u"Normal")
        return std::nullopt;
    return static_cast<double>(options.tightenedBoxPixels);
}

} // namespace scorvane
