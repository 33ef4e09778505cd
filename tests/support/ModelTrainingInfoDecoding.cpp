/*
 * Turns JSON text into training records in two steps: parseJson yields the top-level array or
 * object, then the read functions walk it field by field and stop at the first missing or mistyped
 * value. The scalar and string-list readers report failure as false and write through a reference,
 * while the readers of whole structures return an empty optional. The public functions share these
 * readers, so a target list or data choice decodes by the same rules alone or inside a full
 * record. A half-filled structure is a local that is dropped on failure, so a caller gets a
 * complete value or nothing.
 */
#include "support/ModelTrainingInfoDecoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace scorvane {

namespace {

using TargetCount = ModelTrainingInfo::TargetCount;
using DataChoice = ModelTrainingInfo::DataChoice;

// Decoding helpers: each returns false when the value has the wrong type.
bool readInteger(const QJsonObject& object, const char* key, qint64& out)
{
    // A missing key gives an undefined value, which fails the type test below just as a wrong type
    // does. That is what makes a key required.
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isDouble())
        return false;
    // toInteger gives its default when the number is not whole or does not fit 64 bits; two
    // different defaults tell that case from a real value.
    const qint64 a = value.toInteger(0);
    // For 2.5 the two calls give 0 and 1, so the value is refused. A real 0 gives 0 both times and
    // is accepted.
    const qint64 b = value.toInteger(1);
    if (a != b)
        return false;
    out = a;
    return true;
}

bool readBool(const QJsonObject& object, const char* key, bool& out)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isBool())
        return false;
    out = value.toBool();
    return true;
}

bool readString(const QJsonObject& object, const char* key, QString& out)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isString())
        return false;
    out = value.toString();
    return true;
}

bool readStrings(const QJsonObject& object, const char* key, QStringList& out)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isArray())
        return false;
    // The list is emptied before its elements are checked, so a non-string element leaves out
    // holding the strings before it. Use the list only after a true result.
    out.clear();
    for (const QJsonValue element : value.toArray()) {
        if (!element.isString())
            return false;
        out.append(element.toString());
    }
    return true;
}

std::optional<TargetCount> readTargetCount(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    TargetCount target;
    if (!readString(object, "type", target.type) || !readString(object, "model", target.model) ||
        !readInteger(object, "images", target.images) || !readInteger(object, "positives", target.positives) ||
        !readInteger(object, "holes", target.holes) || !readStrings(object, "days", target.days))
        return std::nullopt;
    return target;
}

std::optional<QList<TargetCount>> readTargetCounts(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    QList<TargetCount> targets;
    // One bad element fails the whole list instead of being skipped. An empty array is valid and
    // gives an empty list, which differs from no list.
    for (const QJsonValue element : value.toArray()) {
        auto target = readTargetCount(element);
        if (!target)
            return std::nullopt;
        targets.append(std::move(*target));
    }
    return targets;
}

std::optional<DataChoice> readDataChoice(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    DataChoice choice;
    if (!readBool(object, "allData", choice.allData) || !readBool(object, "startedEmpty", choice.startedEmpty) ||
        !readStrings(object, "chosen", choice.chosen))
        return std::nullopt;
    return choice;
}

// The top-level value of a JSON text (arrays and objects; Qt's reader takes no bare scalars).
std::optional<QJsonValue> parseJson(QByteArrayView json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json.toByteArray(), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isArray())
        return QJsonValue(document.array());
    if (document.isObject())
        return QJsonValue(document.object());
    return std::nullopt;
}

} // namespace

std::optional<ModelTrainingInfo> decodeModelTrainingInfo(QByteArrayView json)
{
    const auto value = parseJson(json);
    if (!value || !value->isObject())
        return std::nullopt;
    const QJsonObject object = value->toObject();
    ModelTrainingInfo info;
    if (!readInteger(object, "images", info.images) || !readInteger(object, "positives", info.positives) ||
        !readInteger(object, "negatives", info.negatives) || !readInteger(object, "malformed", info.malformed) ||
        !readStrings(object, "datasets", info.datasets))
        return std::nullopt;
    // Absent keys read as absent; a present "null" is treated the same way, as the platform's
    // decoder does for optional values.
    const QJsonValue targets = object.value(QLatin1StringView("targets"));
    if (!targets.isUndefined() && !targets.isNull()) {
        // The optional is empty here only if the value was present but malformed, so the check
        // below can refuse the record without confusing this with an absent key.
        info.targets = readTargetCounts(targets);
        if (!info.targets)
            return std::nullopt;
    }
    const QJsonValue choice = object.value(QLatin1StringView("choice"));
    if (!choice.isUndefined() && !choice.isNull()) {
        info.choice = readDataChoice(choice);
        if (!info.choice)
            return std::nullopt;
    }
    return info;
}

std::optional<QList<TargetCount>> decodeTargetCounts(QByteArrayView json)
{
    // A top-level object passes parseJson but is refused by the array test in readTargetCounts,
    // while the text [] decodes to an empty list.
    const auto value = parseJson(json);
    if (!value)
        return std::nullopt;
    return readTargetCounts(*value);
}

std::optional<DataChoice> decodeDataChoice(QByteArrayView json)
{
    const auto value = parseJson(json);
    if (!value)
        return std::nullopt;
    return readDataChoice(*value);
}

} // namespace scorvane
