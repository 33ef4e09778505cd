#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace scorvane {

// The fast way to cut squares from the PNG files the companion app writes (8-bit RGB or RGBA, not
// interlaced, no transparency chunk): the image data is inflated with libdeflate, about twice as
// fast as zlib, and only the rows down to the last one a square needs, and in them only the
// columns up to the last one a square needs, are unfiltered; no pixel outside the squares is
// converted. The pixels equal those of the general image reader, which
// uses the same PNG rules. Any other PNG, and any file this reader does not accept, is left to
// the general reader. Pure functions over the file's bytes; any thread.
struct PngLayout {
    QSize size;
    bool alpha = false;
    // Where the bodies of the image data chunks lie in the file's bytes (offset, length), in order.
    std::vector<std::pair<std::size_t, std::size_t>> imageData;
};

// The layout when the bytes are a complete PNG this reader takes: signature, header, chunks
// whose checksums match, image data and end chunk; a size the general reader would also allocate.
[[nodiscard]] std::optional<PngLayout> probePngForCrops(QByteArrayView data);

// The rectangles (each inside the picture) as RGB32 images, or ARGB32 when the PNG has alpha, cut
// from the bytes whose layout probePngForCrops gave. Absent when the image data does not decode.
[[nodiscard]] std::optional<QList<QImage>> pngCrops(QByteArrayView data, const PngLayout& layout,
                                                    const QList<QRect>& rects);

} // namespace scorvane
