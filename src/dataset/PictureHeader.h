#pragma once

// Internal to the dataset library: the stored pixel size of a PNG or JPEG file read from its
// header with the same libraries the image readers use, without Qt's reader set-up and without
// decoding any pixel. Any thread.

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
