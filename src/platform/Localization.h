#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class QTranslator;

namespace scorvane {

class SettingsStore;

// One entry of the language picker: the code stored in the settings (empty for the system
// default) and the name the picker shows (empty for the system default, whose label is localized).
struct InterfaceLanguage {
    QString code;
    QString name;
};

// The fifteen picker entries, in the order they are offered.
[[nodiscard]] const std::vector<InterfaceLanguage>& interfaceLanguages();

// The string tables and the language choice. English text is the key; each table maps it to
// one language. The chosen code is kept in the settings store and mirrored here so that
// lookups from worker threads never touch the store. Lookups are thread-safe; changing the
// language is main-thread only.
class Localization {
public:
    using LanguageList = std::function<QStringList()>;

    // systemLanguages gives the system's preferred languages, most preferred first (BCP 47
    // codes); by default the system locale's UI languages.
    explicit Localization(SettingsStore& settings, LanguageList systemLanguages = {});
    ~Localization();
    Localization(const Localization&) = delete;
    Localization& operator=(const Localization&) = delete;

    // The text for key in the chosen language; the key itself when the table has no entry.
    [[nodiscard]] QString translate(const QString& key) const;
    [[nodiscard]] bool hasTable(const QString& code) const;
    [[nodiscard]] QString languageCode() const;
    // Stores the choice ("trainer.languageCode", and "AppleLanguages" set or removed).
    void setLanguageCode(const QString& code);
    // The language the platform's own dialogs should use at launch: the stored "AppleLanguages"
    // entry, else empty (the system's).
    [[nodiscard]] QString platformLanguage() const;

    // The instance localized() and localizedFormat() use; nullptr makes them return the key.
    static void setCurrent(Localization* localization);

private:
    [[nodiscard]] const QTranslator* tableFor(const QString& code) const;
    [[nodiscard]] const QTranslator* systemTable() const;

    SettingsStore& settings_;
    LanguageList systemLanguages_;
    std::map<QString, std::unique_ptr<QTranslator>> tables_;
    mutable std::mutex mutex_;
    QString code_;
};

// The text for key in the chosen interface language (English text is the key).
[[nodiscard]] QString localized(const QString& key);
// localized(key) used as a format: each "%@" or "%lld" takes the next argument in order, "%%" becomes "%".
[[nodiscard]] QString localizedFormat(const QString& key, const QStringList& arguments);
// The same filling of placeholders, for a format that is already localized.
[[nodiscard]] QString fillFormat(const QString& format, const QStringList& arguments);

} // namespace scorvane
