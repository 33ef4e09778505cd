#pragma once

// Internal to the dataset library: small POSIX file helpers for the hot paths of the scan and the
// sample reader. Paths are in the file-system encoding (QFile::encodeName). Any thread.

#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace scorvane::fileio {

// Reads the whole regular file at path (symbolic links followed) into buffer, replacing its
// content. False when the path cannot be opened, is not a regular file (a folder, a FIFO, a
// device), cannot be read, or holds more than maximumBytes bytes. Never blocks on a FIFO.
// dirFd is the folder relative paths are taken from (AT_FDCWD for the working folder).
[[nodiscard]] bool readWholeFile(int dirFd, const char* path, std::string& buffer, std::int64_t maximumBytes);
[[nodiscard]] bool readWholeFile(const char* path, std::string& buffer, std::int64_t maximumBytes);

// True when something exists at path, following symbolic links (a dangling link does not count).
[[nodiscard]] bool pathExists(int dirFd, const char* path);
[[nodiscard]] bool pathExists(const char* path);

// Calls visit(entry) for every entry of the folder open at dirFd, which stays open; visit returns
// false to stop. True when the whole folder was read (and visit never stopped it).
template <typename Visit> [[nodiscard]] bool forEachEntry(int dirFd, Visit visit)
{
    const int streamFd = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
    if (streamFd < 0)
        return false;
    DIR* stream = ::fdopendir(streamFd);
    if (stream == nullptr) {
        ::close(streamFd);
        return false;
    }
    bool complete = false;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(stream);
        if (entry == nullptr) {
            complete = errno == 0;
            break;
        }
        if (!visit(*entry))
            break;
    }
    ::closedir(stream);
    return complete;
}

} // namespace scorvane::fileio
