/*
 * Checks how a job handle carries a cancel to its job: a cancel made before anything is attached
 * is remembered and runs the stop action during attach, and a later cancel runs the action
 * attached last. The handle also passes on the attached fraction. A separate test checks that the
 * working folder is created below the home folder.
 */
#include "run/CreateMLJobHandle.h"
#include "run/CreateMLWorkingFolder.h"
#include "support/TemporaryHome.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

TEST(CreateMLJobHandleTest, CancelBeforeAttachStopsTheJobWhenItArrives)
{
    CreateMLJobHandle handle;
    EXPECT_EQ(handle.fractionCompleted(), 0.0);
    handle.cancel();
    EXPECT_TRUE(handle.isCancelled());

    int stops = 0;
    // The flag left by the earlier cancel makes attach run the stop action itself, so the count is
    // 1 with no second cancel.
    handle.attach([] { return 0.25; }, [&stops] { ++stops; });
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(handle.fractionCompleted(), 0.25);
    // Cancelling again runs the action again and keeps the flag.
    handle.cancel();
    EXPECT_EQ(stops, 2);
    EXPECT_TRUE(handle.isCancelled());
}

TEST(CreateMLJobHandleTest, AttachReplacesTheActionAndCancelRunsItOutsideTheLock)
{
    CreateMLJobHandle handle;
    int first = 0;
    handle.attach([] { return 0.0; }, [&first] { ++first; });
    bool sawFlag = false;
    // The action may read the handle: it runs after the lock is released.
    handle.attach([] { return 0.5; }, [&] { sawFlag = handle.isCancelled(); });
    EXPECT_EQ(first, 0);
    handle.cancel();
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(sawFlag);
}

TEST(CreateMLWorkingFolderTest, FolderIsCreatedUnderApplicationSupport)
{
    testing::TemporaryHome home;
    const QString folder = createMLWorkingFolder();
    EXPECT_EQ(folder, home.filePath(QStringLiteral(".local/share/Scorvane/AITrainer/CreateML")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

} // namespace
} // namespace scorvane
