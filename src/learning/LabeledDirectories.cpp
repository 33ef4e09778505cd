/*
 * Turns a folder of class folders into parallel lists of files and label indices, judging pictures
 * by file suffix alone. Every unusable layout ends in an invalidData error, so a returned result
 * has at least two classes and at least one picture in each.
 */
#include "learning/LabeledDirectories.h"

#include "learning/TrainingError.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>

#include <algorithm>

namespace scorvane::learning {

namespace {

QSet<QString> pictureSuffixes()
{
    QSet<QString> suffixes;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        suffixes.insert(QString::fromLatin1(format).toLower());
    return suffixes;
}

[[noreturn]] void failData(const QString& text)
{
    throw TrainingError(TrainingError::Kind::invalidData, text.toStdString());
}

} // namespace

LabeledPictures scanLabeledDirectories(const QString& folder)
{
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.exists())
        failData(QStringLiteral("The training data folder “%1” does not exist.").arg(folder));
    if (!info.isDir())
        failData(QStringLiteral("The training data “%1” is not a folder.").arg(folder));

    const QDir root(folder);
    QStringList classes = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Sorts by plain QString comparison, which goes by UTF-16 code units: “Zebra” comes before
    // “apple”. The label numbers follow from this order.
    std::sort(classes.begin(), classes.end());
    if (classes.size() < 2)
        failData(QStringLiteral("The training data folder “%1” needs at least two class folders, one per class.")
                     .arg(folder));

    const QSet<QString> suffixes = pictureSuffixes();
    LabeledPictures result;
    for (const QString& name : std::as_const(classes)) {
        const QDir classFolder(root.filePath(name));
        QStringList pictures;
        const QFileInfoList entries = classFolder.entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& entry : entries) {
            // Both sides are in lower case, so “a.PNG” matches the format name png.
            if (suffixes.contains(entry.suffix().toLower()))
                pictures.append(entry.absoluteFilePath());
        }
        // One empty class fails the whole scan; skipping it would drop a class without notice.
        if (pictures.isEmpty())
            failData(QStringLiteral("The class folder “%1” holds no pictures.").arg(classFolder.path()));
        // Taken before the name is appended, so the first class gets 0 and the next 1.
        const int label = static_cast<int>(result.classLabels.size());
        result.classLabels.push_back(name);
        for (const QString& picture : std::as_const(pictures)) {
            result.files.push_back(picture);
            result.labels.push_back(label);
        }
    }
    return result;
}

} // namespace scorvane::learning
