/*
 * Checks that settings survive in a JSON file, that typed reads give nothing when a value does not
 * fit, and that several stores can share one file. Values are written through a store or as raw
 * bytes and then mostly read by a fresh store or a JSON parser, so that they have passed through
 * the disk. A file that cannot be parsed reads as empty, but is kept under another name before the
 * next write replaces it.
 */
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    // Removed with its content after each test, so a test starts without a settings file.
    QTemporaryDir dir;
    QString file() const { return dir.filePath(QStringLiteral("settings.json")); }
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAcrossReopening)
{
    {
        // The inner scope ends this store before the file is opened again, so nothing can come
        // from its memory.
        SettingsStore store(file());
        store.setValue(QStringLiteral("trainer.createMLIterations"), qint64(3000));
        store.setValue(QStringLiteral("trainer.rtdetrEpochs"), QStringLiteral("3000"));
        store.setValue(QStringLiteral("trainer.includeAllHoles"), false);
        store.setValue(QStringLiteral("trainer.allHolesPath"), QStringLiteral("~/Data/AllHoles"));
        store.setValue(QStringLiteral("AppleLanguages"), QStringList{QStringLiteral("de")});
        store.setValue(QStringLiteral("ui.trainingLogHeight"), 212.5);
    }
    SettingsStore reopened(file());
    EXPECT_EQ(reopened.integer(QStringLiteral("trainer.createMLIterations")), 3000);
    EXPECT_EQ(reopened.text(QStringLiteral("trainer.rtdetrEpochs")), QStringLiteral("3000"));
    // Digits stored as text are not parsed: this key holds "3000" and gives nothing, while the
    // number 3000 above reads as an integer.
    EXPECT_EQ(reopened.integer(QStringLiteral("trainer.rtdetrEpochs")), std::nullopt);
    // Compares the optional itself, so a missing value would fail here instead of passing as
    // false.
    EXPECT_EQ(reopened.boolean(QStringLiteral("trainer.includeAllHoles")), false);
    EXPECT_EQ(reopened.text(QStringLiteral("trainer.allHolesPath")), QStringLiteral("~/Data/AllHoles"));
    EXPECT_EQ(reopened.textList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(reopened.value(QStringLiteral("ui.trainingLogHeight")).toDouble(), 212.5);
    // 212.5 has a fraction, so it is refused rather than rounded.
    EXPECT_EQ(reopened.integer(QStringLiteral("ui.trainingLogHeight")), std::nullopt);
    EXPECT_FALSE(reopened.contains(QStringLiteral("trainer.modelKind")));
}

TEST_F(SettingsStoreTest, FileIsPlainJsonWithNumbersAsNumbers)
{
    SettingsStore store(file());
    store.setValue(QStringLiteral("trainer.createMLIterations"), qint64(2500));
    store.setValue(QStringLiteral("trainer.modelKind"), QStringLiteral("detector"));
    // The store is still open and nothing flushes it, so setValue() must have written the file by
    // itself.
    QFile written(file());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(written.readAll()).object();
    // JSON has one number type, so isDouble() is true for 2500 as well; it rules out a number
    // written as text.
    EXPECT_TRUE(object.value(QStringLiteral("trainer.createMLIterations")).isDouble());
    EXPECT_EQ(object.value(QStringLiteral("trainer.createMLIterations")).toInteger(), 2500);
    EXPECT_EQ(object.value(QStringLiteral("trainer.modelKind")).toString(), QStringLiteral("detector"));
}

TEST_F(SettingsStoreTest, TypedReadsFollowNumberConversionRules)
{
    QFile raw(file());
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(R"({"int": 7, "double": 7.0, "fraction": 7.5, "bool": true, "one": 1, "two": 2, "text": "true"})");
    // Closing flushes the buffered bytes, which must be on disk before the store opens the file.
    raw.close();
    SettingsStore store(file());
    EXPECT_EQ(store.integer(QStringLiteral("int")), 7);
    EXPECT_EQ(store.integer(QStringLiteral("double")), 7);
    // An integer read accepts 7.0 because it has no fraction, but 7.5 gives nothing instead of 7.
    EXPECT_EQ(store.integer(QStringLiteral("fraction")), std::nullopt);
    EXPECT_EQ(store.boolean(QStringLiteral("bool")), true);
    EXPECT_EQ(store.boolean(QStringLiteral("one")), true);
    // The number 1 counts as true, but 2 does not, and the text "true" is not parsed.
    EXPECT_EQ(store.boolean(QStringLiteral("two")), std::nullopt);
    EXPECT_EQ(store.boolean(QStringLiteral("text")), std::nullopt);
    EXPECT_EQ(store.text(QStringLiteral("int")), std::nullopt);
}

TEST_F(SettingsStoreTest, WritesOfTwoStoresOnOneFileMerge)
{
    // Two processes share one file; each write syncs, so neither loses the other's keys.
    SettingsStore first(file());
    // Both stores open before any key exists, so they can learn of each other's keys only when
    // they write.
    SettingsStore second(file());
    first.setValue(QStringLiteral("a"), 1);
    second.setValue(QStringLiteral("b"), 2);
    first.setValue(QStringLiteral("c"), 3);
    // Removes a key this store never set. After a, b and c were written in turn by alternating
    // stores, b and c must remain.
    second.remove(QStringLiteral("a"));
    SettingsStore reader(file());
    EXPECT_FALSE(reader.contains(QStringLiteral("a")));
    EXPECT_EQ(reader.integer(QStringLiteral("b")), 2);
    EXPECT_EQ(reader.integer(QStringLiteral("c")), 3);
}

TEST_F(SettingsStoreTest, UnreadableFileGivesAnEmptyStoreAndSurvivesTheFirstWrite)
{
    // Three keys and one trailing comma: the whole file fails to parse.
    const QByteArray unreadable = R"({"trainer.createMLIterations": 3000, "trainer.rtdetrEpochs": 60,
                                      "trainer.includeAllHoles": false,})";
    QFile raw(file());
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write(unreadable);
    raw.close();
    SettingsStore store(file());
    EXPECT_FALSE(store.contains(QStringLiteral("trainer.modelKind")));
    EXPECT_EQ(store.integer(QStringLiteral("trainer.createMLIterations")), std::nullopt);

    // The first write has to move the unreadable file aside before it creates the new one.
    store.setValue(QStringLiteral("trainer.modelKind"), QStringLiteral("confirmer"));
    const QStringList kept =
        QDir(dir.path()).entryList({QStringLiteral("settings.json.unreadable-*")}, QDir::Files | QDir::Hidden);
    // Stops the test on an empty list, since first() below needs an element.
    ASSERT_EQ(kept.size(), 1) << "the unreadable file is kept beside the new one";
    QFile keptFile(dir.filePath(kept.first()));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    // The kept copy must match byte for byte, so that its three keys can still be recovered by
    // hand.
    EXPECT_EQ(keptFile.readAll(), unreadable);
    EXPECT_EQ(SettingsStore(file()).text(QStringLiteral("trainer.modelKind")), QStringLiteral("confirmer"));
}

TEST_F(SettingsStoreTest, FileThatBecomesUnreadableIsKeptBeforeTheNextWrite)
{
    // This store starts with a readable file, so the damage can be noticed only at a later write,
    // not at opening.
    SettingsStore store(file());
    store.setValue(QStringLiteral("a"), 1);
    QFile raw(file());
    // WriteOnly truncates the file, so the broken text replaces all that the store wrote.
    ASSERT_TRUE(raw.open(QIODevice::WriteOnly));
    raw.write("{\"a\": 1, \"b\": 2,}");
    raw.close();
    // The store has never seen key b, so without the kept file this write would lose it.
    store.setValue(QStringLiteral("c"), 3);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("settings.json.unreadable-*")}, QDir::Files).size(), 1);
}

} // namespace
} // namespace scorvane
