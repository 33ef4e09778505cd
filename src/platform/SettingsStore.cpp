#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace scorvane {
namespace {

// QSettings hands keys with "/" as groups; our keys are dotted, so the map is flat.
bool readJson(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        map.insert(it.key(), it.value().toVariant());
    return true;
}

bool writeJson(QIODevice& device, const QSettings::SettingsMap& map)
{
    QJsonObject object;
    for (auto it = map.begin(); it != map.end(); ++it)
        object.insert(it.key(), QJsonValue::fromVariant(it.value()));
    return device.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) >= 0;
}

QSettings::Format jsonFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}

bool isIntegerType(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::openUserStore()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<SettingsStore>(QDir(folder).filePath(QStringLiteral("Scorvane/ScorvaneAITrainer.json")));
}

SettingsStore::SettingsStore(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, jsonFormat()))
{
    settings_->setFallbacksEnabled(false);
}

QString SettingsStore::filePath() const
{
    return settings_->fileName();
}

bool SettingsStore::contains(const QString& key) const
{
    return settings_->contains(key);
}

QVariant SettingsStore::value(const QString& key) const
{
    return settings_->value(key);
}

std::optional<qint64> SettingsStore::integer(const QString& key) const
{
    const QVariant stored = value(key);
    if (isIntegerType(stored))
        return stored.toLongLong();
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool() ? 1 : 0;
    if (stored.typeId() == QMetaType::Double) {
        const double number = stored.toDouble();
        // Only exact integers convert, like a number object asked for an integer.
        if (std::isfinite(number) && std::trunc(number) == number &&
            std::abs(number) < static_cast<double>(std::numeric_limits<qint64>::max()))
            return static_cast<qint64>(number);
    }
    return std::nullopt;
}

std::optional<bool> SettingsStore::boolean(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::Bool)
        return stored.toBool();
    if (const auto number = integer(key); number && (*number == 0 || *number == 1))
        return *number == 1;
    return std::nullopt;
}

std::optional<QString> SettingsStore::text(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() == QMetaType::QString)
        return stored.toString();
    return std::nullopt;
}

std::optional<QStringList> SettingsStore::textList(const QString& key) const
{
    const QVariant stored = value(key);
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList list;
    for (const QVariant& item : stored.toList()) {
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
    settings_->sync();
}

void SettingsStore::remove(const QString& key)
{
    settings_->remove(key);
    settings_->sync();
}

void SettingsStore::sync()
{
    settings_->sync();
}

} // namespace scorvane
