#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace scorvane::learning {

// The classifier's input picture: 320 x 320 RGB, 8 bits per channel. The left half shows
// the spot before, the right half after; the picture's rows 80 to 239 hold both halves.
inline constexpr int inputPictureSide = 320;

// Converts any picture to the input format, scaling it when its size differs.
QImage toInputPicture(const QImage& picture);

// Reads and converts one picture file; nothing when it cannot be decoded.
std::optional<QImage> loadInputPicture(const QString& path);

} // namespace scorvane::learning
