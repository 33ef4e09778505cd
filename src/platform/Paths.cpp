/*
 * Derives folder paths from the home and data locations and converts between full paths and the
 * "~" notation. The functions return strings and create no folders; nearestExistingFolder() is the
 * one that checks what exists on disk.
 */
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace scorvane::paths {
namespace {
const QString companionRelative =
    QStringLiteral("Library/Containers/com.Draxley.ScorvaneLive/Data/Library/Application Support/Scorvane");
}

QString expandTilde(const QString& path)
{
    if (path == u"~")
        return QDir::homePath();
    if (path.startsWith(u"~/"))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString abbreviateTilde(const QString& path)
{
    const QString home = QDir::homePath();
    if (path == home)
        return QStringLiteral("~");
    // The added slash keeps siblings apart: with home /home/u, /home/u/x becomes ~/x but
    // /home/u2/x stays as it is.
    if (!home.isEmpty() && home != u"/" && path.startsWith(home + u'/'))
        return u'~' + path.mid(home.size());
    return path;
}

QString nearestExistingFolder(const QString& path)
{
    const QString expanded = expandTilde(path);
    if (QDir::isAbsolutePath(expanded)) {
        // Cleaning first removes ".." and doubled slashes, so each step moves one real level up
        // and the loop ends at the root. With just /data present, /data/a/b is tried, then
        // /data/a, then /data is returned.
        for (QDir folder(QDir::cleanPath(expanded)); !folder.isRoot();
             folder.setPath(QFileInfo(folder.path()).path())) {
            if (QFileInfo(folder.path()).isDir())
                return folder.path();
        }
    }
    return QDir::homePath();
}

QString applicationSupportFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString trainerSupportFolder()
{
    return QDir(applicationSupportFolder()).filePath(QStringLiteral("Scorvane/AITrainer"));
}

QString perInstanceName(const QString& name, qint64 slot)
{
    return slot == 1 ? name : name + u'-' + QString::number(slot);
}

QString companionDataFolder()
{
    return QDir(QDir::homePath()).filePath(companionRelative);
}

QString companionDataFolderTilde()
{
    return QStringLiteral("~/") + companionRelative;
}

} // namespace scorvane::paths
