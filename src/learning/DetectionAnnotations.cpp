/*
 * Turns a folder's annotation file into a list of pictures whose boxes all have one form: centre
 * and size in pixels, measured from the top left. readDetectionAnnotations checks the file first,
 * then each entry's picture, then its boxes. The picture's size must be known before its boxes,
 * because toPixelBox scales and flips with it. Failed checks end in invalid, which throws, so a
 * caller gets a complete result or a TrainingError, not part of a list.
 */
#include "learning/DetectionAnnotations.h"

#include "learning/TrainingError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace scorvane::learning {

namespace {

// An annotation file of a few thousand pictures is well below a megabyte; anything this
// large is not one.
constexpr qint64 maximumAnnotationBytes = qint64{64} * 1024 * 1024;

// Since it does not return, code after a check can rely on that check having passed.
[[noreturn]] void invalid(const QString& text)
{
    throw TrainingError(TrainingError::Kind::invalidData, text.toStdString());
}

// A missing key gives an undefined value, which is not a double, so it is refused just like a
// number written as a string.
double number(const QJsonObject& object, const char* key, const QString& where)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        invalid(
            QStringLiteral("%1: the box coordinate “%2” is missing or not a number.").arg(where, QLatin1String(key)));
    return value.toDouble();
}

// The steps build on each other: scale to pixels, move from corner to centre, then flip. For a 200
// x 100 picture with normalized, corner and bottomLeft, the input 0.1, 0.2, 0.3, 0.4 scales to x
// 20, y 20, width 60, height 40. The centre is then 50, 40, and the flip makes y 100 - 40 = 60,
// giving {50, 60, 60, 40}.
PixelBox toPixelBox(double x, double y, double width, double height, const QSize& size, const BoxAnnotationType& type)
{
    if (type.units == BoxAnnotationType::Units::normalized) {
        x *= size.width();
        width *= size.width();
        y *= size.height();
        height *= size.height();
    }
    if (type.anchor == BoxAnnotationType::Anchor::corner) {
        x += width / 2.0;
        y += height / 2.0;
    }
    // Flipping the centre needs only the picture's height. Before the corner step, the box's own
    // height would have to be taken into account as well.
    if (type.origin == BoxAnnotationType::Origin::bottomLeft)
        y = size.height() - y;
    return PixelBox{x, y, width, height};
}

} // namespace

std::int64_t AnnotatedPictures::boxCount() const
{
    std::int64_t count = 0;
    // Pictures without boxes add nothing.
    for (const auto& picture : pictures)
        count += static_cast<std::int64_t>(picture.boxes.size());
    return count;
}

