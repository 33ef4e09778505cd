/*
 * Turns the bytes appended to a session's progress log into entries, a piece at a time. The reader
 * keeps two things between calls: how far it has read, and the unfinished line at that point. Each
 * call joins that rest with the new bytes, cuts the text at line breaks and parses each piece as
 * JSON. Reading a whole log is the first call on a fresh reader.
 */
#include "learning/TrainingProgressLog.h"

#include "learning/TrainingSession.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace scorvane::learning {
namespace {

// A log line rarely exceeds 100 bytes; a larger unterminated rest is not ours and is dropped.
constexpr qsizetype maximumLineLength = 4096;

// Absent, non-numeric and non-finite values all give nothing. Qt writes a NaN as JSON null, so a
// diverged loss ends up here as a missing one.
std::optional<double> finiteNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return std::nullopt;
    return value.toDouble();
}

std::optional<TrainingProgressEntry> parseEntry(const QByteArray& line)
{
    const QJsonDocument document = QJsonDocument::fromJson(line);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue iteration = object.value(QStringLiteral("iteration"));
    if (!iteration.isDouble())
        return std::nullopt;
    TrainingProgressEntry entry;
    entry.iteration = iteration.toInteger();
    entry.loss = finiteNumber(object, QStringLiteral("loss"));
    entry.validationAP50 = finiteNumber(object, QStringLiteral("validationAP50"));
    if (!entry.loss && !entry.validationAP50)
        return std::nullopt;
    return entry;
}

} // namespace

TrainingProgressLog::TrainingProgressLog(QString sessionDirectory)
    : path_(QDir(sessionDirectory).filePath(QString::fromLatin1(TrainingSession::progressFileName)))
{}

std::vector<TrainingProgressEntry> TrainingProgressLog::readNew()
{
    std::vector<TrainingProgressEntry> entries;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // A log that only grows is never shorter than the part already read.
    if (file.size() < offset_) {
        // A new session replaced the log.
        offset_ = 0;
        partialLine_.clear();
    }
    if (!file.seek(offset_))
        return entries;
    QByteArray text = partialLine_ + file.readAll();
    // The offset also passes the unfinished line, which is held in memory and so isn't read twice.
    offset_ = file.pos();
    qsizetype start = 0;
    // With "A\nB\nC" the loop parses A and B, and C becomes the partial line.
    for (qsizetype end = text.indexOf('\n'); end >= 0; end = text.indexOf('\n', start)) {
        if (auto entry = parseEntry(text.mid(start, end - start)))
            entries.push_back(*entry);
        start = end + 1;
    }
    partialLine_ = text.mid(start);
    if (partialLine_.size() > maximumLineLength)
        partialLine_.clear();
    return entries;
}

std::vector<TrainingProgressEntry> TrainingProgressLog::readAll(const QString& sessionDirectory)
{
    return TrainingProgressLog(sessionDirectory).readNew();
}

} // namespace scorvane::learning
