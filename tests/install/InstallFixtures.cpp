/*
 * Creates and reads the small models that the installation tests trace by tag. writeModel picks a
 * file or a package from the name, while modelTag goes by what is on disk, so a tag can be read
 * back after an install has moved or renamed the model. The folder and tree listings include
 * hidden and system entries, so leftovers show up in comparisons.
 */
#include "InstallFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace scorvane::testing {
namespace {

const QString packageModelFile = QStringLiteral("Data/com.apple.CoreML/model.mlmodel");

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

void writeModel(const QString& path, const QByteArray& tag)
{
    QFileInfo info(path);
    // The old entry goes first because its kind may differ: a file cannot be written where a
    // folder stands, and a package must not keep files of its predecessor.
    if (info.isDir())
        QDir(path).removeRecursively();
    else if (info.exists())
        QFile::remove(path);
    if (path.endsWith(u".mlpackage")) {
        writeFile(QDir(path).filePath(QStringLiteral("Manifest.json")), QByteArrayLiteral("{}"));
        writeFile(QDir(path).filePath(packageModelFile), tag);
    } else {
        writeFile(path, tag);
    }
}

std::optional<QByteArray> modelTag(const QString& path)
{
    const QFileInfo info(path);
    if (info.isDir())
        return readFile(QDir(path).filePath(packageModelFile));
    if (info.isFile())
        return readFile(path);
    return std::nullopt;
}

QStringList folderEntries(const QString& folder)
{
    // Names are compared by character, so "x-2.mlmodel" comes before "x.mlmodel", as '-' sorts
    // before '.'.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::map<QString, QByteArray> treeSnapshot(const QString& root)
{
    std::map<QString, QByteArray> snapshot;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The markers keep folders and unreadable files in the snapshot, so an added empty folder
        // or a lost read permission makes two snapshots differ.
        snapshot[base.relativeFilePath(path)] =
            info.isDir() ? QByteArrayLiteral("<dir>") : readFile(path).value_or(QByteArrayLiteral("<unreadable>"));
    }
    return snapshot;
}

} // namespace scorvane::testing
