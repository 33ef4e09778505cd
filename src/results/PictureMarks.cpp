/*
 * Loads pictures at a reduced size and draws a detector's result over them. The caller passes the
 * scale and origin at which it drew the picture, so boxes in picture pixels land in the right
 * place. Marks rely on the detections being sorted and matched beforehand.
 */
#include "results/PictureMarks.h"

#include <QImageReader>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace scorvane::results {
namespace {

// The smallest side a mark is drawn with, in drawn pixels.
constexpr double minimumMarkSide = 8.0;

void drawBox(QPainter& painter, const learning::PixelBox& box, double scale, QPointF origin, const QColor& colour)
{
    // Box x and y are its centre, so enlarging keeps it in place: a 10-pixel box at scale 0.25
    // would be 2.5 wide and is drawn 8 wide.
    const double width = std::max(box.width * scale, minimumMarkSide);
    const double height = std::max(box.height * scale, minimumMarkSide);
    const QPointF centre = origin + QPointF(box.x * scale, box.y * scale);
    painter.setPen(QPen(colour, 2.0));
    painter.drawRect(QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height));
}

} // namespace

void drawDetectorMarks(QPainter& painter, const DetectorPictureResult& picture, double threshold, double scale,
                       QPointF origin)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    std::vector<bool> found(picture.truth.size(), false);
    for (std::size_t d = 0; d < picture.detections.size() && picture.detections[d].score >= threshold; ++d) {
        const int hole = picture.matchedTruth[d];
        if (hole >= 0)
            found[static_cast<std::size_t>(hole)] = true;
        else
            drawBox(painter, picture.detections[d].box, scale, origin, falseAlarmColour);
    }
    // Holes are drawn after the false alarms and so lie on top of them.
    for (std::size_t t = 0; t < picture.truth.size(); ++t)
        drawBox(painter, picture.truth[t], scale, origin, found[t] ? foundColour : missedColour);
    painter.restore();
}

std::optional<QImage> loadScaledPicture(const QString& path, QSize bound)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // An unknown size skips the reduced decoding; a 4000 by 3000 picture bound to 360 by 360 is
    // read as 360 by 270.
    if (size.isValid() && (size.width() > bound.width() || size.height() > bound.height()))
        reader.setScaledSize(size.scaled(bound, Qt::KeepAspectRatio));
    QImage picture = reader.read();
    if (picture.isNull())
        return std::nullopt;
    // Covers pictures whose size was not known before decoding.
    if (picture.width() > bound.width() || picture.height() > bound.height())
        picture = picture.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return picture;
}

} // namespace scorvane::results
