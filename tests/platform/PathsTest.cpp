/*
 * Checks the path helpers: tilde conversion in both directions, the start folder for a folder
 * chooser, names per instance and the data folders. Tests that depend on the home folder create a
 * temporary one first and build their expected paths from it.
 */
#include "platform/Paths.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

TEST(PathsTest, TildeExpandsAndAbbreviatesOnlyAtTheStart)
{
    testing::TemporaryHome home;
    const QString h = home.path();
    struct Case {
        QString tilde;
        QString expanded;
    };
    // Rows are checked both ways, so the two functions must undo each other here. The tilde in
    // /opt/~/x is not at the start and stays.
    const Case cases[] = {
        {QStringLiteral("~"), h},
        {QStringLiteral("~/Data/set"), h + QStringLiteral("/Data/set")},
        {QStringLiteral("/opt/~/x"), QStringLiteral("/opt/~/x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::expandTilde(c.tilde), c.expanded);
        EXPECT_EQ(paths::abbreviateTilde(c.expanded), c.tilde);
    }
    // Only a tilde that stands alone or before a slash means this home; ~other stays as it is.
    EXPECT_EQ(paths::expandTilde(QStringLiteral("~other/x")), QStringLiteral("~other/x"));
    // A sibling folder whose name starts like the home folder is not inside it.
    EXPECT_EQ(paths::abbreviateTilde(h + QStringLiteral("2/x")), h + QStringLiteral("2/x"));
}

TEST(PathsTest, FolderChoosersStartAtTheNearestExistingFolder)
{
    testing::TemporaryHome home;
    ASSERT_TRUE(QDir().mkpath(home.filePath(QStringLiteral("Data/set"))));
    QFile file(home.filePath(QStringLiteral("Data/notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The search climbs until a folder exists: set/missing/deeper ends at set. Where that would
    // leave only the root, and for relative or empty paths, the home folder is used.
    const struct {
        QString path;
        QString start;
    } cases[] = {
        {QStringLiteral("~/Data/set"), home.filePath(QStringLiteral("Data/set"))},
        {QStringLiteral("~/Data/set/missing/deeper"), home.filePath(QStringLiteral("Data/set"))},
        {home.filePath(QStringLiteral("Data/set/")), home.filePath(QStringLiteral("Data/set"))},
        {QStringLiteral("~/Data/notes.txt/x"), home.filePath(QStringLiteral("Data"))}, // a file is not a folder
        {QStringLiteral("~/Library/Containers/com.Draxley.ScorvaneLive"), home.path()},
        {QStringLiteral("/no-such-root-folder/x"), home.path()},
        {QStringLiteral("relative/path"), home.path()},
        {QString(), home.path()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(paths::nearestExistingFolder(c.path), c.start) << c.path.toStdString();
}

TEST(PathsTest, PerInstanceNamesCarryTheSlotExceptForSlotOne)
{
    // Slot 1 keeps the bare name. Large numbers, such as a process number used when all slots are
    // held, are appended in the same way.
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("CreateML"), 1), QStringLiteral("CreateML"));
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("CreateML"), 3), QStringLiteral("CreateML-3"));
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("RTDETR"), 1234), QStringLiteral("RTDETR-1234"));
}

TEST(PathsTest, TrainerFoldersLiveUnderApplicationSupport)
{
    testing::TemporaryHome home;
    EXPECT_EQ(paths::trainerSupportFolder(), home.filePath(QStringLiteral(".local/share/Scorvane/AITrainer")));
    // Unlike the folder above, this one keeps the Library/Containers layout under the home folder.
    EXPECT_EQ(paths::companionDataFolder(),
              home.filePath(QStringLiteral(
                  "Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane")));
}

} // namespace
} // namespace scorvane
