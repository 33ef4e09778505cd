#include "createml/PngCrops.h"

#include <QImageReader>

#include <libdeflate.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace scorvane {
namespace {

constexpr unsigned char pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The PNG library's default limit on width and height; larger pictures are the general reader's.
constexpr std::uint32_t maximumSide = 1'000'000;

std::uint32_t bigEndian32(const unsigned char* p) noexcept
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the chunks, checking each checksum, and notes the header facts and where the image data
// lies.
std::optional<PngLayout> readChunks(QByteArrayView data)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    const auto size = static_cast<std::size_t>(data.size());
    if (size < 8 || std::memcmp(bytes, pngSignature, 8) != 0)
        return std::nullopt;
    PngLayout layout;
    bool header = false;
    bool imageData = false;
    bool imageDataEnded = false;
    for (std::size_t at = 8;;) {
        if (size - at < 12)
            return std::nullopt;
        const std::uint32_t length = bigEndian32(bytes + at);
        if (length > 0x7FFFFFFFu || size - at - 12 < length)
            return std::nullopt;
        const unsigned char* type = bytes + at + 4;
        const unsigned char* body = type + 4;
        if (libdeflate_crc32(0, type, length + 4) != bigEndian32(body + length))
            return std::nullopt;
        const bool isImageData = std::memcmp(type, "IDAT", 4) == 0;
        if (imageData && !isImageData)
            imageDataEnded = true;
        if (!header) {
            // The header comes first: 8-bit RGB (2) or RGBA (6), compression and filter method 0,
            // not interlaced.
            if (std::memcmp(type, "IHDR", 4) != 0 || length != 13 || body[8] != 8 || (body[9] != 2 && body[9] != 6) ||
                body[10] != 0 || body[11] != 0 || body[12] != 0)
                return std::nullopt;
            const std::uint32_t width = bigEndian32(body);
            const std::uint32_t height = bigEndian32(body + 4);
            if (width == 0 || height == 0 || width > maximumSide || height > maximumSide)
                return std::nullopt;
            layout.size = QSize(static_cast<int>(width), static_cast<int>(height));
            layout.alpha = body[9] == 6;
            header = true;
        } else if (isImageData) {
            if (imageDataEnded)
                return std::nullopt;
            imageData = true;
            layout.imageData.emplace_back(at + 8, length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            return imageData ? std::optional<PngLayout>(std::move(layout)) : std::nullopt;
        } else if (std::memcmp(type, "tRNS", 4) == 0 || (type[0] & 0x20) == 0) {
            // Transparency turns the pixels into ARGB in the general reader, and a critical chunk
            // other than the image data (a palette, an unknown one) is left to it as well.
            if (std::memcmp(type, "PLTE", 4) != 0 || imageData)
                return std::nullopt;
        }
        at += 12 + length;
    }
}

// The PNG filter predictors for bpp bytes per pixel, reversed in place on one row. Each byte
// depends only on bytes to its left and above, so a row may be reversed over its first bytes only.
// The Paeth choice is made without branches: on photographs a branch would guess wrong half the
// time.
void unfilterRow(unsigned char filter, unsigned char* row, const unsigned char* previous, std::size_t length,
                 std::size_t bpp)
{
    switch (filter) {
    case 1:
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
        break;
    case 2:
        for (std::size_t i = 0; i < length; ++i)
            row[i] = static_cast<unsigned char>(row[i] + previous[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = static_cast<unsigned char>(row[i] + previous[i] / 2);
        for (std::size_t i = bpp; i < length; ++i)
            row[i] = static_cast<unsigned char>(row[i] + ((row[i - bpp] + previous[i]) >> 1));
        break;
    case 4:
        for (std::size_t i = 0; i < bpp; ++i)
            row[i] = static_cast<unsigned char>(row[i] + previous[i]);
        for (std::size_t i = bpp; i < length; ++i) {
            const int a = row[i - bpp];
            const int b = previous[i];
            const int c = previous[i - bpp];
            const int pa = std::abs(b - c);
            const int pb = std::abs(a - c);
            const int pc = std::abs(a + b - 2 * c);
            const int bOrC = pb <= pc ? b : c;
            const bool useA = (pa <= pb) & (pa <= pc);
            row[i] = static_cast<unsigned char>(row[i] + (useA ? a : bOrC));
        }
        break;
    default:
        break;
    }
}

struct DecompressorDeleter {
    void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

} // namespace

std::optional<PngLayout> probePngForCrops(QByteArrayView data)
{
    std::optional<PngLayout> layout = readChunks(data);
    if (!layout)
        return std::nullopt;
    // The general reader refuses pictures over its allocation limit (in MiB of 32-bit pixels).
    const qint64 limit = QImageReader::allocationLimit();
    const QSize size = layout->size;
    if (limit > 0 && qint64{size.width()} * size.height() * 4 > limit * 1024 * 1024)
        return std::nullopt;
    return layout;
}

std::optional<QList<QImage>> pngCrops(QByteArrayView data, const PngLayout& layout, const QList<QRect>& rects)
{
    const QSize size = layout.size;
    const std::size_t bpp = layout.alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(size.width()) * bpp;
    const std::size_t stride = rowBytes + 1; // each row starts with its filter type
    const std::size_t rawBytes = stride * static_cast<std::size_t>(size.height());

    // One image data chunk is inflated where it lies; several are joined first.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    std::vector<unsigned char> joined;
    const unsigned char* compressed = bytes + layout.imageData.front().first;
    std::size_t compressedBytes = layout.imageData.front().second;
    if (layout.imageData.size() > 1) {
        std::size_t total = 0;
        for (const auto& [offset, length] : layout.imageData)
            total += length;
        joined.reserve(total);
        for (const auto& [offset, length] : layout.imageData)
            joined.insert(joined.end(), bytes + offset, bytes + offset + length);
        compressed = joined.data();
        compressedBytes = joined.size();
    }
    // Not zeroed: every byte is written by the decompressor, which must fill all of them.
    const std::unique_ptr<unsigned char[]> rows(new unsigned char[rawBytes]);
    const std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> decompressor(libdeflate_alloc_decompressor());
    if (!decompressor || libdeflate_zlib_decompress(decompressor.get(), compressed, compressedBytes, rows.get(),
                                                    rawBytes, nullptr) != LIBDEFLATE_SUCCESS)
        return std::nullopt;

    int lastRow = 0;
    int lastColumn = 0;
    for (const QRect& rect : rects) {
        lastRow = std::max(lastRow, rect.bottom());
        lastColumn = std::max(lastColumn, rect.right());
    }
    const std::size_t usedBytes = static_cast<std::size_t>(lastColumn + 1) * bpp;
    const std::vector<unsigned char> zeros(usedBytes, 0);
    for (int y = 0; y <= lastRow; ++y) {
        unsigned char* row = rows.get() + static_cast<std::size_t>(y) * stride;
        if (row[0] > 4)
            return std::nullopt;
        const unsigned char* previous = y == 0 ? zeros.data() : row - stride + 1;
        unfilterRow(row[0], row + 1, previous, usedBytes, bpp);
    }

    QList<QImage> images;
    for (const QRect& rect : rects) {
        QImage image(rect.size(), layout.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (image.isNull())
            return std::nullopt;
        for (int y = 0; y < rect.height(); ++y) {
            const unsigned char* source =
                rows.get() + static_cast<std::size_t>(rect.top() + y) * stride + 1 + rect.left() * bpp;
            auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < rect.width(); ++x, source += bpp)
                target[x] = bpp == 4 ? qRgba(source[0], source[1], source[2], source[3])
                                     : qRgb(source[0], source[1], source[2]);
        }
        images.append(image);
    }
    return images;
}

} // namespace scorvane
