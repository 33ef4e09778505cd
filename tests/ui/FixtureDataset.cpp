/*
 * Builds small datasets on disk for the tests. pictures() describes them in memory, a test may
 * append special cases, and writeDataset() turns each entry into an image file plus an optional
 * label and pre-shot file.
 */
#include "FixtureDataset.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace scorvane::testing {
namespace {

bool writeFile(const QString& path, const QByteArray& content)
{
    if (!QDir().mkpath(QFileInfo(path).path()))
        return false;
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Cuts at the last dot and keeps the folder, so Fox/p0.png gives Fox/p0, the stem shared by label
// and pre-shot file.
QString withoutExtension(const QString& relativePath)
{
    return relativePath.left(relativePath.lastIndexOf(u'.'));
}

} // namespace

bool writeDataset(const QString& root, const std::vector<FixturePicture>& pictures)
{
    const QDir dir(root);
    bool ok = QDir().mkpath(dir.filePath(QStringLiteral("images/train"))) &&
              QDir().mkpath(dir.filePath(QStringLiteral("labels/train")));
    for (const FixturePicture& picture : pictures) {
        const QString stem = withoutExtension(picture.relativePath);
        // After the first failure ok stays false and the remaining files are skipped.
        ok = ok && writeFile(dir.filePath(QStringLiteral("images/train/") + picture.relativePath), QByteArray());
        // An empty label still writes an empty file; only an absent one writes none.
        if (picture.label)
            ok = ok && writeFile(dir.filePath(QStringLiteral("labels/train/") + stem + QStringLiteral(".txt")),
                                 picture.label->toUtf8());
        if (picture.preShot)
            ok = ok &&
                 writeFile(dir.filePath(QStringLiteral("pre_shot/") + stem + QStringLiteral("_pre.png")), QByteArray());
    }
    return ok;
}

std::vector<FixturePicture> pictures(const QString& model, const QString& prefix, int n, bool positive, bool preShot)
{
    std::vector<FixturePicture> result;
    for (int i = 0; i < n; ++i) {
        // The empty QString is a present label, which makes the picture negative rather than
        // malformed.
        result.push_back({model + u'/' + prefix + QString::number(i) + QStringLiteral(".png"),
                          positive ? QStringLiteral("0 0.5 0.5 0.1 0.1\n") : QString(), preShot});
    }
    return result;
}

QString newImpactRoot()
{
    return paths::companionDataFolder() + QStringLiteral("/AITrainingDataset");
}

QString allHolesRoot()
{
    return paths::companionDataFolder() + QStringLiteral("/AllHolesTrainingDataset");
}

} // namespace scorvane::testing
