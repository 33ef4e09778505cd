/*
 * Starts two real trainer processes in one temporary home and checks, by probing the lock files,
 * that they hold slots 1 and 2 and leave slot 3 free.
 */
#include "platform/InstanceSlots.h"
#include "support/TemporaryHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace scorvane {
namespace {

// Tries the lock on a descriptor of its own and closes it at once, which gives back a lock it did
// get. A file that cannot be opened counts as not locked.
bool isLockedByAnotherProcess(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return !free;
}

bool waitUntilLocked(const QString& path)
{
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired()) {
        if (isLockedByAnotherProcess(path))
            return true;
        QThread::msleep(50);
    }
    return false;
}

class Trainer {
public:
    Trainer()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Lets the trainer run without a display.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(TRAINER_EXECUTABLE), {});
        process_.waitForStarted();
    }
    // Asks the process to end first and kills it only after ten seconds.
    ~Trainer()
    {
        process_.terminate();
        if (!process_.waitForFinished(10000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    // Still running: it has not exited within a short wait.
    [[nodiscard]] bool running() { return !process_.waitForFinished(200) && process_.state() == QProcess::Running; }

private:
    QProcess process_;
};

TEST(TrainerLaunchTest, SecondTrainerTakesSlotTwo)
{
    // Declared before the trainers, so it is destroyed after both have ended.
    testing::TemporaryHome home;
    const QDir instances(instancesFolder());

    Trainer first;
    // The second trainer must not start before slot 1 is held, or the two could swap slots.
    ASSERT_TRUE(waitUntilLocked(instances.filePath(QStringLiteral("slot-1.lock"))));
    Trainer second;
    ASSERT_TRUE(waitUntilLocked(instances.filePath(QStringLiteral("slot-2.lock"))));
    EXPECT_TRUE(first.running());
    EXPECT_TRUE(second.running());
    EXPECT_FALSE(isLockedByAnotherProcess(instances.filePath(QStringLiteral("slot-3.lock"))));
}

} // namespace
} // namespace scorvane
