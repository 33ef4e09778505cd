/*
 * Checks which language table supplies an interface text, how a choice is stored in the settings
 * and how placeholders are filled. localized() and localizedFormat() take no object and use the
 * one given to setCurrent(), so the fixture installs its own before each test and removes it
 * afterwards. The system languages come from a callback, which lets a test change them without
 * touching the machine.
 */
#include "platform/Localization.h"
#include "platform/SettingsKeys.h"
#include "platform/SettingsStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

class LocalizationTest : public ::testing::Test {
protected:
    // Declaration order matters from here on: the settings path needs the folder, and the
    // localization needs the settings.
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath(QStringLiteral("settings.json"))};
    QStringList systemLanguages{QStringLiteral("en-US")};
    // The callback reads the member when it is called, so a test can assign a new list after
    // construction.
    Localization localization{settings, [this] { return systemLanguages; }};

    void SetUp() override { Localization::setCurrent(&localization); }
    // Runs before the members are destroyed, so the current pointer never outlives the object it
    // points to.
    void TearDown() override { Localization::setCurrent(nullptr); }
};

TEST_F(LocalizationTest, OffersFifteenLanguagesInOrder)
{
    const auto& languages = interfaceLanguages();
    ASSERT_EQ(languages.size(), 15u);
    // The first entry has an empty code, which leaves the decision to the system languages; it has
    // no table of its own and is skipped below.
    EXPECT_TRUE(languages.front().code.isEmpty());
    EXPECT_EQ(languages[4].code, QStringLiteral("de"));
    EXPECT_EQ(languages[4].name, QStringLiteral("Deutsch"));
    EXPECT_EQ(languages.back().name, QStringLiteral("Čeština"));
    for (const InterfaceLanguage& language : languages) {
        if (!language.code.isEmpty()) {
            EXPECT_TRUE(localization.hasTable(language.code)) << language.code.toStdString();
        }
    }
}

TEST_F(LocalizationTest, ChoosingALanguageStoresItAndTranslatesAtOnce)
{
    EXPECT_EQ(localized("Idle"), QStringLiteral("Idle"));
    localization.setLanguageCode(QStringLiteral("de"));
    EXPECT_EQ(settings.text(settings_keys::languageCode), QStringLiteral("de"));
    // The choice is written twice, as plain text and as a list of one.
    EXPECT_EQ(settings.textList(settings_keys::appleLanguages), QStringList{QStringLiteral("de")});
    EXPECT_EQ(localized("Dataset not found or empty."), QStringLiteral("Datensatz nicht gefunden oder leer."));
    EXPECT_EQ(localized("A text no table has"), QStringLiteral("A text no table has"));

    localization.setLanguageCode(QString());
    // The empty code is stored as empty text, not removed: a missing value would not equal
    // QString(). The list key does disappear.
    EXPECT_EQ(settings.text(settings_keys::languageCode), QString());
    EXPECT_FALSE(settings.contains(settings_keys::appleLanguages));
    EXPECT_EQ(localized("Dataset not found or empty."), QStringLiteral("Dataset not found or empty."));
}

TEST_F(LocalizationTest, SystemLanguagesDecideWhenNoTableIsChosen)
{
    struct Case {
        QString code;
        QStringList system;
        QString expected;
    };
    const QString german = QStringLiteral("Datensatz nicht gefunden oder leer.");
    const QString english = QStringLiteral("Dataset not found or empty.");
    // The first system language with a table wins and the region is ignored: de-DE finds de, en-GB
    // stops the search before de, and tlh is passed over for de-AT.
    const Case cases[] = {
        {QString(), {QStringLiteral("de-DE")}, german},
        {QString(), {QStringLiteral("en-GB"), QStringLiteral("de")}, english},
        {QString(), {QStringLiteral("tlh"), QStringLiteral("de-AT")}, german},
        {QStringLiteral("xx"), {QStringLiteral("de")}, german}, // a code without a table
        {QStringLiteral("en"), {QStringLiteral("de")}, english},
    };
    for (const Case& c : cases) {
        localization.setLanguageCode(c.code);
        // Set after the language code on purpose: the text must follow the list in force at
        // lookup, not the one at the time of the choice.
        systemLanguages = c.system;
        EXPECT_EQ(localized("Dataset not found or empty."), c.expected) << c.code.toStdString();
    }
}

TEST_F(LocalizationTest, FormatsFillPlaceholdersInOrder)
{
    EXPECT_EQ(localizedFormat("About %@", {QStringLiteral("ScorvaneLive AI Trainer")}),
              QStringLiteral("About ScorvaneLive AI Trainer"));
    localization.setLanguageCode(QStringLiteral("de"));
    EXPECT_EQ(localizedFormat("About %@", {QStringLiteral("ScorvaneLive AI Trainer")}),
              QStringLiteral("Über ScorvaneLive AI Trainer"));
    // Values are used up from left to right whatever the placeholder type; %% prints one percent
    // sign and takes none.
    EXPECT_EQ(fillFormat(QStringLiteral("%@ of %@ at 100%% (%lld)"),
                         {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7")}),
              QStringLiteral("3 of 4 at 100% (7)"));
    // A placeholder without a value becomes empty, and a lone percent sign at the end stays.
    EXPECT_EQ(fillFormat(QStringLiteral("%@ and %@"), {QStringLiteral("one")}), QStringLiteral("one and "));
    EXPECT_EQ(fillFormat(QStringLiteral("50%"), {}), QStringLiteral("50%"));
}

TEST_F(LocalizationTest, NoInstalledTablesGiveTheKey)
{
    Localization::setCurrent(nullptr);
    // German is chosen on an object that is not installed, so a German result would show that it
    // was still consulted.
    localization.setLanguageCode(QStringLiteral("de"));
    EXPECT_EQ(localized("Dataset not found or empty."), QStringLiteral("Dataset not found or empty."));
}

} // namespace
} // namespace scorvane
