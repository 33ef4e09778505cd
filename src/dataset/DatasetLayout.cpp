/*
 * Derives sample names, target models and sibling file paths from a picture's relative path by
 * string work alone, without touching the disk. The two path builders strip the picture's
 * extension, add their own ending and join the result below the root.
 */
#include "dataset/DatasetLayout.h"

#include "dataset/PictureWalk.h"

#include <QFile>
#include <QStringList>

namespace scorvane::layout {

namespace {

// Without a slash lastIndexOf gives -1, so the name starts at 0; "Fox/a.png" gives 4.
qsizetype fileNameStart(const QString& relativePath)
{
    return relativePath.lastIndexOf(u'/') + 1;
}

// Index of the extension's dot in the file name, or -1 (a name starting with its only dot has
// no extension, as on the platform).
qsizetype extensionDot(const QString& relativePath)
{
    const qsizetype start = fileNameStart(relativePath);
    const qsizetype dot = relativePath.lastIndexOf(u'.');
    // For "Fox.v2/a" the dot at 3 lies before the name's start at 7, so it does not count.
    return dot > start ? dot : -1;
}

} // namespace

QString joinPath(const QString& folder, QStringView relative)
{
    if (folder.isEmpty())
        return relative.toString();
    QString path = folder;
    if (!path.endsWith(u'/'))
        path += u'/';
    path += relative;
    return path;
}

QString withoutExtension(const QString& relativePath)
{
    const qsizetype dot = extensionDot(relativePath);
    return dot < 0 ? relativePath : relativePath.left(dot);
}

QString sampleNameOf(const QString& relativePath)
{
    const QString stem = withoutExtension(relativePath);
    return stem.mid(fileNameStart(stem));
}

QString targetModelOf(const QString& relativePath)
{
    const QStringList pieces = relativePath.split(u'/', Qt::SkipEmptyParts);
    return pieces.size() >= 2 ? pieces.first() : unspecifiedModel.toString();
}

bool isPictureFileName(const QString& fileName)
{
    return picturewalk::isPictureName(QFile::encodeName(fileName).toStdString());
}

// With root "/d", "Fox/a.png" gives "/d/labels/train/Fox/a.txt"; "Fox/a.jpg" would share that
// label file.
QString labelPathFor(const QString& root, const QString& relativePath)
{
    QString relative = withoutExtension(relativePath);
    relative += labelExtension;
    return joinPath(joinPath(root, labelsFolder), relative);
}

QString preShotPathFor(const QString& root, const QString& relativePath)
{
    QString relative = withoutExtension(relativePath);
    // The suffix brings its own extension, so "Fox/a.jpg" becomes "Fox/a_pre.png".
    relative += preShotSuffix;
    return joinPath(joinPath(root, preShotFolder), relative);
}

} // namespace scorvane::layout
