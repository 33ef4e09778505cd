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

constexpr int compressionLevel = 2;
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

// The Paeth predictor in 16-bit steps without branches, so that the compiler can filter many bytes
// at once.
inline unsigned char paethPredictor(unsigned char a, unsigned char b, unsigned char c) noexcept
{
    const auto pa = static_cast<std::int16_t>(std::abs(static_cast<std::int16_t>(b - c)));
    const auto pb = static_cast<std::int16_t>(std::abs(static_cast<std::int16_t>(a - c)));
    const auto pc = static_cast<std::int16_t>(std::abs(static_cast<std::int16_t>(a + b - 2 * c)));
    const bool useA = (pa <= pb) & (pa <= pc);
    const unsigned char bOrC = pb <= pc ? b : c;
    return useA ? a : bOrC;
}

// The prediction of filter Type from the bytes to the left (a), above (b) and above left (c).
template <int Type> inline unsigned char predict(unsigned char a, unsigned char b, unsigned char c) noexcept
{
    if constexpr (Type == 1)
        return a;
    else if constexpr (Type == 2)
        return b;
    else if constexpr (Type == 3)
        return static_cast<unsigned char>((a & b) + ((a ^ b) >> 1)); // (a + b) / 2 in eight bits
    else if constexpr (Type == 4)
        return paethPredictor(a, b, c);
    else
        return 0;
}

// Writes the row filtered with filter Type into out (without the type byte); returns the sum of
// the filtered bytes read as signed values, the PNG library's measure for choosing a filter. The
// first pixel has no left neighbours and is done apart, so that the rest has no branch.
template <int Type>
std::uint32_t filterRow(const unsigned char* row, const unsigned char* previous, std::size_t length,
                        unsigned char* out) noexcept
{
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < bytesPerPixel; ++i) {
        const auto value = static_cast<unsigned char>(row[i] - predict<Type>(0, previous[i], 0));
        const auto negated = static_cast<unsigned char>(-value);
        out[i] = value;
        sum += value < negated ? value : negated;
    }
    for (std::size_t i = bytesPerPixel; i < length; ++i) {
        const auto value = static_cast<unsigned char>(
            row[i] - predict<Type>(row[i - bytesPerPixel], previous[i], previous[i - bytesPerPixel]));
        const auto negated = static_cast<unsigned char>(-value);
        out[i] = value;
        sum += value < negated ? value : negated;
    }
    return sum;
}

using RowFilter = std::uint32_t (*)(const unsigned char*, const unsigned char*, std::size_t, unsigned char*) noexcept;
constexpr RowFilter rowFilters[5] = {filterRow<0>, filterRow<1>, filterRow<2>, filterRow<3>, filterRow<4>};

struct CompressorDeleter {
    void operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }
};

// What one thread keeps from picture to picture, so that a picture costs no allocation.
struct EncoderBuffers {
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor{libdeflate_alloc_compressor(compressionLevel)};
    std::vector<unsigned char> rows[2];                 // this row and the one above, as RGB
    std::array<std::vector<unsigned char>, 5> filtered; // the row under each filter
    std::vector<unsigned char> data;                    // the filtered picture
    std::vector<unsigned char> compressed;
};

// One row of the picture as 8-bit RGB.
void rgbRow(const QImage& picture, int y, unsigned char* out)
{
    const auto* pixels = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    const int width = picture.width();
    for (int x = 0; x < width; ++x, out += bytesPerPixel) {
        out[0] = static_cast<unsigned char>(qRed(pixels[x]));
        out[1] = static_cast<unsigned char>(qGreen(pixels[x]));
        out[2] = static_cast<unsigned char>(qBlue(pixels[x]));
    }
}

} // namespace

QByteArray encodeRgbPng(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage rgb =
        picture.format() == QImage::Format_RGB32 ? picture : picture.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull())
        return {};
    thread_local EncoderBuffers buffers;
    if (!buffers.compressor)
        return {};
    const auto width = static_cast<std::size_t>(rgb.width());
    const auto height = static_cast<std::size_t>(rgb.height());
    const std::size_t rowBytes = width * bytesPerPixel;

    buffers.data.resize((rowBytes + 1) * height);
    for (auto& row : buffers.rows)
        row.assign(rowBytes, 0); // the row above the first is zeros
    for (auto& candidate : buffers.filtered)
        candidate.resize(rowBytes);
    for (std::size_t y = 0; y < height; ++y) {
        unsigned char* row = buffers.rows[y % 2].data();
        const unsigned char* previous = buffers.rows[(y + 1) % 2].data();
        rgbRow(rgb, static_cast<int>(y), row);
        int best = 0;
        std::uint32_t bestSum = UINT32_MAX;
        for (int type = 0; type < 5; ++type) {
            const std::uint32_t sum = rowFilters[type](row, previous, rowBytes, buffers.filtered[type].data());
            if (sum < bestSum) {
                bestSum = sum;
                best = type;
            }
        }
        unsigned char* out = buffers.data.data() + y * (rowBytes + 1);
        out[0] = static_cast<unsigned char>(best);
        std::memcpy(out + 1, buffers.filtered[best].data(), rowBytes);
    }

    buffers.compressed.resize(libdeflate_zlib_compress_bound(buffers.compressor.get(), buffers.data.size()));
    const std::size_t compressedSize =
        libdeflate_zlib_compress(buffers.compressor.get(), buffers.data.data(), buffers.data.size(),
                                 buffers.compressed.data(), buffers.compressed.size());
    if (compressedSize == 0)
        return {};
    const unsigned char* compressed = buffers.compressed.data();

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
    appendChunk(out, "IDAT", compressed, compressedSize);
    appendChunk(out, "IEND", nullptr, 0);
    return out;
}

} // namespace scorvane
