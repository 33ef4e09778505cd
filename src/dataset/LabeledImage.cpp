/*
 * Builds the records of the labelled pictures under a dataset folder. loadSamples first reads the
 * metadata lines into a table keyed by sample name, then walks the pictures in sorted order and
 * keeps those whose label can be read as text. Each record gets its capture date from the first
 * source that yields one: the metadata, the digits in the sample name, the picture's modification
 * time or a fixed earliest date. Capture dates are held in UTC, while the session derived from
 * them is a local calendar day.
 */
#include "dataset/LabeledImage.h"

#include "dataset/DatasetLayout.h"
#include "dataset/FileReading.h"
#include "dataset/FolderCursor.h"
#include "dataset/LabelText.h"
#include "dataset/PictureWalk.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonValue>

#include <cstdlib>
#include <string>

namespace scorvane {

namespace {

// "metadata.jsonl" holds one short line per sample; this is far beyond any real file.
constexpr qint64 maximumMetadataBytes = 512LL * 1024 * 1024;

QString decodeName(std::string_view bytes)
{
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::optional<QString> stringValue(const QJsonObject& object, const QString& key)
{
    // A missing key gives an undefined value, which is not a string, so absent, null and wrongly
    // typed entries all count as absent.
    const QJsonValue value = object.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<double> numberValue(const QJsonObject& object, const QString& key)
{
    // Only a JSON number counts; the string "12" gives nothing.
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

// Two ASCII digits at text[at], or -1.
int twoDigits(QStringView text, qsizetype at)
{
    // There is no bounds test here: the caller must make sure that at + 1 lies inside the text.
    const char16_t a = text[at].unicode();
    const char16_t b = text[at + 1].unicode();
    if (a < u'0' || a > u'9' || b < u'0' || b > u'9')
        return -1;
    return (a - u'0') * 10 + (b - u'0');
}

// Reads count ASCII digits starting at text[at], or gives -1 when one of them is something else.
// The caller checks the bounds and keeps count at 9 or less so that the int cannot overflow; the
// calls here use 4 and 6.
int digitsValue(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

// The instant of a wall-clock time in the machine's local time zone. A time that a daylight
// saving change skips is read with the offset in force before the change, so it lands as far
// after the change as it lies after the skipped hour's start (02:30 in a gap from 02:00 to 03:00
// is 03:30), as the platform's date formatter resolves it.
QDateTime localWallTime(QDate date, QTime time)
{
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local.toUTC();
    const QDateTime wallAsUtc(date, time, Qt::UTC);
    // Offsets are smaller than 24 hours, so going back a day from the wall time read as UTC lands
    // before the change. For 02:30 with an offset of +01:00 before the gap, the result is 01:30
    // UTC, which the clocks show as 03:30 once they are at +02:00.
    const qint64 before = wallAsUtc.toMSecsSinceEpoch() - 24LL * 3600 * 1000;
    const int offset = QDateTime::fromMSecsSinceEpoch(before, Qt::LocalTime).offsetFromUtc();
    return wallAsUtc.addSecs(-offset);
}

} // namespace

std::optional<QDateTime> parseInternetDateTime(QStringView text)
{
    // yyyy-MM-ddTHH:mm:ss then Z (20 characters) or +hh:mm / -hh:mm (25 characters).
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    // The length test makes the fixed indexes below valid; those from 20 on are used only in the
    // 25-character form. Fractions of a second are refused, as they change the length or displace
    // the zone.
    const auto at = [&](qsizetype i, char16_t c) { return text[i].unicode() == c; };
    if (!at(4, u'-') || !at(7, u'-') || !at(10, u'T') || !at(13, u':') || !at(16, u':'))
        return std::nullopt;
    const int year = digitsValue(text, 0, 4);
    const int month = twoDigits(text, 5);
    const int day = twoDigits(text, 8);
    const int hour = twoDigits(text, 11);
    const int minute = twoDigits(text, 14);
    const int second = twoDigits(text, 17);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    int offsetSeconds = 0;
    if (text.size() == 20) {
        if (!at(19, u'Z'))
            return std::nullopt;
    } else {
        if ((!at(19, u'+') && !at(19, u'-')) || !at(22, u':'))
            return std::nullopt;
        const int offsetHours = twoDigits(text, 20);
        const int offsetMinutes = twoDigits(text, 23);
        if (offsetHours < 0 || offsetHours > 23 || offsetMinutes < 0 || offsetMinutes > 59)
            return std::nullopt;
        // The offset is subtracted at the end to reach UTC: 10:00:00+02:00 gives 7200 seconds here
        // and 08:00:00 UTC as the result.
        offsetSeconds = (offsetHours * 60 + offsetMinutes) * 60 * (at(19, u'-') ? -1 : 1);
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // Two digits also allow month 13, hour 24 or second 60; QDate and QTime refuse these.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
}

std::optional<QDateTime> fileNameTimestamp(QStringView sampleName)
{
    // The first match of "_(\d{8})_(\d{6})" with ASCII digits: 17 characters.
    constexpr qsizetype length = 1 + 8 + 1 + 6;
    for (qsizetype start = 0; start + length <= sampleName.size(); ++start) {
        if (sampleName[start] != u'_' || sampleName[start + 9] != u'_')
            continue;
        // The date is read in two halves: 20240315 gives 2024 and 315, so the month is 315 / 100 =
        // 3 and the day 315 % 100 = 15. A time of 093005 is read as 93005 and splits into 9, 30
        // and 5. Where a character is not a digit, the search moves on to the next underscore.
        const int ymd1 = digitsValue(sampleName, start + 1, 4);
        const int ymd2 = digitsValue(sampleName, start + 5, 4);
        const int hms = digitsValue(sampleName, start + 10, 6);
        if (ymd1 < 0 || ymd2 < 0 || hms < 0)
            continue;
        // The first match decides: an impossible date falls through to the next rule.
        const QDate date(ymd1, ymd2 / 100, ymd2 % 100);
        const QTime time(hms / 10000, hms / 100 % 100, hms % 100);
        if (ymd1 == 0 || !date.isValid() || !time.isValid())
            return std::nullopt;
        return localWallTime(date, time);
    }
    return std::nullopt;
}

// The last resort of captureDate, so that it has a valid instant to return even when the picture's
// file time cannot be read.
QDateTime earliestTimestamp()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

QDateTime captureDate(const QString& sampleName, const std::optional<QJsonObject>& metadata, const QString& picture)
{
    if (metadata) {
        if (const auto createdAt = stringValue(*metadata, QStringLiteral("created_at"))) {
            // A "created_at" text that does not parse is treated like a missing one, and the
            // search goes on with the sample name.
            if (auto parsed = parseInternetDateTime(*createdAt))
                return *parsed;
        }
    }
    if (auto stamped = fileNameTimestamp(sampleName))
        return *stamped;
    const QDateTime modified = QFileInfo(picture).lastModified();
    if (modified.isValid())
        return modified.toUTC();
    return earliestTimestamp();
}

QString sessionDay(const QDateTime& timestamp)
{
    // The day depends on the machine's time zone: 23:30 UTC already belongs to the next day at
    // +01:00.
    const QDate day = timestamp.toLocalTime().date();
    if (!day.isValid())
        return QString();
    // The proleptic Gregorian calendar has no year 0 here (-1 is 1 BC); the formatter writes
    // the year of the era.
    const int year = std::abs(day.year());
    return QStringLiteral("%1-%2-%3")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QHash<QString, QJsonObject> readSampleMetadata(const QString& root)
{
    QHash<QString, QJsonObject> metadata;
    std::string bytes;
    // Metadata is optional: a file that cannot be read or is not UTF-8 gives an empty table, and
    // loadSamples still returns its samples.
    if (!fileio::readWholeFile(QFile::encodeName(layout::joinPath(root, layout::metadataFile)).constData(), bytes,
                               maximumMetadataBytes))
        return metadata;
    const auto text = decodeLabelBytes(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (!text)
        return metadata;
    for (const QStringView line : splitLabelLines(*text)) {
        // Each line is parsed by itself, so a line that is not a JSON object, or has no string
        // under "sample", is skipped without losing the others.
        const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8());
        if (!document.isObject())
            continue;
        QJsonObject object = document.object();
        const QJsonValue sample = object.value(QStringLiteral("sample"));
        if (!sample.isString())
            continue;
        // insert replaces an existing entry, so the last line wins when a sample name is repeated.
        // The key comes from a separate QJsonValue, so moving the object does not disturb it.
        metadata.insert(sample.toString(), std::move(object));
    }
    return metadata;
}

QList<LabeledImage> loadSamples(const QString& root, const QString& source, const std::optional<QString>& modelFilter)
{
    QList<LabeledImage> samples;
    const QString imagesDir = layout::joinPath(root, layout::imagesFolder);
    const QString labelsDir = layout::joinPath(root, layout::labelsFolder);
    const QString preShotDir = layout::joinPath(root, layout::preShotFolder);
    const QByteArray imagesBytes = QFile::encodeName(imagesDir);
    // The label and pre-shot files are found in their open sub-folders (see FolderCursor).
    FolderCursor labels(QFile::encodeName(labelsDir).toStdString() + '/');
    FolderCursor preShots(QFile::encodeName(preShotDir).toStdString() + '/');
    // name and labelBytes are declared outside the walk so that the same buffers serve each
    // picture.
    std::string name;

    const QHash<QString, QJsonObject> metadata = readSampleMetadata(root);
    const QString unspecified = layout::unspecifiedModel.toString();
    std::string labelBytes;

    // The walk is sorted so that the records come out in a fixed order (see the header).
    (void)picturewalk::walkPictures(
        imagesBytes.constData(), picturewalk::WalkOrder::sorted, [&](const picturewalk::Picture& picture) {
            // A picture with an empty model part gets the unspecified name, so a filter on that
            // name selects it. The filter comes before the label is read, which spares the file
            // access for pictures that are left out.
            const QString model = picture.modelLength > 0 ? decodeName(picture.model()) : unspecified;
            if (modelFilter && *modelFilter != model)
                return;

            // The label sits in the same relative folder below the labels folder as the picture
            // below the images folder, and its name is the sample name with ".txt".
            const std::string_view folder = picture.relativePath.substr(0, picture.folderLength);
            const std::string_view stem = picture.sampleName();
            labels.moveTo(folder);
            name.assign(stem).append(".txt");
            // A picture without a readable label gives no sample at all, whereas a label holding
            // only blank lines gives one that is not positive.
            if (!labels.read(name, labelBytes))
                return;
            const auto labelText = decodeLabelBytes(labelBytes.data(), static_cast<qsizetype>(labelBytes.size()));
            if (!labelText)
                return;

            LabeledImage sample;
            sample.image = layout::joinPath(imagesDir, decodeName(picture.relativePath));
            // The parts are joined without a separator, so folder has to be empty or end in a
            // slash. This must happen before name is reused for the pre-shot file below.
            sample.label = QFile::decodeName(QByteArray::fromStdString(labels.base() + std::string(folder) + name));
            sample.model = model;
            sample.source = source;
            sample.positive = hasNonBlankLine(*labelText);

            const QString sampleName = decodeName(picture.sampleName());
            const auto found = metadata.constFind(sampleName);
            const std::optional<QJsonObject> object =
                found == metadata.constEnd() ? std::nullopt : std::optional<QJsonObject>(*found);
            // The order matters here: captureDate may need the path in sample.image, and the
            // session is worked out from capturedAt.
            sample.capturedAt = captureDate(sampleName, object, sample.image);
            sample.session = sessionDay(sample.capturedAt);

            preShots.moveTo(folder);
            name.assign(stem).append(layout::preShotSuffixBytes);
            // preShot keeps its default when there is no such file; a missing pre-shot picture
            // does not drop the sample.
            if (preShots.exists(name))
                sample.preShot =
                    QFile::decodeName(QByteArray::fromStdString(preShots.base() + std::string(folder) + name));

            // A value that is missing or of another type stays absent by itself, without affecting
            // the other three.
            if (object) {
                sample.targetType = stringValue(*object, QStringLiteral("target_type"));
                sample.holeDiameter = numberValue(*object, QStringLiteral("expected_hole_diameter_px"));
                sample.clickX = numberValue(*object, QStringLiteral("center_x_roi"));
                sample.clickY = numberValue(*object, QStringLiteral("center_y_roi"));
            }
            // positive needs just one non-blank line, while holes counts the lines with usable
            // sizes, so a sample with a malformed label can be positive and have 0 holes.
            sample.holes = countHoles(*labelText);
            samples.append(std::move(sample));
        });
    return samples;
}

} // namespace scorvane
