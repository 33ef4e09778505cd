#include "platform/Paths.h"
#include "support/TemporaryHome.h"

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
    const Case cases[] = {
        {QStringLiteral("~"), h},
        {QStringLiteral("~/Data/set"), h + QStringLiteral("/Data/set")},
        {QStringLiteral("/opt/~/x"), QStringLiteral("/opt/~/x")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::expandTilde(c.tilde), c.expanded);
        EXPECT_EQ(paths::abbreviateTilde(c.expanded), c.tilde);
    }
    EXPECT_EQ(paths::expandTilde(QStringLiteral("~other/x")), QStringLiteral("~other/x"));
    // A sibling folder whose name starts like the home folder is not inside it.
    EXPECT_EQ(paths::abbreviateTilde(h + QStringLiteral("2/x")), h + QStringLiteral("2/x"));
}

TEST(PathsTest, PerInstanceNamesCarryTheSlotExceptForSlotOne)
{
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("CreateML"), 1), QStringLiteral("CreateML"));
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("CreateML"), 3), QStringLiteral("CreateML-3"));
    EXPECT_EQ(paths::perInstanceName(QStringLiteral("RTDETR"), 1234), QStringLiteral("RTDETR-1234"));
}

TEST(PathsTest, TrainerFoldersLiveUnderApplicationSupport)
{
    testing::TemporaryHome home;
    EXPECT_EQ(paths::trainerSupportFolder(), home.filePath(QStringLiteral(".local/share/Scorvane/AITrainer")));
    EXPECT_EQ(paths::companionDataFolder(),
              home.filePath(QStringLiteral(
                  "Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane")));
}

} // namespace
} // namespace scorvane
