#include "createml/PngWriting.h"

#include <libdeflate.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace scorvane {
namespace {

constexpr int compressionLevel = 4;
constexpr std::size_t bytesPerPixel = 3;

void putBigEndian32(unsigned char* p, std::uint32_t value) noexcept
{
    p[0] = static_cast<unsigned char>(value >> 24);
    p[1] = static_cast<unsigned char>(value >> 16);
    p[2] = static_cast<unsigned char>(value >> 8);
    p[3] = static_cast<unsigned char>(value);
}

// Appends one chunk: length, type, body and the checksum of type and body.
void appendChunk(QByteArray& out, const char* type, const unsigned char* body, std::size_t length)
{
    unsigned char head[8];
    putBigEndian32(head, static_cast<std::uint32_t>(length));
    std::memcpy(head + 4, type, 4);
    out.append(reinterpret_cast<const char*>(head), 8);
    out.append(reinterpret_cast<const char*>(body), static_cast<qsizetype>(length));
    unsigned char crc[4];
    std::uint32_t checksum = libdeflate_crc32(0, type, 4);
    if (length > 0) // a null buffer would start the checksum anew
        checksum = libdeflate_crc32(checksum, body, length);
    putBigEndian32(crc, checksum);
    out.append(reinterpret_cast<const char*>(crc), 4);
}

inline int paeth(int a, int b, int c) noexcept
{
    const int pa = std::abs(b - c);
    const int pb = std::abs(a - c);
    const int pc = std::abs(a + b - 2 * c);
    const int bc = pb <= pc ? b : c;
    return pa <= pb && pa <= pc ? a : bc;
}

// Writes the row filtered with filter Type into out (without the type byte); returns the sum of
// the filtered bytes read as signed values, the PNG library's measure for choosing a filter.
template <int Type>
std::uint64_t filterRow(const unsigned char* row, const unsigned char* previous, std::size_t length,
                        unsigned char* out) noexcept
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < length; ++i) {
        const int a = i >= bytesPerPixel ? row[i - bytesPerPixel] : 0;
        const int b = previous[i];
        int predictor = 0;
        if constexpr (Type == 1)
            predictor = a;
        else if constexpr (Type == 2)
            predictor = b;
        else if constexpr (Type == 3)
            predictor = (a + b) / 2;
        else if constexpr (Type == 4)
            predictor = paeth(a, b, i >= bytesPerPixel ? previous[i - bytesPerPixel] : 0);
        const auto value = static_cast<unsigned char>(row[i] - predictor);
        out[i] = value;
        sum += value < 128 ? value : 256u - value;
    }
    return sum;
}

using RowFilter = std::uint64_t (*)(const unsigned char*, const unsigned char*, std::size_t, unsigned char*) noexcept;
constexpr RowFilter rowFilters[5] = {filterRow<0>, filterRow<1>, filterRow<2>, filterRow<3>, filterRow<4>};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

} // namespace

QByteArray encodeRgbPng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    const std::size_t rowBytes = width * bytesPerPixel;

    std::vector<unsigned char> filtered((rowBytes + 1) * height);
    std::array<std::vector<unsigned char>, 5> candidates;
    for (auto& candidate : candidates)
        candidate.resize(rowBytes);
    const std::vector<unsigned char> zeros(rowBytes, 0);
    for (std::size_t y = 0; y < height; ++y) {
        const unsigned char* row = rgb.constScanLine(static_cast<int>(y));
        const unsigned char* previous = y == 0 ? zeros.data() : rgb.constScanLine(static_cast<int>(y - 1));
        int best = 0;
        std::uint64_t bestSum = UINT64_MAX;
        for (int type = 0; type < 5; ++type) {
            const std::uint64_t sum = rowFilters[type](row, previous, rowBytes, candidates[type].data());
            if (sum < bestSum) {
                bestSum = sum;
                best = type;
            }
        }
        unsigned char* out = filtered.data() + y * (rowBytes + 1);
        out[0] = static_cast<unsigned char>(best);
        std::memcpy(out + 1, candidates[best].data(), rowBytes);
    }

    const std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(compressionLevel));
    if (!compressor)
        return {};
    std::vector<unsigned char> compressed(libdeflate_zlib_compress_bound(compressor.get(), filtered.size()));
    const std::size_t compressedSize = libdeflate_zlib_compress(compressor.get(), filtered.data(), filtered.size(),
                                                                compressed.data(), compressed.size());
    if (compressedSize == 0)
        return {};

    unsigned char header[13];
    putBigEndian32(header, static_cast<std::uint32_t>(width));
    putBigEndian32(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8;  // bits per channel
    header[9] = 2;  // colour type RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering
    header[12] = 0; // not interlaced
    QByteArray out;
    out.reserve(static_cast<qsizetype>(compressedSize + 64));
    out.append("\x89PNG\r\n\x1a\n", 8);
    appendChunk(out, "IHDR", header, sizeof header);
    appendChunk(out, "IDAT", compressed.data(), compressedSize);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace scorvane
