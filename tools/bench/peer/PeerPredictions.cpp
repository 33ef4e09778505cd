/*
 * Turns a JSON predictions file into box lists that line up by index with the annotated pictures.
 * Checks run from the outside in: the file, its size, its syntax, then each entry and number. A
 * hash from file name to index links entries to pictures, so their order in the file does not
 * matter. The first fault throws through fail(), so a caller never gets a partial result.
 */
#include "PeerPredictions.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <stdexcept>

namespace scorvane::peer {
namespace {

// 300 boxes for each of a few thousand pictures stay well below this.
constexpr qint64 maximumPredictionBytes = qint64{512} * 1024 * 1024;

[[noreturn]] void fail(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

double field(const QJsonObject& box, const char* key, const QString& where)
{
    const QJsonValue value = box.value(QLatin1String(key));
    if (!value.isDouble() || !std::isfinite(value.toDouble()) || value.toDouble() < 0.0)
        fail(QStringLiteral("%1: “%2” is missing, negative or not a number.").arg(where, QLatin1String(key)));
    return value.toDouble();
}

} // namespace

std::vector<std::vector<learning::ScoredBox>> readPeerPredictions(const QString& path,
                                                                  const learning::AnnotatedPictures& truth)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("The predictions file “%1” could not be read: %2").arg(path, file.errorString()));
    // Checked before readAll(), which would load the whole file into memory.
    if (file.size() > maximumPredictionBytes)
        fail(QStringLiteral("The predictions file “%1” is too large.").arg(path));
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(QStringLiteral("The predictions file “%1” is not valid JSON: %2").arg(path, parseError.errorString()));
    if (!document.isObject())
        fail(QStringLiteral("The predictions file “%1” does not map picture names to boxes.").arg(path));

    // Keyed by bare file name: a picture at “a/b/7.png” is found as “7.png”.
    QHash<QString, std::size_t> pictureIndex;
    for (std::size_t i = 0; i < truth.pictures.size(); ++i)
        pictureIndex.insert(QFileInfo(truth.pictures[i].path).fileName(), i);

    // Sized up front, so a picture without an entry keeps an empty list at its index.
    std::vector<std::vector<learning::ScoredBox>> detections(truth.pictures.size());
    const QJsonObject pictures = document.object();
    for (auto entry = pictures.begin(); entry != pictures.end(); ++entry) {
        const auto index = pictureIndex.constFind(entry.key());
        if (index == pictureIndex.cend())
            fail(QStringLiteral("The predictions name “%1”, which is not a validation picture.").arg(entry.key()));
        if (!entry.value().isArray())
            fail(QStringLiteral("The predictions of “%1” are not a list.").arg(entry.key()));
        int number = 0;
        for (const QJsonValue& value : entry.value().toArray()) {
            // Boxes count from 1 in messages: the first is “7.png, box 1”.
            const QString where = QStringLiteral("%1, box %2").arg(entry.key()).arg(++number);
            // An element that is not an object becomes an empty one, so field() then fails on “x”.
            const QJsonObject box = value.toObject();
            detections[*index].push_back({learning::PixelBox{field(box, "x", where), field(box, "y", where),
                                                             field(box, "width", where), field(box, "height", where)},
                                          field(box, "confidence", where)});
        }
    }
    return detections;
}

} // namespace scorvane::peer
