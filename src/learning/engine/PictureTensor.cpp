/*
 * Moves pictures between files, Qt images and libtorch byte tensors laid out as [3, H, W], and
 * cuts fixed-size regions from such tensors. Qt stores the three colours of a pixel side by side
 * while the tensors hold one plane per colour, so both conversions copy rows in Qt's order and
 * permute the axes.
 */
#include "learning/engine/PictureTensor.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>

#include <cstring>

namespace scorvane::learning::engine {

torch::Tensor pictureTensor(const QImage& source)
{
    const QImage picture = source.convertToFormat(QImage::Format_RGB888);
    const int width = picture.width();
    const int height = picture.height();
    auto pixels = torch::empty({height, width, 3}, torch::kUInt8);
    auto* data = pixels.data_ptr<std::uint8_t>();
    // Copied row by row because QImage pads each line to a multiple of four bytes: a width of 5
    // has 15 bytes of pixels in a 16-byte line.
    for (int y = 0; y < height; ++y)
        std::memcpy(data + std::int64_t{y} * width * 3, picture.constScanLine(y), static_cast<std::size_t>(width) * 3);
    return pixels.permute({2, 0, 1}).contiguous();
}

QImage tensorPicture(const torch::Tensor& pixels)
{
    // Rounding comes first because the byte conversion truncates: 254.6 becomes 255, not 254.
    // Clamping then stops values outside 0..255 from wrapping around.
    const auto bytes = pixels.detach().round().clamp(0, 255).to(torch::kUInt8).permute({1, 2, 0}).contiguous();
    const int height = static_cast<int>(bytes.size(0));
    const int width = static_cast<int>(bytes.size(1));
    QImage picture(width, height, QImage::Format_RGB888);
    const auto* data = bytes.data_ptr<std::uint8_t>();
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), data + std::int64_t{y} * width * 3, static_cast<std::size_t>(width) * 3);
    return picture;
}

namespace {

// A JPEG decoder fills the rows after a cut with grey and calls it a warning; a whole JPEG
// ends with the end-of-image marker (some cameras add a few bytes after it).
bool jpegIsCutShort(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return true;
    constexpr qint64 tail = 256;
    file.seek(std::max<qint64>(0, file.size() - tail));
    return !file.read(tail).contains(QByteArrayLiteral("\xFF\xD9"));
}

} // namespace

// On failure returns nothing and writes the reason to why, which must not be null; on success why
// is left untouched.
std::optional<QImage> decodePicture(const QString& path, QString* why)
{
    QImageReader reader(path);
    if (reader.format() == "jpeg" && jpegIsCutShort(path)) {
        *why = QStringLiteral("the JPEG file is cut short");
        return std::nullopt;
    }
    // Keeps the pixels in their stored orientation, whatever rotation the metadata asks for.
    reader.setAutoTransform(false);
    QImage picture = reader.read();
    if (picture.isNull()) {
        *why = reader.errorString();
        return std::nullopt;
    }
    return picture;
}

torch::Tensor cutRegion(const torch::Tensor& pixels, int left, int top, int width, int height)
{
    // Clamped indices repeat the border pixels where the region leaves the picture, so the result
    // always has the requested size: left -2 and width 5 read columns 0, 0, 0, 1, 2.
    const auto columns = torch::arange(left, left + width, torch::kLong).clamp(0, pixels.size(2) - 1);
    const auto rows = torch::arange(top, top + height, torch::kLong).clamp(0, pixels.size(1) - 1);
    return pixels.index_select(1, rows).index_select(2, columns).contiguous();
}

} // namespace scorvane::learning::engine
