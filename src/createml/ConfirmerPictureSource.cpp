#include "createml/ConfirmerPictureSource.h"

#include <QBuffer>
#include <QColor>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// jpeglib.h needs size_t and FILE declared first.
#include <jerror.h>
#include <jpeglib.h>

#if defined(LIBJPEG_TURBO_VERSION_NUMBER) && LIBJPEG_TURBO_VERSION_NUMBER >= 2000000
#define SCORVANE_PARTIAL_JPEG 1
#else
#define SCORVANE_PARTIAL_JPEG 0
#endif

namespace scorvane {
namespace {

// Pictures larger than this are not read (a dataset picture is a few megabytes).
constexpr qint64 maximumPictureBytes = 512LL * 1024 * 1024;

bool looksLikeJpeg(const QByteArray& data)
{
    return data.size() >= 3 && static_cast<unsigned char>(data[0]) == 0xFF &&
           static_cast<unsigned char>(data[1]) == 0xD8 && static_cast<unsigned char>(data[2]) == 0xFF;
}

QImage decodeWithQt(const QByteArray& data)
{
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return image;
}

#if SCORVANE_PARTIAL_JPEG

// Whether a picture of this size would pass the allocation limit Qt's image readers apply (as
// RGB32, what the crops are made of), so the fast path never takes what Qt itself would refuse:
// a tiny file can declare a picture of many gigabytes, and a progressive one is buffered whole.
bool withinQtAllocationLimit(JDIMENSION width, JDIMENSION height)
{
    const int limitMegabytes = QImageReader::allocationLimit();
    if (limitMegabytes <= 0)
        return true;
    const auto bytes = static_cast<unsigned long long>(width) * height * 4;
    return bytes <= static_cast<unsigned long long>(limitMegabytes) * 1024 * 1024;
}

// libjpeg reports fatal errors through error_exit, which must not return; it jumps back into
// the decoding function. A warning that the data is cut short or damaged marks the picture as
// undecodable: the decoder would pad the missing data with grey and go on.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    bool damaged;
};

[[noreturn]] void jpegErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegErrorManager*>(info->err)->jump, 1);
}

void jpegSilentMessage(j_common_ptr) {}

// Notes the warnings (level -1) that mean missing or damaged picture data; stray bytes between
// segments and unusual metadata do not count, as they do not change the pixels.
void jpegNoteWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto* errors = reinterpret_cast<JpegErrorManager*>(info->err);
    switch (errors->base.msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_MUST_RESYNC:
    case JWRN_NOT_SEQUENTIAL:
    case JWRN_BOGUS_PROGRESSION:
        errors->damaged = true;
        break;
    default:
        break;
    }
}

// Everything the decoding function touches, prepared by its caller, so that the function itself
// holds no object with a destructor (a longjmp over one would skip it).
struct JpegJob {
    const unsigned char* data = nullptr;
    unsigned long size = 0;
    // Out: header facts.
    int width = 0;
    int height = 0;
    bool directlyDecodable = false; // a colour space the decoder converts to RGB itself
    // In: the squares to cut (nullptr / 0 to read the header only) and where their pixels go.
    const QRect* rects = nullptr;
    int rectCount = 0;
    uchar* const* bits = nullptr;
    const qsizetype* bytesPerLine = nullptr;
    // In: merged row ranges [first, last) to decode, ascending; the others are skipped.
    const int* rowRanges = nullptr;
    int rowRangeCount = 0;
    int firstColumn = 0; // union of the squares' columns
    int lastColumn = 0;
    bool skip = true; // false: reconstruct every row (the reference decoding)
};

bool runJpegJob(JpegJob& job)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.output_message = jpegSilentMessage;
    errors.base.emit_message = jpegNoteWarning;
    errors.damaged = false;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, job.data, job.size);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK || errors.damaged ||
        !withinQtAllocationLimit(info.image_width, info.image_height)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    job.width = static_cast<int>(info.image_width);
    job.height = static_cast<int>(info.image_height);
    job.directlyDecodable = info.jpeg_color_space == JCS_GRAYSCALE || info.jpeg_color_space == JCS_YCbCr ||
                            info.jpeg_color_space == JCS_RGB;
    if (job.rectCount == 0 || !job.directlyDecodable) {
        jpeg_destroy_decompress(&info);
        return true;
    }

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
#else
    info.out_color_space = JCS_EXT_XRGB;
