#pragma once

#include <QByteArray>
#include <QImage>

namespace scorvane {

// Encodes an opaque picture as an 8-bit RGB PNG (colour type 2, not interlaced) with only the
// header, one image data chunk and the end chunk. Each row takes the filter with the smallest sum
// of absolute differences, as the PNG library's default choice does, and the data is compressed
// with libdeflate at its level 2: on the before/after pictures about five times as fast as zlib's
// default level, for files about 1.07 times its size. Lossless: decoding gives back every pixel.
// Empty when the picture is null or memory runs out. Any thread; each thread keeps its compressor
// and buffers from picture to picture.
[[nodiscard]] QByteArray encodeRgbPng(const QImage& picture);

} // namespace scorvane
