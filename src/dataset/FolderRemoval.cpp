/*
 * Removes folder trees in the background. The SetAside constructor collects what has to go:
 * sibling folders that already bear the hidden prefix, then the folder itself once it has been
 * renamed. The destructor hands that list to one process-wide object, which starts a thread that
 * deletes the paths one after another. waitForRemovals joins the threads started so far, and the
 * destructor of the same object does so at process exit.
 */
#include "dataset/FolderRemoval.h"

#include "dataset/FileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace scorvane::folderremoval {
namespace {

constexpr int maximumRemovalDepth = 256;

// The hidden name a folder is moved to while it is removed: ".<name>.removing-<pid>-<n>".
QString asidePrefix(const QString& name)
{
    return QStringLiteral(".") + name + QStringLiteral(".removing-");
}

// Removes the entries of the folder open at dirFd, depth first. True when all are gone.
bool removeContents(int dirFd, int depth)
{
    // Names are collected first and removed afterwards, so the folder does not change while it is
    // being listed.
    std::vector<std::string> names;
    const bool listed = fileio::forEachEntry(dirFd, [&](const dirent& entry) {
        if (std::strcmp(entry.d_name, ".") != 0 && std::strcmp(entry.d_name, "..") != 0)
            names.emplace_back(entry.d_name);
        return true;
    });
    bool removed = listed;
    for (const std::string& name : names) {
        // Each entry is first tried as a file, and the error tells whether it may be a folder, so
        // no separate type query is needed. ENOENT counts as removed, since another removal may
        // have been quicker.
        if (::unlinkat(dirFd, name.c_str(), 0) == 0 || errno == ENOENT)
            continue;
        // Unlinking a folder gives EISDIR on Linux and EPERM on systems such as macOS. After any
        // other error the entry stays, but the loop goes on with its siblings.
        if (errno != EISDIR && errno != EPERM) {
            removed = false;
            continue;
        }
        // A folder: empty it, then remove it. O_NOFOLLOW keeps a link swapped in from being entered.
        const int child = ::openat(dirFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Each level keeps a descriptor open and a stack frame in use, so the depth is bounded.
        // The top folder has depth 0; a folder at depth 256 still loses its files, but its
        // sub-folders stay and the result is false.
        if (child < 0 || depth >= maximumRemovalDepth) {
            if (child >= 0)
                ::close(child);
            removed = false;
            continue;
        }
        const bool emptied = removeContents(child, depth + 1);
        ::close(child);
        if (!emptied || (::unlinkat(dirFd, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT))
            removed = false;
    }
    return removed;
}

// Removes path and everything below it without following symbolic links; true when nothing is
// left.
bool removeTree(const char* path)
{
    if (::unlink(path) == 0 || errno == ENOENT)
        return true;
    const int folder = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool emptied = removeContents(folder, 0);
    ::close(folder);
    return emptied && (::rmdir(path) == 0 || errno == ENOENT);
}

// The removal threads of the process, joined when it exits.
class RemovalThreads {
public:
    ~RemovalThreads() { waitForAll(); }

    void start(const std::vector<QByteArray>& doomed)
    {
        const std::lock_guard lock(mutex_);
        // The list is captured by value because the SetAside that owns it is being destroyed while
        // the thread runs.
        threads_.emplace_back([doomed] {
            for (const QByteArray& path : doomed)
                (void)removeTree(path.constData());
        });
    }

    void waitForAll()
    {
        std::vector<std::thread> running;
        {
            // The threads are taken out under the lock and joined without it, so start is not
            // blocked meanwhile. Threads added after the swap are not waited for.
            const std::lock_guard lock(mutex_);
            running.swap(threads_);
        }
        for (std::thread& thread : running)
            thread.join();
    }

private:
    std::mutex mutex_;
    std::vector<std::thread> threads_;
};

RemovalThreads& removalThreads()
{
    static RemovalThreads threads;
    return threads;
}

} // namespace

SetAside::SetAside(const QString& folder)
{
    const QFileInfo info(folder);
    const QDir parent = info.absoluteDir();
    const QString prefix = asidePrefix(info.fileName());
    static std::atomic<unsigned> counter{0};

    // Listed before the rename below, so the folder moved by this object is not entered twice.
    for (const QString& leftOver :
         parent.entryList({prefix + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        doomed_.push_back(QFile::encodeName(parent.filePath(leftOver)));

    const QByteArray source = QFile::encodeName(info.absoluteFilePath());
    struct stat status {};
    // lstat looks at a link itself, not at its target. When nothing exists at the path there is
    // nothing to move.
    if (::lstat(source.constData(), &status) == 0) {
        bool moved = false;
        // rename fails with EEXIST or ENOTEMPTY when a filled folder has the chosen name, for
        // example one left by an earlier process with the same id; the next counter value then
        // gives another name. Other errors end the loop at once.
        for (int attempt = 0; attempt < 100 && !moved; ++attempt) {
            const QByteArray aside = QFile::encodeName(
                parent.filePath(prefix + QString::number(::getpid()) + QLatin1Char('-') + QString::number(counter++)));
            if (::rename(source.constData(), aside.constData()) == 0) {
                doomed_.push_back(aside);
                moved = true;
            } else if (errno != EEXIST && errno != ENOTEMPTY) {
                break;
            }
        }
        if (!moved)
            (void)removeTree(source.constData());
    }
}

SetAside::~SetAside()
{
    if (doomed_.empty())
        return;
    // Destructors are noexcept by default, so an exception leaving this one would end the process.
    // std::thread throws std::system_error when no thread can be started.
    try {
        removalThreads().start(doomed_);
    } catch (const std::exception&) {
        // No thread to be had: removed here and now instead.
        for (const QByteArray& path : doomed_)
            (void)removeTree(path.constData());
    }
}

void waitForRemovals()
{
    removalThreads().waitForAll();
}

} // namespace scorvane::folderremoval
