/*
 * Brings pictures, already decoded or read from a file, to the one size and pixel format the
 * classifier takes; loading decodes first and then runs the same conversion.
 */
#include "learning/Picture.h"

#include <QImageReader>

namespace scorvane::learning {

QImage toInputPicture(const QImage& picture)
{
    QImage image = picture;
    // Stretching keeps the left and right halves equal.
    if (image.width() != inputPictureSide || image.height() != inputPictureSide)
        image = image.scaled(inputPictureSide, inputPictureSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB888);
}

std::optional<QImage> loadInputPicture(const QString& path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    return toInputPicture(image);
}

} // namespace scorvane::learning
