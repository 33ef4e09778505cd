/*
 * Checks how running instances get their numbers and how a named lock keeps processes apart, using
 * real child processes and flock on files in the instances folder. An flock belongs to one opening
 * of a file, so a second open conflicts even inside the same process; the tests use this to occupy
 * and probe locks themselves. Numbering is expected to start at 1 in the temporary home of each
 * test.
 */
#include "platform/InstanceSlots.h"
#include "platform/TrainerError.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <memory>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace scorvane {
namespace {

// A helper process holding a slot until it is told to stop.
class SlotHolder {
public:
    // Returns before the helper has claimed anything, so several holders can compete; slot() does
    // the waiting.
    SlotHolder() { process_.start(QStringLiteral(INSTANCE_SLOT_HELPER), {QStringLiteral("claim")}); }
    ~SlotHolder()
    {
        // End of input ends the helper's read loop and lets it exit by itself; the kill is the
        // fallback after five seconds.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }

    // Waits for a whole line, giving up when ten seconds pass without new output. A helper that
    // printed nothing yields 0, which none of the tests expect. The line is consumed, so call this
    // once per holder.
    qint64 slot()
    {
        while (!process_.canReadLine() && process_.waitForReadyRead(10000)) {
        }
        return process_.readLine().trimmed().toLongLong();
    }
    // SIGKILL leaves the helper no chance to clean up, so its lock is freed by the kernel closing
    // its files. The wait makes sure this has happened before another process claims.
    void killHard()
    {
        ::kill(static_cast<pid_t>(process_.processId()), SIGKILL);
        process_.waitForFinished(5000);
    }

private:
    QProcess process_;
};

// Opens a lock file the way a foreign process would and reports whether it can be locked now.
bool canLockNow(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // LOCK_NB makes a held lock fail at once instead of blocking the test. A lock gained here ends
    // with the close below.
    const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return locked;
}

class InstanceSlotsTest : public ::testing::Test {
protected:
    testing::TemporaryHome home;
    QString lockPath(const QString& name) const { return QDir(instancesFolder()).filePath(name); }
};

TEST_F(InstanceSlotsTest, ProcessesStartedTogetherNeverShareASlot)
{
    for (int round = 0; round < 3; ++round) {
        std::vector<std::unique_ptr<SlotHolder>> holders;
        // All four are started before any slot is read, so that their claims overlap. They end
        // with the round, and the next one starts from 1 again.
        for (int i = 0; i < 4; ++i)
            holders.push_back(std::make_unique<SlotHolder>());
        std::vector<qint64> slots;
        for (auto& holder : holders)
            slots.push_back(holder->slot());
        // Timing decides which process gets which number, so only the set of numbers is compared.
        std::sort(slots.begin(), slots.end());
        EXPECT_EQ(slots, (std::vector<qint64>{1, 2, 3, 4}));
    }
}

TEST_F(InstanceSlotsTest, SlotIsFreeAgainAfterItsHolderIsKilled)
{
    SlotHolder first;
    ASSERT_EQ(first.slot(), 1);
    SlotHolder second;
    ASSERT_EQ(second.slot(), 2);
    first.killHard();
    SlotHolder third;
    EXPECT_EQ(third.slot(), 1);
}

TEST_F(InstanceSlotsTest, AllSlotsHeldGivesProcessNumber)
{
    std::vector<int> held;
    // Occupies slot-1.lock to slot-64.lock from this process, which leaves the helper no free
    // slot.
    for (int n = 1; n <= 64; ++n) {
        const int fd = ::open(QFile::encodeName(lockPath(QStringLiteral("slot-%1.lock").arg(n))).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
        held.push_back(fd);
    }
    SlotHolder holder;
    // A value this far above the 64 occupied numbers cannot be a slot.
    EXPECT_GE(holder.slot(), 1000);
    for (int fd : held)
        ::close(fd);
}

TEST_F(InstanceSlotsTest, LockFilesAreCreatedReadableByOthersAndNotInherited)
{
    // With no umask the file gets exactly the mode its creator asked for; a umask of 077 would
    // turn 0644 into 0600, and one of 022 would hide a mode of 0666.
    const mode_t previous = ::umask(0);
    {
        InstanceLock lock(QStringLiteral("install"));
        ASSERT_TRUE(lock.isHeld());
        // A child started while the lock is held must not keep it alive after we release it.
        QProcess child;
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("5")});
        ASSERT_TRUE(child.waitForStarted());
        EXPECT_FALSE(canLockNow(lockPath(QStringLiteral("install.lock"))));
        child.kill();
        child.waitForFinished();
    }
    ::umask(previous);
    EXPECT_TRUE(canLockNow(lockPath(QStringLiteral("install.lock"))));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(lockPath(QStringLiteral("install.lock"))).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(InstanceSlotsTest, InheritedDescriptorWouldKeepTheLock)
{
    // Guards the previous test: a child does keep a lock through a descriptor it inherits, so
    // the close-on-exec flag is what makes the difference there.
    const QByteArray path = QFile::encodeName(lockPath(QStringLiteral("probe.lock")));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    QProcess child;
    child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("5")});
    ASSERT_TRUE(child.waitForStarted());
    ::close(fd);
    // The parent's descriptor is closed by now, but the child's copy refers to the same opening of
    // the file, and the lock lasts until the last copy is closed.
    EXPECT_FALSE(canLockNow(QString::fromUtf8(path)));
    child.kill();
    child.waitForFinished();
}

TEST_F(InstanceSlotsTest, ProcessesInsideTheSameLockNeverInterleave)
{
    const QString log = home.filePath(QStringLiteral("markers.txt"));
    std::vector<std::unique_ptr<QProcess>> workers;
    for (const char* tag : {"a", "b", "c"}) {
        auto worker = std::make_unique<QProcess>();
        worker->start(QStringLiteral(INSTANCE_SLOT_HELPER), {QStringLiteral("lock"), QStringLiteral("install"), log,
                                                             QString::fromLatin1(tag), QStringLiteral("15")});
        workers.push_back(std::move(worker));
    }
    for (auto& worker : workers) {
        ASSERT_TRUE(worker->waitForFinished(60000));
        EXPECT_EQ(worker->exitCode(), 0);
    }
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    // Three workers, 15 rounds and two lines a round give 90. The even count also keeps the i + 1
    // below in range.
    ASSERT_EQ(lines.size(), 90);
    for (qsizetype i = 0; i < lines.size(); i += 2) {
        ASSERT_TRUE(lines[i].startsWith("start ")) << i;
        // mid(6) skips "start ", so "start a" must be followed directly by "end a".
        EXPECT_EQ(lines[i + 1], "end " + lines[i].mid(6)) << i;
    }
}

TEST_F(InstanceSlotsTest, BodyThatThrowsReleasesTheLockAndPassesTheError)
{
    // The lambda names its return type because a body that only throws would otherwise be deduced
    // as void.
    EXPECT_THROW(
        withInstanceLock(QStringLiteral("install"), []() -> int { throw TrainerError(QStringLiteral("disk full")); }),
        TrainerError);
    EXPECT_TRUE(canLockNow(lockPath(QStringLiteral("install.lock"))));
    // The lock can be taken again after the error, and the result of the body is passed back to
    // the caller.
    EXPECT_EQ(withInstanceLock(QStringLiteral("install"), [] { return 42; }), 42);
}

} // namespace
} // namespace scorvane
