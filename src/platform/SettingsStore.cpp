/*
 * Keeps the settings in one flat JSON file through QSettings with a custom format. readJson() and
 * writeJson() convert between the file and the map QSettings works on, and the typed getters
 * return nullopt when a key is absent or its value does not fit the type. Each change ends in
 * sync(), which checks the file and moves an unparsable one aside before QSettings touches it; the
 * constructor makes the same check before it creates the QSettings object.
 */
#include "platform/SettingsStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <cmath>
#include <cstdio>
#include <limits>

namespace scorvane {
namespace {

// True when the bytes of a settings file are empty or one JSON object.
bool isReadable(const QByteArray& bytes)
{
    // A blank file counts as holding no settings, although the JSON parser would reject it.
    if (bytes.trimmed().isEmpty())
        return true;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    return error.error == QJsonParseError::NoError && document.isObject();
}

// QSettings hands keys with "/" as groups; our keys are dotted, so the map is flat.
bool readJson(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    // Returning false makes QSettings report a format error instead of taking the file for an
    // empty map.
    if (!isReadable(bytes))
        return false;
    const QJsonObject object = QJsonDocument::fromJson(bytes).object();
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
    // The static registers the format once per process, on first use; registering it on each call
    // would use up the limited number of custom formats QSettings allows.
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), readJson, writeJson);
    return format;
}

bool isIntegerType(const QVariant& value)
{
    // A value set in this process may still have the integer type its caller passed, so several
    // widths count. Bool is left out because integer() converts it separately.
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

// Moves a settings file that does not parse out of the way, to a name beside it with the time,
// so that the next write cannot replace the user's settings with a file of one key.
void setAsideIfUnreadable(const QString& filePath)
{
    QFile file(filePath);
    // A missing file cannot be opened either, so a first start ends here with nothing to move.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const bool readable = isReadable(file.readAll());
    // Closed before the rename, since some platforms refuse to rename an open file.
    file.close();
    if (readable)
        return;
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString kept = filePath + QStringLiteral(".unreadable-") + stamp;
    // QFile::rename does not overwrite, so a file kept earlier under the same name survives and
    // the move counts as failed.
    if (QFile::rename(filePath, kept))
        std::fprintf(stderr,
                     "The settings file %s could not be read; it was kept as %s and the settings start afresh.\n",
                     qUtf8Printable(filePath), qUtf8Printable(kept));
    else
        std::fprintf(stderr, "The settings file %s could not be read, nor moved aside; changes are not saved.\n",
                     qUtf8Printable(filePath));
}

} // namespace

std::unique_ptr<SettingsStore> SettingsStore::openUserStore()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return std::make_unique<SettingsStore>(QDir(folder).filePath(QStringLiteral("Scorvane/ScorvaneAITrainer.json")));
}

SettingsStore::SettingsStore(const QString& filePath)
{
    setAsideIfUnreadable(filePath);
    settings_ = std::make_unique<QSettings>(filePath, jsonFormat());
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
        // A stored 300.0 gives 300, while 0.5 gives nullopt. The bound is strict because the
        // largest qint64 becomes 2^63 as a double, one more than the cast can hold.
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
    // Going through integer() lets 1 and 1.0 both read as true, while 2 gives nullopt.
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
    // An array read from the file arrives as a QVariantList, but a list set in this process may
    // still be a QStringList.
    if (stored.typeId() != QMetaType::QVariantList && stored.typeId() != QMetaType::QStringList)
        return std::nullopt;
    QStringList list;
    for (const QVariant& item : stored.toList()) {
        // One entry of another type voids the whole list: "fr" followed by 3 gives nullopt, not a
        // list of "fr". An empty array gives an empty list, which is not the same as an absent
        // one.
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        list.append(item.toString());
    }
    return list;
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    settings_->setValue(key, value);
    // Syncs at once instead of leaving it to QSettings' delayed write, so other processes can see
    // the change sooner.
    sync();
}

void SettingsStore::remove(const QString& key)
{
    settings_->remove(key);
    sync();
}

void SettingsStore::sync()
{
    // Another process, or the user, may have left a file that no longer parses.
    setAsideIfUnreadable(filePath());
    // Besides writing pending changes, this takes in what other processes have stored, so later
    // reads may differ for keys not set here.
    settings_->sync();
}

} // namespace scorvane
