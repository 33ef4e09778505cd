// The framework's "annotations.json" reader over a scratch folder holding two small pictures and
// a file that is not a picture. Any input must either be refused with the framework's error or
// give pictures inside the folder with finite, positive boxes.
#include "FuzzScratch.h"
#include "learning/DetectionAnnotations.h"
#include "learning/TrainingError.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void writePicture(const QString& relative, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    scorvane::fuzzing::writeScratchFile(relative, bytes.constData(), bytes.size());
}

const QString& folder()
{
    static const QString path = [] {
        writePicture(QStringLiteral("set/a.png"), 8, 6);
        writePicture(QStringLiteral("set/b c.png"), 3, 5);
        scorvane::fuzzing::writeScratchFile(QStringLiteral("set/note.png"), "text", 4);
        writePicture(QStringLiteral("outside.png"), 2, 2);
        return scorvane::fuzzing::scratchPath(QStringLiteral("set"));
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane::learning;
    if (size < 1)
        return 0;
    // The first byte picks how the boxes are read; the rest is the file.
    BoxAnnotationType type;
    type.units = (data[0] & 1) ? BoxAnnotationType::Units::normalized : BoxAnnotationType::Units::pixel;
    type.origin = (data[0] & 2) ? BoxAnnotationType::Origin::bottomLeft : BoxAnnotationType::Origin::topLeft;
    type.anchor = (data[0] & 4) ? BoxAnnotationType::Anchor::corner : BoxAnnotationType::Anchor::centre;
    scorvane::fuzzing::writeScratchFile(QStringLiteral("set/annotations.json"), reinterpret_cast<const char*>(data + 1),
                                        qsizetype(size - 1));
    try {
        const AnnotatedPictures pictures = readDetectionAnnotations(folder(), type);
        const QString inside = QFileInfo(folder()).canonicalFilePath() + u'/';
        for (const AnnotatedPicture& picture : pictures.pictures) {
            check(QFileInfo(picture.path).canonicalFilePath().startsWith(inside));
            check(picture.size.width() > 0 && picture.size.height() > 0);
            for (const PixelBox& box : picture.boxes) {
                check(std::isfinite(box.x) && std::isfinite(box.y));
                check(box.width > 0 && box.height > 0);
            }
        }
    } catch (const TrainingError& error) {
        check(error.kind() == TrainingError::Kind::invalidData);
    }
    return 0;
}
