/*
 * Looks up interface texts by their English wording. The constructor loads the tables and reads
 * the stored choice; translate() uses the chosen language's table, or else one found through the
 * system languages, and returns the key when no text is found. localized() reaches the object
 * through a process-wide atomic pointer that setCurrent() sets. The tables do not change after
 * construction, so the mutex guards just the chosen code.
 */
#include "platform/Localization.h"

#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QLocale>
#include <QTranslator>

#include <atomic>

namespace scorvane {
namespace {

// Every table uses one translation context; the English text alone identifies an entry.
constexpr const char* tableContext = "Scorvane";

// Not owned: the object must outlive lookups under way in other threads, since localized() goes on
// using the pointer it loaded.
std::atomic<Localization*> currentLocalization{nullptr};

// Candidates for a BCP 47 code, from the full code down to its language: zh-Hans-CN, zh-Hans, zh.
QStringList codeCandidates(const QString& code)
{
    QStringList candidates;
    QString candidate = code;
    // Underscores become dashes first, so that pt_BR yields pt-BR and then pt, spelled like the
    // table codes.
    candidate.replace(u'_', u'-');
    while (!candidate.isEmpty()) {
        candidates.append(candidate);
        const qsizetype dash = candidate.lastIndexOf(u'-');
        if (dash < 0)
            break;
        candidate.truncate(dash);
    }
    return candidates;
}

} // namespace

const std::vector<InterfaceLanguage>& interfaceLanguages()
{
    static const std::vector<InterfaceLanguage> languages = {
        {QString(), QString()},
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pt-BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("zh-Hans"), QStringLiteral("简体中文")},
        {QStringLiteral("ja"), QStringLiteral("日本語")},
        {QStringLiteral("ko"), QStringLiteral("한국어")},
        {QStringLiteral("ru"), QStringLiteral("Русский")},
        {QStringLiteral("sv"), QStringLiteral("Svenska")},
        {QStringLiteral("fi"), QStringLiteral("Suomi")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
    };
    return languages;
}

Localization::Localization(SettingsStore& settings, LanguageList systemLanguages)
    : settings_(settings)
    , systemLanguages_(std::move(systemLanguages))
    , code_(settings.text(settings_keys::languageCode).value_or(QString()))
{
    if (!systemLanguages_)
        systemLanguages_ = [] { return QLocale::system().uiLanguages(); };
    for (const InterfaceLanguage& language : interfaceLanguages()) {
        if (language.code.isEmpty())
            continue;
        auto table = std::make_unique<QTranslator>();
        // A language whose table does not load is left out, so translate() treats it like the
        // system default.
        if (table->load(QStringLiteral(":/i18n/scorvane_%1.qm").arg(language.code)))
            tables_.emplace(language.code, std::move(table));
    }
}

Localization::~Localization()
{
    // Clears the pointer just when it still names this object, so destroying an older instance
    // leaves a newer current one in place.
    Localization* self = this;
    currentLocalization.compare_exchange_strong(self, nullptr);
}

bool Localization::hasTable(const QString& code) const
{
    return tables_.contains(code);
}

const QTranslator* Localization::tableFor(const QString& code) const
{
    const auto it = tables_.find(code);
    return it == tables_.end() ? nullptr : it->second.get();
}

const QTranslator* Localization::systemTable() const
{
    // The order of preference outranks an exact match: for fr-CA followed by de, the fr table is
    // found before de is tried. English ends the search even when a later language has a table.
    for (const QString& preferred : systemLanguages_()) {
        for (const QString& candidate : codeCandidates(preferred)) {
            if (candidate == u"en")
                return nullptr; // English is the keys themselves.
            if (const QTranslator* table = tableFor(candidate))
                return table;
        }
    }
    return nullptr;
}

QString Localization::translate(const QString& key) const
{
    const QString code = languageCode();
    const QTranslator* table = code.isEmpty() ? nullptr : tableFor(code);
    if (!table && (code.isEmpty() || !hasTable(code)))
        table = systemTable();
    if (!table)
        return key;
    const QString text = table->translate(tableContext, key.toUtf8().constData());
    return text.isEmpty() ? key : text;
}

QString Localization::languageCode() const
{
    std::lock_guard lock(mutex_);
    // The copy is made while the lock is held, so a worker can keep using it while
    // setLanguageCode() replaces the code.
    return code_;
}

void Localization::setLanguageCode(const QString& code)
{
    // The settings are written before the mutex is taken, so lookups in other threads do not wait
    // for the file.
    settings_.setValue(settings_keys::languageCode, code);
    if (code.isEmpty())
        settings_.remove(settings_keys::appleLanguages);
    else
        settings_.setValue(settings_keys::appleLanguages, QStringList{code});
    std::lock_guard lock(mutex_);
    code_ = code;
}

QString Localization::platformLanguage() const
{
    const auto list = settings_.textList(settings_keys::appleLanguages);
    return list && !list->isEmpty() ? list->first() : QString();
}

void Localization::setCurrent(Localization* localization)
{
    currentLocalization.store(localization);
}

QString localized(const QString& key)
{
    const Localization* localization = currentLocalization.load();
    return localization ? localization->translate(key) : key;
}

QString fillFormat(const QString& format, const QStringList& arguments)
{
    QString result;
    result.reserve(format.size());
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        // A percent sign in last place has nothing after it to form a placeholder and is copied as
        // it stands.
        if (c != u'%' || i + 1 >= format.size()) {
            result.append(c);
            continue;
        }
        const QStringView rest = QStringView(format).mid(i + 1);
        if (rest.startsWith(u'%')) {
            result.append(u'%');
            i += 1;
        } else if (rest.startsWith(u'@') || rest.startsWith(u"lld")) {
            // Inserted text is not scanned again, so a %@ inside an argument stays literal. A
            // placeholder with no argument left disappears, and surplus arguments are ignored.
            if (next < arguments.size())
                result.append(arguments.at(next));
            ++next;
            // Skips what follows the percent sign; the loop's own step covers the sign. "%lld of
            // %@" with "3" and "9" gives "3 of 9".
            i += rest.startsWith(u'@') ? 1 : 3;
        } else {
            result.append(c);
        }
    }
    return result;
}

QString localizedFormat(const QString& key, const QStringList& arguments)
{
    return fillFormat(localized(key), arguments);
}

} // namespace scorvane
