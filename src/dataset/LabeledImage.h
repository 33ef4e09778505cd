#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace scorvane {

// One dataset sample in memory. A plain value, built by loadSamples.
struct LabeledImage {
    QString image;  // the picture below "images/train"
    QString label;  // its label file (readable when the record was made)
    QString model;  // target model, "Unspecified" directly in "images/train"
    QString source; // "impact" or "allholes", as given to loadSamples
    bool positive = false;
    QString session;      // sessionDay(capturedAt), "yyyy-MM-dd"
    QDateTime capturedAt; // captureDate of the sample
    std::optional<QString> targetType;
    std::optional<QString> preShot; // present only when something exists at the pre-shot path
    std::optional<double> holeDiameter;
    std::optional<double> clickX;
    std::optional<double> clickY;
    qint64 holes = 0; // countHoles of the label text

    friend bool operator==(const LabeledImage&, const LabeledImage&) = default;
};

// The samples of one dataset root (already tilde-expanded), tagged with source. With a model
// filter only pictures of exactly that target model are returned. Never fails: a missing
// "images/train" gives no samples, a picture whose label file cannot be read as UTF-8 is left
// out.
//
// Order: the pictures' enumeration order, which here is fixed: ascending byte order of the
// pictures' relative paths below "images/train" (for UTF-8 names, Unicode code point order), so
// "Deer/b.png", "Fox/a.png", "Fox/sub/c.png", "x.png".
[[nodiscard]] QList<LabeledImage> loadSamples(const QString& root, const QString& source,
                                              const std::optional<QString>& modelFilter = std::nullopt);

// The objects of root's "metadata.jsonl" by their "sample" text; a later line replaces an
// earlier one. Lines that are not JSON objects or lack a text "sample" are skipped; a missing
// or unreadable file gives an empty map.
[[nodiscard]] QHash<QString, QJsonObject> readSampleMetadata(const QString& root);

// The capture time of a sample, first rule that gives one: the metadata's "created_at" in the
// internet date-time form; a "_yyyyMMdd_HHmmss" stamp in the sample name read in local time;
// the picture's modification date; the earliest timestamp (0001-01-01T00:00:00Z).
[[nodiscard]] QDateTime captureDate(const QString& sampleName, const std::optional<QJsonObject>& metadata,
                                    const QString& picture);

// The internet date-time form of ISO 8601 (RFC 3339 without fractional seconds): exactly
// "yyyy-MM-ddTHH:mm:ss" followed by "Z" or a numeric offset "+hh:mm" / "-hh:mm". Absent for any
// other text or an impossible date or time.
[[nodiscard]] std::optional<QDateTime> parseInternetDateTime(QStringView text);
// The first "_dddddddd_dddddd" (ASCII digits) in the sample name read as yyyyMMdd and HHmmss in
// local time; absent when there is none or the first one is not a valid date and time.
[[nodiscard]] std::optional<QDateTime> fileNameTimestamp(QStringView sampleName);
// 0001-01-01T00:00:00Z, the date of a sample with no usable time.
[[nodiscard]] QDateTime earliestTimestamp();

// The calendar day of a timestamp in local time, "yyyy-MM-dd" with ASCII digits. Years before
// year 1 are written as the year of their era, as the platform's fixed-locale formatter does.
[[nodiscard]] QString sessionDay(const QDateTime& timestamp);

} // namespace scorvane
