/*
 * Hands out process numbers and named locks through flock locks on files in one folder. Both kinds
 * open their file with openLockFile(), and closing the descriptor gives the lock up.
 * claimInstanceSlot() tries each file without waiting and keeps the winning descriptor open,
 * whereas InstanceLock waits for its lock and closes the descriptor in its destructor.
 */
#include "platform/InstanceSlots.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace scorvane {
namespace {

std::atomic<qint64> claimedSlot{1};

int openLockFile(const QString& fileName)
{
    const QByteArray path = QFile::encodeName(QDir(instancesFolder()).filePath(fileName));
    int fd = -1;
    do {
        // Close-on-exec matters here: a started program that inherited the descriptor would keep
        // the lock after this process ended.
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

} // namespace

QString instancesFolder()
{
    QString base = paths::applicationSupportFolder();
    if (base.isEmpty())
        base = QDir::tempPath();
    const QString folder = QDir(base).filePath(QStringLiteral("Scorvane/AITrainer/Instances"));
    QDir().mkpath(folder);
    return folder;
}

qint64 claimInstanceSlot()
{
    for (qint64 n = 1; n <= 64; ++n) {
        const int fd = openLockFile(QStringLiteral("slot-%1.lock").arg(n));
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            // The descriptor stays open for the life of the process so the slot stays taken.
            claimedSlot.store(n);
            return n;
        }
        ::close(fd);
    }
    // The result lies from 1000 to 100999, so it cannot equal a locked slot: process 123456 gets
    // 24456.
    const qint64 fallback = static_cast<qint64>(::getpid()) % 100000 + 1000;
    claimedSlot.store(fallback);
    return fallback;
}

qint64 instanceSlot()
{
    return claimedSlot.load();
}

InstanceLock::InstanceLock(const QString& name)
    : fd_(openLockFile(name + QStringLiteral(".lock")))
{
    if (fd_ < 0)
        return;
    int result = -1;
    do {
        result = ::flock(fd_, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        // A lock that cannot be taken is treated like a lock file that cannot be opened.
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceLock::~InstanceLock()
{
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace scorvane