#endif
    // A progressive picture is read whole here: every scan, into one buffer of coefficients.
    if (!jpeg_start_decompress(&info) || errors.damaged) {
        jpeg_destroy_decompress(&info);
        return false;
    }

    // Chroma upsampling looks at neighbouring columns, which a crop replaces by its edge; with a
    // margin of one whole block group on each side the squares' pixels equal a full decode's.
    const int margin = info.max_h_samp_factor * DCTSIZE;
    const int firstColumn = std::max(0, job.firstColumn - margin);
    const int lastColumn = std::min(static_cast<int>(info.output_width), job.lastColumn + margin);
    JDIMENSION xOffset = static_cast<JDIMENSION>(firstColumn);
    JDIMENSION cropWidth = static_cast<JDIMENSION>(lastColumn - firstColumn);
    if (job.skip && cropWidth < info.output_width)
        jpeg_crop_scanline(&info, &xOffset, &cropWidth); // widened to whole blocks
    else
        xOffset = 0;
    JSAMPARRAY row =
        (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1);

    for (int r = 0; r < job.rowRangeCount; ++r) {
        const auto first = static_cast<JDIMENSION>(job.rowRanges[2 * r]);
        const auto last = static_cast<JDIMENSION>(job.rowRanges[2 * r + 1]);
        while (info.output_scanline < first) {
            if (job.skip) {
                if (jpeg_skip_scanlines(&info, first - info.output_scanline) == 0)
                    break;
            } else if (jpeg_read_scanlines(&info, row, 1) != 1) {
                break;
            }
        }
        while (info.output_scanline < last) {
            const int y = static_cast<int>(info.output_scanline);
            if (jpeg_read_scanlines(&info, row, 1) != 1 || errors.damaged) {
                jpeg_destroy_decompress(&info);
                return false;
            }
            for (int i = 0; i < job.rectCount; ++i) {
                const QRect& rect = job.rects[i];
                if (y < rect.top() || y > rect.bottom())
                    continue;
                const uchar* source = row[0] + static_cast<std::size_t>(rect.left() - static_cast<int>(xOffset)) * 4;
                std::memcpy(job.bits[i] + (y - rect.top()) * job.bytesPerLine[i], source,
                            static_cast<std::size_t>(rect.width()) * 4);
            }
        }
    }
    const bool whole = !errors.damaged;
    jpeg_abort_decompress(&info);
    jpeg_destroy_decompress(&info);
    return whole;
}

// The rows covered by the rectangles as merged [first, last) ranges, ascending.
std::vector<int> rowRangesOf(const QList<QRect>& rects)
{
    std::vector<std::pair<int, int>> ranges;
    for (const QRect& rect : rects)
        ranges.emplace_back(rect.top(), rect.top() + rect.height());
    std::sort(ranges.begin(), ranges.end());
    std::vector<int> merged;
    for (const auto& [first, last] : ranges) {
        if (!merged.empty() && first <= merged.back())
            merged.back() = std::max(merged.back(), last);
        else {
            merged.push_back(first);
            merged.push_back(last);
        }
    }
    return merged;
}

std::optional<QList<QImage>> jpegCrops(const QByteArray& data, const QList<QRect>& rects, bool skip)
{
    QList<QImage> images;
    std::vector<uchar*> bits;
    std::vector<qsizetype> bytesPerLine;
    int firstColumn = INT_MAX;
    int lastColumn = 0;
    for (const QRect& rect : rects) {
        QImage image(rect.size(), QImage::Format_RGB32);
        if (image.isNull())
            return std::nullopt;
        images.append(image);
        firstColumn = std::min(firstColumn, rect.left());
        lastColumn = std::max(lastColumn, rect.left() + rect.width());
    }
    for (QImage& image : images) {
        bits.push_back(image.bits());
        bytesPerLine.push_back(image.bytesPerLine());
    }
    const std::vector<int> ranges = rowRangesOf(rects);

    JpegJob job;
    job.data = reinterpret_cast<const unsigned char*>(data.constData());
    job.size = static_cast<unsigned long>(data.size());
    job.rects = rects.constData();
    job.rectCount = static_cast<int>(rects.size());
    job.bits = bits.data();
    job.bytesPerLine = bytesPerLine.data();
    job.rowRanges = ranges.data();
    job.rowRangeCount = static_cast<int>(ranges.size() / 2);
    job.firstColumn = firstColumn;
    job.lastColumn = lastColumn;
    job.skip = skip;
    if (!runJpegJob(job))
        return std::nullopt;
    return images;
}

