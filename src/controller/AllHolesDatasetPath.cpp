/*
 * Brings a stored dataset path up to date in two steps: the container folder is replaced wherever
 * it occurs in the text, then the disk decides between the old and new folder name at the end.
 */
#include "controller/AllHolesDatasetPath.h"

#include "platform/Paths.h"

#include <QFileInfo>

namespace scorvane {

QString resolveAllHolesDatasetPath(const std::optional<QString>& stored)
{
    const QString oldName = QStringLiteral("Detectron2TrainingDataset");
    const QString& newName = paths::allHolesDatasetFolderName;

    QString path = stored.value_or(paths::companionDataFolderTilde() + u'/' + oldName);
    path.replace(QStringLiteral("/Containers/com.Draxley.Scorvane/"),
                 QStringLiteral("/Containers/com.Draxley.ScorvaneLive/"));
    // Any other ending is kept as it is, without a look at the disk.
    if (!path.endsWith(oldName))
        return path;

    const QString newPath = path.left(path.size() - oldName.size()) + newName;
    if (QFileInfo::exists(paths::expandTilde(newPath)))
        return newPath;
    if (QFileInfo::exists(paths::expandTilde(path)))
        return path;
    return newPath;
}

} // namespace scorvane
