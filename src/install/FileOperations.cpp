#include "install/FileOperations.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>

namespace scorvane::install_files {
namespace fs = std::filesystem;

namespace {

fs::path nativePath(const QString& path) {
    return fs::path(QFile::encodeName(path).toStdString());
}

std::error_code lastError() {
    return std::error_code(errno, std::generic_category());
}

// Renames without ever replacing an existing destination, atomically where the system offers it.
std::error_code renameNoReplace(const fs::path& from, const fs::path& to) {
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
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found)
        return std::make_error_code(std::errc::file_exists);
    fs::rename(from, to, error);
    return error;
}

} // namespace

bool itemExists(const QString& path) {
    std::error_code error;
    return fs::symlink_status(nativePath(path), error).type() != fs::file_type::not_found;
}

std::error_code createFolder(const QString& path) {
    const fs::path folder = nativePath(path);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return error;
    if (!fs::is_directory(folder, error))
        return error ? error : std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code copyItem(const QString& from, const QString& to) {
    fs::path source = nativePath(from);
    const fs::path target = nativePath(to);
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found)
        return std::make_error_code(std::errc::file_exists);
    const fs::file_status status = fs::status(source, error);
    if (error)
        return error;
    // A source given through a link is copied as what it points to.
    if (fs::is_symlink(fs::symlink_status(source, error))) {
        source = fs::canonical(source, error);
        if (error)
            return error;
    }
    if (fs::is_directory(status))
        fs::copy(source, target, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
    else
        fs::copy_file(source, target, error);
    return error;
}

std::error_code moveItem(const QString& from, const QString& to) {
    return renameNoReplace(nativePath(from), nativePath(to));
}

std::error_code removeItem(const QString& path) {
    std::error_code error;
    fs::remove_all(nativePath(path), error);
    return error;
}

} // namespace scorvane::install_files
