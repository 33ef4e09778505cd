#include "dataset/FileReading.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorvane::fileio {

namespace {

// Closes a descriptor on every way out of a scope.
class FdCloser {
public:
    explicit FdCloser(int fd) noexcept
        : fd_(fd)
    {}
    ~FdCloser()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FdCloser(const FdCloser&) = delete;
    FdCloser& operator=(const FdCloser&) = delete;

private:
    int fd_;
};

} // namespace

bool readWholeFile(int dirFd, const char* path, std::string& buffer, std::int64_t maximumBytes)
{
    buffer.clear();
    int fd = -1;
    do {
        // O_NONBLOCK keeps a FIFO from blocking the open; such files are refused below.
        fd = ::openat(dirFd, path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    const FdCloser closer(fd);

    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maximumBytes)
        return false;

    // The size is a hint only: the file may change while it is read. One byte more than the
    // size is asked for, so that a read returning exactly the size has met the end of the file
    // and no second read is needed to see it.
    const auto expected = static_cast<std::size_t>(info.st_size);
    buffer.resize(std::max<std::size_t>(expected + 1, 256));
    std::size_t used = 0;
    for (;;) {
        if (used == buffer.size()) {
            if (static_cast<std::int64_t>(buffer.size()) > maximumBytes)
                return false;
            buffer.resize(buffer.size() * 2);
        }
        const ssize_t got = ::read(fd, buffer.data() + used, buffer.size() - used);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
        if (used == expected && used < buffer.size())
            break;
    }
    if (static_cast<std::int64_t>(used) > maximumBytes)
        return false;
    buffer.resize(used);
    return true;
}

bool readWholeFile(const char* path, std::string& buffer, std::int64_t maximumBytes)
{
    return readWholeFile(AT_FDCWD, path, buffer, maximumBytes);
}

bool pathExists(int dirFd, const char* path)
{
    struct stat info {};
    return ::fstatat(dirFd, path, &info, 0) == 0;
}

bool pathExists(const char* path)
{
    return pathExists(AT_FDCWD, path);
}

} // namespace scorvane::fileio
