#include "dataset/ModelTrainingInfoEncoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>

namespace scorvane {

namespace {

using TargetCount = ModelTrainingInfo::TargetCount;
using DataChoice = ModelTrainingInfo::DataChoice;

// Every text of the value has a UTF-8 form. Qt's writer would turn a lone surrogate into a \u
// escape that no reader maps back to the text, so such a value is not encoded at all.
bool textsHaveUtf8Form(const QJsonValue& value)
{
    if (value.isString())
        return QStringView(value.toString()).isValidUtf16();
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(),
                           [](const QJsonValue& element) { return textsHaveUtf8Form(element); });
    }
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(),
                           [](const QJsonValue& element) { return textsHaveUtf8Form(element); });
    }
    return true;
}

QJsonObject toJson(const TargetCount& target)
{
    return QJsonObject{
        {QStringLiteral("days"), QJsonArray::fromStringList(target.days)},
        {QStringLiteral("holes"), target.holes},
        {QStringLiteral("images"), target.images},
        {QStringLiteral("model"), target.model},
        {QStringLiteral("positives"), target.positives},
        {QStringLiteral("type"), target.type},
    };
}

QJsonArray toJson(const QList<TargetCount>& targets)
{
    QJsonArray array;
    for (const TargetCount& target : targets)
        array.append(toJson(target));
    return array;
}

QJsonObject toJson(const DataChoice& choice)
{
    return QJsonObject{
        {QStringLiteral("allData"), choice.allData},
        {QStringLiteral("chosen"), QJsonArray::fromStringList(choice.chosen)},
        {QStringLiteral("startedEmpty"), choice.startedEmpty},
    };
}

QJsonObject toJson(const ModelTrainingInfo& info)
{
    QJsonObject object{
        {QStringLiteral("datasets"), QJsonArray::fromStringList(info.datasets)},
        {QStringLiteral("images"), info.images},
        {QStringLiteral("malformed"), info.malformed},
        {QStringLiteral("negatives"), info.negatives},
        {QStringLiteral("positives"), info.positives},
    };
    if (info.choice)
        object.insert(QStringLiteral("choice"), toJson(*info.choice));
    if (info.targets)
        object.insert(QStringLiteral("targets"), toJson(*info.targets));
    return object;
}

// Qt's compact writer: keys in ascending order, numbers as whole numbers, texts as UTF-8 with the
// escapes JSON requires. It leaves "/" as it is, while the model metadata has always carried it as
// "\/"; a "/" byte can only come from a text (no key, number or multi-byte UTF-8 sequence has
// one), so replacing every one escapes exactly the slashes of the texts.
template <typename Container> std::optional<QByteArray> encode(const Container& container)
{
    if (!textsHaveUtf8Form(container))
        return std::nullopt;
    QByteArray json = QJsonDocument(container).toJson(QJsonDocument::Compact);
    json.replace('/', "\\/");
    return json;
}

} // namespace

std::optional<QByteArray> encodeJson(const ModelTrainingInfo& info)
{
    return encode(toJson(info));
}

std::optional<QByteArray> encodeJson(const QList<TargetCount>& targets)
{
    return encode(toJson(targets));
}

std::optional<QByteArray> encodeJson(const TargetCount& target)
{
    return encode(toJson(target));
}

std::optional<QByteArray> encodeJson(const DataChoice& choice)
{
    return encode(toJson(choice));
}

QMap<QString, QString> trainingMetadataEntries(const ModelTrainingInfo& info)
{
    namespace keys = training_metadata_keys;
    QMap<QString, QString> entries;
    entries.insert(keys::images.toString(), QString::number(info.images));
    entries.insert(keys::positives.toString(), QString::number(info.positives));
    entries.insert(keys::negatives.toString(), QString::number(info.negatives));
    entries.insert(keys::malformed.toString(), QString::number(info.malformed));
    entries.insert(keys::datasets.toString(), info.datasets.join(u'\n'));
    if (info.targets) {
        if (const auto json = encodeJson(*info.targets))
            entries.insert(keys::targets.toString(), QString::fromUtf8(*json));
    }
    if (info.choice) {
        if (const auto json = encodeJson(*info.choice))
            entries.insert(keys::choice.toString(), QString::fromUtf8(*json));
    }
    return entries;
}

} // namespace scorvane
