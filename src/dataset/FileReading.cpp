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

// Writes all of count bytes, going on after short writes and interruptions.
bool writeAll(int fd, const char* data, ssize_t count)
{
    while (count > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(count));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        count -= written;
    }
    return true;
}

// Copies input from offset on to output with pread and write.
bool copyByReading(int input, off_t offset, int output)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::pread(input, buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return false;
        if (count == 0)
            return true;
        if (!writeAll(output, buffer, count))
            return false;
        offset += count;
    }
}

} // namespace

int copyToNewFile(int input, const char* target)
{
    struct stat info {};
    if (::fstat(input, &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    const int output = ::open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0644);
    if (output < 0)
        return errno;
    // The offset is passed explicitly, so whatever read the input before does not matter. The
    // size is the one just stated: a picture does not grow while it is copied.
    off_t offset = 0;
    int failure = 0;
    while (offset < info.st_size) {
        const ssize_t count =
            ::copy_file_range(input, &offset, output, nullptr, static_cast<size_t>(info.st_size - offset), 0);
        if (count < 0 && errno == EINTR)
            continue;
        if (count > 0)
            continue;
        // Not every file system copies in the kernel; the rest is then copied by reading.
        const bool readInstead =
            count == 0 || errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL;
        if (!readInstead || !copyByReading(input, offset, output))
            failure = errno != 0 ? errno : EIO;
        break;
    }
    if (::close(output) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlink(target);
    return failure;
}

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
