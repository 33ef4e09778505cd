/*
 * Wraps std::filesystem and a few system calls so that file system failures come back as error
 * codes. copyItem hands a plain file to copyFile and a folder to copyFolder, which calls itself
 * for nested folders. Names change through renameNoReplace or, for a swap, exchangeItems. Neither
 * syncs, so a caller whose rename must last through a power loss calls syncFolder afterwards on
 * the folders concerned. No state is shared between calls.
 */
#include "install/FileOperations.h"

#include "platform/FileCopy.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace scorvane::install_files {
namespace fs = std::filesystem;

namespace {

// Encodes the name the way Qt does for its own file calls, so names with non-ASCII letters reach
// the same file from both.
fs::path nativePath(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Call it directly after the call that failed, since a later one can overwrite errno.
std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

// Renames without ever replacing an existing destination, atomically where the system offers it.
std::error_code renameNoReplace(const fs::path& from, const fs::path& to)
{
#if defined(__linux__)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return {};
    // File systems without support for the flag fall through to the checked rename below.
    if (errno != EINVAL && errno != ENOSYS)
        return lastError();
#elif defined(__APPLE__)
    if (::renamex_np(from.c_str(), to.c_str(), RENAME_EXCL) == 0)
        return {};
    if (errno != ENOTSUP)
        return lastError();
#endif
    std::error_code error;
    // A plain rename would replace an existing file, so the name is checked first. A status that
    // cannot be read differs from not_found too and also gives file_exists.
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found)
        return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

std::error_code syncDescriptor(int descriptor)
{
    // A signal can interrupt fsync, so EINTR means trying again.
    while (::fsync(descriptor) != 0) {
        if (errno != EINTR)
            return lastError();
    }
    return {};
}

std::error_code syncFolderAt(const fs::path& folder)
{
    // Reading access is enough to sync a folder, and O_DIRECTORY refuses anything else at this
    // path.
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    const std::error_code error = syncDescriptor(descriptor);
    ::close(descriptor);
    return error;
}

} // namespace

bool itemExists(const QString& path)
{
    std::error_code error;
    return fs::symlink_status(nativePath(path), error).type() != fs::file_type::not_found;
}

std::error_code createFolder(const QString& path)
{
    const fs::path folder = nativePath(path);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return error;
    // A link to a folder passes, because is_directory follows links. When the path is readable but
    // not a folder, error is empty and a reason has to be supplied.
    if (!fs::is_directory(folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

namespace {

// Copies a regular file's bytes and permissions to a new file, on the disk when it returns. Not
// left to std::filesystem::copy_file, which reports a full disk as an input/output error.
std::error_code copyFile(const fs::path& from, const fs::path& to)
{
    const int input = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return lastError();
    struct stat info {};
    // The code is kept in a variable because the close below could change errno.
    int failure = ::fstat(input, &info) == 0 ? 0 : errno;
    // The mask drops the file type and keeps the permission bits: a mode of 0100644 becomes 0644.
    if (failure == 0)
        failure = copyToNewFile(input, to.c_str(), info.st_mode & 07777, CopySync::file);
    ::close(input);
    return std::error_code(failure, std::generic_category());
}

// Copies a folder with everything inside it; links inside it are copied as links.
std::error_code copyFolder(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    // Passing from as the second argument gives the new folder the source folder's permissions.
    fs::create_directory(to, from, error);
    if (error)
        return error;
    for (fs::directory_iterator entry(from, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path target = to / entry->path().filename();
        // Read without following links, so a link to a folder is not walked into and one pointing
        // to a parent cannot cause endless recursion.
        const fs::file_status status = entry->symlink_status(error);
        if (error)
            break;
        if (fs::is_symlink(status))
            fs::copy_symlink(entry->path(), target, error);
        else if (fs::is_directory(status))
            error = copyFolder(entry->path(), target);
        else
            error = copyFile(entry->path(), target);
    }
    // copyFile syncs file contents; this writes the names in the new folder. Nested folders are
    // synced by their own call.
    if (!error)
        error = syncFolderAt(to);
    return error;
}

} // namespace

std::error_code copyItem(const QString& from, const QString& to)
{
    fs::path source = nativePath(from);
    const fs::path target = nativePath(to);
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
        return std::make_error_code(std::errc::file_exists);
    // Follows links, so the type is that of the item pointed to. A missing source or a dangling
    // link ends here.
    const fs::file_status status = fs::status(source, error);
    if (error)
        return error;
    // A source given through a link is copied as what it points to.
    if (fs::is_symlink(fs::symlink_status(source, error))) {
        source = fs::canonical(source, error);
        if (error)
            return error;
    }
    return fs::is_directory(status) ? copyFolder(source, target) : copyFile(source, target);
}

std::error_code moveItem(const QString& from, const QString& to)
{
    return renameNoReplace(nativePath(from), nativePath(to));
}

std::error_code exchangeItems(const QString& first, const QString& second)
{
    const fs::path a = nativePath(first);
    const fs::path b = nativePath(second);
#if defined(__linux__)
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0)
        return {};
    // Only these codes mean that swapping is unavailable, which replaceInstalledModel takes as the
    // sign to move the old model away first. Others, such as a missing item, keep their own
    // reason.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP)
        return std::make_error_code(std::errc::not_supported);
    return lastError();
#elif defined(__APPLE__)
    if (::renamex_np(a.c_str(), b.c_str(), RENAME_SWAP) == 0)
        return {};
    if (errno == ENOTSUP || errno == EINVAL)
        return std::make_error_code(std::errc::not_supported);
    return lastError();
#else
    return std::make_error_code(std::errc::not_supported);
#endif
}

std::error_code syncFolder(const QString& path)
{
    return syncFolderAt(nativePath(path));
}

std::error_code removeItem(const QString& path)
{
    std::error_code error;
    // A link is removed itself, not what it points to.
    fs::remove_all(nativePath(path), error);
    return error;
}

} // namespace scorvane::install_files