AnnotatedPictures readDetectionAnnotations(const QString& folder, const BoxAnnotationType& type)
{
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir())
        invalid(QStringLiteral("The training data folder “%1” does not exist.").arg(folder));
    const QDir directory(folderInfo.absoluteFilePath());
    const QString annotationPath = directory.filePath(QString::fromLatin1(annotationsFileName));

    QFile file(annotationPath);
    if (!file.open(QIODevice::ReadOnly))
        invalid(
            QStringLiteral("The annotation file “%1” could not be read: %2").arg(annotationPath, file.errorString()));
    // Checked before readAll, so an oversized file is not loaded into memory. Exactly 67,108,864
    // bytes still passes.
    if (file.size() > maximumAnnotationBytes)
        invalid(QStringLiteral("The annotation file “%1” is too large.").arg(annotationPath));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        invalid(QStringLiteral("The annotation file “%1” is not valid JSON: %2")
                    .arg(annotationPath, parseError.errorString()));
    if (!document.isArray())
        invalid(QStringLiteral("The annotation file “%1” does not hold a list of pictures.").arg(annotationPath));

    AnnotatedPictures result;
    result.folder = directory.absolutePath();
    const QJsonArray entries = document.array();
    int index = 0;
    for (const QJsonValue& entryValue : entries) {
        // Raised before use, so messages call the first picture entry 1.
        ++index;
        const QString where = QStringLiteral("%1, entry %2").arg(annotationPath).arg(index);
        if (!entryValue.isObject())
            invalid(QStringLiteral("%1: the entry is not an object.").arg(where));
        const QJsonObject entry = entryValue.toObject();
        const QString image = entry.value(QLatin1String("image")).toString();
        if (image.isEmpty())
            invalid(QStringLiteral("%1: the picture name is missing.").arg(where));

        // Pictures must lie inside the folder: a name that climbs out of it is refused
        // rather than followed.
        const QString cleaned = QDir::cleanPath(directory.absoluteFilePath(image));
        // The added slash matters: for the folder /data/set, the name ../set2/a.png cleans to
        // /data/set2/a.png, which starts with /data/set but not with /data/set/. A name such as
        // a/../b.png stays inside and is accepted.
        if (QFileInfo(image).isAbsolute() || !cleaned.startsWith(result.folder + QLatin1Char('/')))
            invalid(QStringLiteral("%1: the picture “%2” lies outside the folder.").arg(where, image));
        const QFileInfo pictureInfo(cleaned);
        if (!pictureInfo.isFile())
            invalid(QStringLiteral("%1: the picture “%2” does not exist.").arg(where, image));

        QImageReader reader(pictureInfo.absoluteFilePath());
        // The size is that of the pixels as stored, without any orientation tag applied.
        // Normalized coordinates and the bottom-left flip are worked out against it.
        reader.setAutoTransform(false);
        const QSize size = reader.size();
        if (!size.isValid() || size.isEmpty())
            invalid(QStringLiteral("%1: the picture “%2” could not be read.").arg(where, image));

        const QJsonValue annotationsValue = entry.value(QLatin1String("annotations"));
        // An empty list is accepted and keeps the picture without boxes; a missing list is an
        // error.
        if (!annotationsValue.isArray())
            invalid(QStringLiteral("%1: the list of annotations is missing.").arg(where));
        AnnotatedPicture picture{pictureInfo.absoluteFilePath(), size, {}};
        for (const QJsonValue& boxValue : annotationsValue.toArray()) {
            // A value that is not an object becomes an empty one here and is then refused for its
            // missing label.
            const QJsonObject box = boxValue.toObject();
            const QString label = box.value(QLatin1String("label")).toString();
            if (label.isEmpty())
                invalid(QStringLiteral("%1: an annotation has no label.").arg(where));
            // The first label in the file sets the class for all pictures. Later ones must match
            // it exactly, including upper and lower case.
            if (result.classLabel.isEmpty())
                result.classLabel = label;
            else if (label != result.classLabel)
                invalid(QStringLiteral("%1: the label “%2” differs from “%3”; the object detector learns one class.")
                            .arg(where, label, result.classLabel));
            const QJsonValue coordinatesValue = box.value(QLatin1String("coordinates"));
            if (!coordinatesValue.isObject())
                invalid(QStringLiteral("%1: an annotation has no coordinates.").arg(where));
            const QJsonObject coordinates = coordinatesValue.toObject();
            const double x = number(coordinates, "x", where);
            const double y = number(coordinates, "y", where);
            const double width = number(coordinates, "width", where);
            const double height = number(coordinates, "height", where);
            // Tested in the file's own units. The picture's sides are at least 1 pixel, so scaling
            // does not change the sign.
            if (width <= 0.0 || height <= 0.0)
                invalid(QStringLiteral("%1: a box has no area.").arg(where));
            picture.boxes.push_back(toPixelBox(x, y, width, height, size, type));
        }
        result.pictures.push_back(std::move(picture));
    }
    if (result.pictures.empty())
        invalid(QStringLiteral("The annotation file “%1” lists no pictures.").arg(annotationPath));
    // Each box must have a label, so an empty class here means that no picture had a box.
    if (result.classLabel.isEmpty())
        invalid(QStringLiteral("The annotation file “%1” has no boxes.").arg(annotationPath));
    return result;
}

} // namespace scorvane::learning
