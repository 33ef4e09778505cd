#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

// Small model stand-ins for the installation tests and their helper process. A model file holds
// its tag as its whole content; a model package is a folder holding the tag in its model file,
// so every copy and backup can be traced to the install that made it.
namespace scorvane::testing {

// Writes a model file, or a package when path ends in ".mlpackage", replacing what was there.
void writeModel(const QString& path, const QByteArray& tag);
// The tag of a model file or package; absent when path holds neither.
[[nodiscard]] std::optional<QByteArray> modelTag(const QString& path);
// The names in a folder, sorted; empty when the folder is missing.
[[nodiscard]] QStringList folderEntries(const QString& folder);
// Every file below root (relative path to content) and every folder (relative path to "<dir>"),
// to compare a whole tree before and after an operation.
[[nodiscard]] std::map<QString, QByteArray> treeSnapshot(const QString& root);

} // namespace scorvane::testing
