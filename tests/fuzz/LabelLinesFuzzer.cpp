// Label files: decoding, the line tests, the hole count and the box conversion. Besides the
// sanitizers it checks the relations the three readings of one text must keep.
#include "dataset/LabelBoxes.h"
#include "dataset/LabelText.h"

#include <QByteArrayView>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane;
    // The first byte picks the tightening limit and the picture size, the rest is the file.
    if (size < 1)
        return 0;
    const std::uint8_t knobs = data[0];
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);

    const bool valid = QByteArrayView(bytes, length).isValidUtf8();
    const std::optional<QString> text = decodeLabelBytes(bytes, length);
    check(valid == text.has_value());
    if (!text)
        return 0;

    qint64 validLines = 0;
    for (const QStringView line : splitLabelLines(*text)) {
        check(!line.isEmpty());
        for (const QChar c : line)
            check(!isLabelLineBreak(c.unicode()));
        if (isValidLabelLine(line))
            ++validLines;
        for (const QStringView field : splitLabelFields(line)) {
            check(!field.isEmpty());
            // A decimal integer is also a floating-point number.
            if (isDecimalInteger(field))
                check(parseFloatingPoint(field).has_value());
        }
    }
    const qint64 holes = countHoles(*text);
    // Every valid line is a hole line.
    check(validLines <= holes);
    if (validLines > 0)
        check(hasNonBlankLine(*text));

    const std::optional<double> limit =
        (knobs & 1) ? std::optional<double>(6 + (knobs >> 1) % 115) : std::optional<double>();
    const double width = 1 + (knobs % 7) * 640.0;
    const double height = 1 + (knobs % 5) * 480.0;
    const ConvertedBoxes converted = convertLabelBoxes(*text, limit, width, height);
    check(converted.boxes.size() <= holes);
    check(converted.tightened >= 0 && converted.tightened <= converted.boxes.size());
    if (!limit)
        check(converted.tightened == 0);
    for (const PixelBox& box : converted.boxes) {
        check(std::isfinite(box.x) && std::isfinite(box.y));
        check(box.width > 0 && box.height > 0);
        if (limit)
            check(box.width <= *limit && box.height <= *limit);
    }
    return 0;
}
