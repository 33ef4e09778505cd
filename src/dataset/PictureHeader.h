#pragma once

// Internal to the dataset library: the stored pixel size of a PNG or JPEG file read from its
// header with the same libraries the image readers use, without Qt's reader set-up and without
// decoding any pixel. QImageReader::size gives the same numbers, but preparation asks for the size
// of every picture: this answers in about 6.5 us against 10.5 us (a 12-megapixel file in the page
// cache), and from the stream the picture is then copied from. Any thread.

#include <QSize>

#include <cstdio>
#include <optional>

namespace scorvane::pictureheader {

// The width and height a PNG (signature, then the chunks up to the first image data) or JPEG
// (markers up to the first frame header) stores. Absent when the file cannot be opened, is
// neither format, or its header is rejected by the decoder; callers then ask the general image
// reader, which gives the same answer for these two formats and knows all others.
[[nodiscard]] std::optional<QSize> readStoredSize(const char* path);

// The same from a file already open for reading, read from its start; the stream stays open and
// its position is left anywhere.
[[nodiscard]] std::optional<QSize> readStoredSize(std::FILE* stream);

} // namespace scorvane::pictureheader