#endif

// Each part (a rectangle or a cut square) as an opaque RGB32 image: transparent pixels show the
// canvas grey, as when the picture is drawn onto it. Absent when a conversion fails.
template <typename Part, typename Cut> std::optional<QList<QImage>> opaqueCrops(const QList<Part>& parts, Cut cut)
{
    QList<QImage> images;
    for (const Part& part : parts) {
        QImage crop = cut(part);
        if (crop.hasAlphaChannel()) {
            QImage opaque(crop.size(), QImage::Format_RGB32);
            opaque.fill(QColor(confirmerCanvasGrey, confirmerCanvasGrey, confirmerCanvasGrey));
            QPainter painter(&opaque);
            painter.drawImage(0, 0, crop);
            painter.end();
            crop = opaque;
        } else {
            crop.convertTo(QImage::Format_RGB32);
        }
        if (crop.isNull())
            return std::nullopt;
        images.append(crop);
    }
    return images;
}

} // namespace

std::optional<ConfirmerPictureSource> ConfirmerPictureSource::open(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maximumPictureBytes)
        return std::nullopt;
    QByteArray data = file.readAll();
    if (data.isEmpty())
        return std::nullopt;

    ConfirmerPictureSource source;
#if SCORVANE_PARTIAL_JPEG
    if (looksLikeJpeg(data)) {
        JpegJob header;
        header.data = reinterpret_cast<const unsigned char*>(data.constData());
        header.size = static_cast<unsigned long>(data.size());
        if (!runJpegJob(header) || header.width <= 0 || header.height <= 0)
            return std::nullopt;
        if (header.directlyDecodable) {
            source.size_ = QSize(header.width, header.height);
            source.jpegData_ = std::move(data);
            return source;
        }
    }
#endif
    if (std::optional<PngLayout> png = probePngForCrops(data)) {
        source.size_ = png->size;
        source.pngData_ = std::move(data);
        source.pngLayout_ = std::move(png);
        return source;
    }
    source.image_ = decodeWithQt(data);
    if (source.image_.isNull())
        return std::nullopt;
    source.size_ = source.image_.size();
    return source;
}

std::optional<QList<QImage>> ConfirmerPictureSource::crops(const QList<QRect>& rects) const
{
    const QRect bounds(QPoint(0, 0), size_);
    for (const QRect& rect : rects) {
        if (rect.isEmpty() || !bounds.contains(rect))
            return std::nullopt;
    }
    if (rects.isEmpty())
        return QList<QImage>();
#if SCORVANE_PARTIAL_JPEG
    if (!jpegData_.isEmpty())
        return jpegCrops(jpegData_, rects, /*skip=*/true);
#endif
    if (!pngData_.isEmpty()) {
        if (const std::optional<QList<QImage>> crops = pngCrops(pngData_, *pngLayout_, rects))
            return opaqueCrops(*crops, [](const QImage& crop) { return crop; });
        // Data the fast reader does not take is the general reader's, with its outcome.
        const QImage whole = decodeWithQt(pngData_);
        if (whole.isNull())
            return std::nullopt;
        return opaqueCrops(rects, [&](const QRect& rect) { return whole.copy(rect); });
    }
    return opaqueCrops(rects, [this](const QRect& rect) { return image_.copy(rect); });
}

QImage ConfirmerPictureSource::decodeWhole() const
{
#if SCORVANE_PARTIAL_JPEG
    if (!jpegData_.isEmpty()) {
        const auto whole = jpegCrops(jpegData_, {QRect(QPoint(0, 0), size_)}, /*skip=*/false);
        return whole ? whole->first() : QImage();
    }
#endif
    if (!pngData_.isEmpty())
        return decodeWithQt(pngData_).convertToFormat(QImage::Format_RGB32);
    return image_.convertToFormat(QImage::Format_RGB32);
}

} // namespace scorvane
