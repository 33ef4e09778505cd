#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

namespace scorvane {

// The per-user settings store shared by every trainer process of the user. Values are kept in a
// JSON file, so a stored integer reads back as an integer and the text "3000" stays text. Every
// write is synced to disk at once; reads see the values as of the last sync or write of this
// process. Main thread only.
class SettingsStore {
public:
    // Opens the store at the user's standard location.
    static std::unique_ptr<SettingsStore> openUserStore();
    // Opens a store in the given file (tests, tools).
    explicit SettingsStore(const QString& filePath);

    [[nodiscard]] QString filePath() const;
    [[nodiscard]] bool contains(const QString& key) const;
    // The stored value, or an invalid QVariant when the key is absent.
    [[nodiscard]] QVariant value(const QString& key) const;

    // Typed reads that follow the platform store's conversion rules: a value of another kind
    // reads as absent.
    [[nodiscard]] std::optional<qint64> integer(const QString& key) const;
    [[nodiscard]] std::optional<bool> boolean(const QString& key) const;
    [[nodiscard]] std::optional<QString> text(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> textList(const QString& key) const;

    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    // Re-reads values other processes may have written.
    void sync();

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace scorvane
