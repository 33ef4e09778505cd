#include "platform/FileCopy.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace scorvane {
namespace {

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

// Waits until the file's bytes are on the disk; 0 or the errno of the failure.
int syncToDisk(int fd)
{
    while (::fsync(fd) != 0) {
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

} // namespace

int copyToNewFile(int input, const char* target, mode_t permissions, CopySync sync)
{
    struct stat info {};
    if (::fstat(input, &info) != 0)
        return errno;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    const int output = ::open(target, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, permissions);
    if (output < 0)
        return errno;
    // The offset is passed explicitly, so whatever read the input before does not matter. The
    // size is the one just stated: a file being copied does not grow meanwhile.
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
    if (failure == 0 && sync == CopySync::file)
        failure = syncToDisk(output);
    if (::close(output) != 0 && failure == 0)
        failure = errno;
    if (failure != 0)
        ::unlink(target);
    return failure;
}

} // namespace scorvane
