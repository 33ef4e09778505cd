#pragma once

// Internal to the dataset library: small POSIX file helpers for the hot paths of the scan and the
// sample reader. Paths are in the file-system encoding (QFile::encodeName). Any thread.

#include <cstdint>
#include <string>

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

} // namespace scorvane::fileio
