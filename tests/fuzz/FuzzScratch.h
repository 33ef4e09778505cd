#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// A scratch folder for fuzz targets whose code under test reads files: one temporary folder per
// process, removed at exit, and a helper that replaces a file in it with the input bytes.
namespace scorvane::fuzzing {

inline QTemporaryDir& scratchFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    return folder;
}

inline QString scratchPath(const QString& relative)
{
    return QDir(scratchFolder().path()).filePath(relative);
}

// Writes bytes to the file, creating its folder; aborts when that fails, because every later
// result would be meaningless.
inline QString writeScratchFile(const QString& relative, const char* data, qsizetype size)
{
    const QString path = scratchPath(relative);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(data, size) != size)
        std::abort();
    return path;
}

} // namespace scorvane::fuzzing
