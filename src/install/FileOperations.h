#pragma once

#include <QString>

#include <system_error>

// Whole-item file operations that work alike on plain files and on model folders, and report
// the file system's own reason when they fail. Used by the installer; callable from any thread.
namespace scorvane::install_files {

// Whether anything (a file, a folder, even a dangling link) has this name. A name whose state
// cannot be read counts as taken, so a search for a free name never picks it.
[[nodiscard]] bool itemExists(const QString& path);

// Creates the folder and its missing parents. Fails when a non-folder stands in the way.
[[nodiscard]] std::error_code createFolder(const QString& path);

// Copies a file, or a folder with everything inside it, to a name that must not exist yet.
// Links inside a folder are copied as links.
[[nodiscard]] std::error_code copyItem(const QString& from, const QString& to);

// Renames an item within one file system. Never replaces: fails when the destination exists.
[[nodiscard]] std::error_code moveItem(const QString& from, const QString& to);

// Swaps the names of two existing items in one step, so neither name is ever missing. Fails with
// std::errc::not_supported where the system or the file system cannot do that.
[[nodiscard]] std::error_code exchangeItems(const QString& first, const QString& second);

// Writes a folder's entries (names added, renamed or removed) to the disk, so a rename into it
// survives a power loss. Copies made by copyItem are already on the disk when it returns.
std::error_code syncFolder(const QString& path);

// Removes a file or a folder with its contents; a missing item is not an error.
std::error_code removeItem(const QString& path);

} // namespace scorvane::install_files
