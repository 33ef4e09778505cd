#pragma once

#include "results/DetectorValidation.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

class QPainter;
class QPointF;

namespace scorvane::results {

// The three mark colours: a labelled hole the model found, one it missed, and a box where there
// is no labelled hole.
inline const QColor foundColour{0x1f, 0xa3, 0x4a};
inline const QColor missedColour{0xe0, 0x2b, 0x2b};
inline const QColor falseAlarmColour{0x1e, 0x6f, 0xf0};

// Draws the picture's marks at the threshold. The painter's origin is the picture's top-left
// corner drawn at the given scale (drawn pixels per picture pixel); boxes keep a visible size
// however far the picture is scaled down.
void drawDetectorMarks(QPainter& painter, const DetectorPictureResult& picture, double threshold, double scale,
                       QPointF origin);

// Reads a picture scaled down to fit within bound (never up), decoding at a reduced size where
// the format allows, as the file stores it (no orientation flag applied); nothing when it cannot
// be read.
std::optional<QImage> loadScaledPicture(const QString& path, QSize bound);

} // namespace scorvane::results
