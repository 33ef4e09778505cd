#pragma once

#include "install/ModelInstaller.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <optional>

// Shared by the installation fault tests and their helper process: the install locations below
// one folder, and model files that carry a tag on their first line (then optional padding), so
// every copy and backup can be traced to the install that made it.
namespace scorvane::robustness {

inline InstallLocations locationsIn(const QString& root)
{
    const QDir dir(root);
    return {.modelFolder = dir.filePath(QStringLiteral("Companion/AIModel")),
            .libraryFolder = dir.filePath(QStringLiteral("Companion/AIModelLibrary")),
            .exportFolder = dir.filePath(QStringLiteral("Export"))};
}

inline bool writeTaggedModel(const QString& path, const QByteArray& tag, qsizetype padding = 0)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(tag + '\n') == tag.size() + 1 &&
           file.write(QByteArray(padding, '0')) == padding && file.flush();
}

// The tag of a model file; absent when the file is missing, unreadable or has no first line.
inline std::optional<QByteArray> taggedModel(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readLine(256);
    if (!line.endsWith('\n'))
        return std::nullopt;
    return line.chopped(1);
}

} // namespace scorvane::robustness
