#pragma once

#include "createml/PngCrops.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace scorvane {

// The 8-bit level of the before/after canvas's mid-grey (grey level 0.5, rounded).
inline constexpr int confirmerCanvasGrey = 128;

// One decoded sample picture as the before/after builder needs it: its pixel size and a few small
// squares cut from it. A JPEG is only read where the squares are (the rows above and between them
// are skipped without being reconstructed, the columns outside them are not converted), which is
// most of the builder's time saved; a PNG as the companion app writes it is only unfiltered down to
// the last row the squares need (PngCrops.h); any other picture the image readers know is decoded
// in full.
// Only the first frame is used and no orientation is applied. One instance per thread.
class ConfirmerPictureSource {
public:
    // Reads the file and its header. Absent when the file cannot be read or is not a picture.
    [[nodiscard]] static std::optional<ConfirmerPictureSource> open(const QString& path);

    [[nodiscard]] QSize size() const noexcept { return size_; }

    // The rectangles (each inside the picture) as opaque RGB32 images, in order. Absent when the
    // picture data cannot be decoded.
    [[nodiscard]] std::optional<QList<QImage>> crops(const QList<QRect>& rects) const;

    // The whole picture decoded without skipping: the reference the partial JPEG decoding must
    // reproduce exactly. Null when it cannot be decoded.
    [[nodiscard]] QImage decodeWhole() const;

private:
    QByteArray jpegData_;                // the file's bytes when it is a JPEG read directly
    QByteArray pngData_;                 // the file's bytes when it is a PNG read directly
    std::optional<PngLayout> pngLayout_; // and where its image data lies
    QImage image_;                       // the decoded picture otherwise
    QSize size_;
};

} // namespace scorvane
