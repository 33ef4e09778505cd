#include "dataset/ModelTrainingInfo.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <map>
#include <set>

namespace scorvane {

namespace {

using TargetCount = ModelTrainingInfo::TargetCount;
using DataChoice = ModelTrainingInfo::DataChoice;
using SampleSummary = ModelTrainingInfo::SampleSummary;

QStringList distinctSorted(QStringList texts)
{
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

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

// Decoding helpers: each returns false when the value has the wrong type.
bool readInteger(const QJsonObject& object, const char* key, qint64& out)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isDouble())
        return false;
    // toInteger gives its default when the number is not whole or does not fit 64 bits; two
    // different defaults tell that case from a real value.
    const qint64 a = value.toInteger(0);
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

size_t qHash(const TargetCount& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.type, value.model, value.images, value.positives, value.holes, value.days);
}

size_t qHash(const DataChoice& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.allData, value.startedEmpty, value.chosen);
}

size_t qHash(const SampleSummary& value, size_t seed) noexcept
{
    return qHashMulti(seed, value.type, value.model, value.day, value.positive, value.holes);
}

size_t qHash(const ModelTrainingInfo& value, size_t seed) noexcept
{
    seed = qHashMulti(seed, value.images, value.positives, value.negatives, value.malformed, value.datasets);
    seed = qHashMulti(seed, value.targets.has_value(), value.choice.has_value());
    if (value.targets)
        seed = qHashRange(value.targets->begin(), value.targets->end(), seed);
    if (value.choice)
        seed = qHash(*value.choice, seed);
    return seed;
}

SampleSummary sampleSummary(const LabeledImage& sample, bool positive)
{
    return SampleSummary{sample.targetType.value_or(QString()), sample.model, sample.session, positive, sample.holes};
}

QList<TargetCount> makeTargetCounts(const QList<SampleSummary>& summaries)
{
    // Grouped by the text type + "/" + model, as the Part says (so a type "a/b" with model "c"
    // shares the group of type "a" with model "b/c"); a group takes its names from its first
    // summary.
    std::map<QString, qsizetype> indexByKey;
    QList<TargetCount> targets;
    QList<std::set<QString>> days;
    for (const SampleSummary& summary : summaries) {
        const QString key = summary.type + u'/' + summary.model;
        auto [found, inserted] = indexByKey.try_emplace(key, targets.size());
        if (inserted) {
            targets.append(TargetCount{summary.type, summary.model, 0, 0, 0, {}});
            days.append(std::set<QString>());
        }
        TargetCount& target = targets[found->second];
        ++target.images;
        if (summary.positive)
            ++target.positives;
        target.holes += summary.holes;
        days[found->second].insert(summary.day);
    }
    for (qsizetype i = 0; i < targets.size(); ++i)
        targets[i].days = QStringList(days[i].begin(), days[i].end());
    std::stable_sort(targets.begin(), targets.end(), [](const TargetCount& a, const TargetCount& b) {
        if (a.type != b.type)
            return a.type < b.type;
        return a.model < b.model;
    });
    return targets;
}

DataChoice makeDataChoice(const std::optional<QString>& modelFilter, const QList<LabeledImage>& samples)
{
    DataChoice choice;
    choice.startedEmpty = false;
    if (!modelFilter) {
        choice.allData = true;
        return choice;
    }
    choice.allData = false;
    QStringList chosen;
    chosen.reserve(samples.size());
    for (const LabeledImage& sample : samples)
        chosen.append(sample.targetType.value_or(QString()) + u'/' + sample.model + u'/' + sample.session);
    choice.chosen = distinctSorted(std::move(chosen));
    return choice;
}

ModelTrainingInfo makeModelTrainingInfo(qint64 images, qint64 positives, qint64 malformed,
                                        const QStringList& datasetNames, const QList<SampleSummary>& summaries,
                                        const std::optional<QString>& modelFilter, const QList<LabeledImage>& samples)
{
    ModelTrainingInfo info;
    info.images = images;
    info.positives = positives;
    info.negatives = images - positives;
    info.malformed = malformed;
    info.datasets = distinctSorted(datasetNames);
    info.targets = makeTargetCounts(summaries);
    info.choice = makeDataChoice(modelFilter, samples);
    return info;
}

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
