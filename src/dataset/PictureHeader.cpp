/*
 * Finds a picture's pixel size by checking the leading bytes and handing the stream to libpng or
 * libjpeg. The path form opens the file and calls the stream form, which picks the decoder and
 * checks the result. Fatal decoder errors come back as a long jump, so each reader arms its jump
 * point before reading and frees its decoder on both ways out.
 */
#include "dataset/PictureHeader.h"

#include "dataset/JpegErrors.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <png.h>

namespace scorvane::pictureheader {
namespace {

// Closes the stream on every way out of a scope.
class StreamCloser {
public:
    explicit StreamCloser(std::FILE* stream) noexcept
        : stream_(stream)
    {}
    ~StreamCloser() { std::fclose(stream_); }
    // A copy would close the same stream twice.
    StreamCloser(const StreamCloser&) = delete;
    StreamCloser& operator=(const StreamCloser&) = delete;

private:
    std::FILE* stream_;
};

// Holds no object with a destructor, so that the jump cannot skip one.
bool readJpegSize(std::FILE* stream, unsigned& width, unsigned& height)
{
    jpeg_decompress_struct info;
    jpegerrors::Manager errors;
    jpegerrors::attach(info, errors);
    // Armed before the decompressor is created, because that call can already report an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, stream);
    const bool read = jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK;
    width = info.image_width;
    height = info.image_height;
    jpeg_destroy_decompress(&info);
    return read;
}

// libpng reports fatal errors by a jump back into the reading function too; warnings are dropped.
[[noreturn]] void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

bool readPngSize(std::FILE* stream, png_uint_32& width, png_uint_32& height)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    if (png == nullptr)
        return false;
    png_infop info = png_create_info_struct(png);
    // A null info ends the test before setjmp runs. Both pointers are set before the jump point
    // and stay unchanged until the clean-up, so their values still hold after a jump.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        return false;
    }
    png_init_io(png, stream);
    png_read_info(png, info);
    width = png_get_image_width(png, info);
    height = png_get_image_height(png, info);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

std::optional<QSize> readStoredSize(const char* path)
{
    std::FILE* stream = std::fopen(path, "rbe");
    if (stream == nullptr)
        return std::nullopt;
    const StreamCloser closer(stream);
    return readStoredSize(stream);
}

std::optional<QSize> readStoredSize(std::FILE* stream)
{
    std::rewind(stream);
    unsigned char signature[8] = {};
    const std::size_t got = std::fread(signature, 1, sizeof signature, stream);
    // Neither decoder is told that bytes were consumed, so each must find the signature at the
    // start again.
    std::rewind(stream);
    bool read = false;
    unsigned width = 0;
    unsigned height = 0;
    // PNG needs all eight bytes but JPEG only three, so a five-byte file can still reach the JPEG
    // reader.
    if (got == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0) {
        png_uint_32 w = 0;
        png_uint_32 h = 0;
        read = readPngSize(stream, w, h);
        width = w;
        height = h;
    } else if (got >= 3 && signature[0] == 0xFF && signature[1] == 0xD8 && signature[2] == 0xFF) {
        read = readJpegSize(stream, width, height);
    }
    // Sizes beyond what a QSize holds are left to the general reader.
    if (!read || width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return std::nullopt;
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

} // namespace scorvane::pictureheader
