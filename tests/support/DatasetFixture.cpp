/*
 * Builds dataset folders on disk for tests. The add functions derive a path from the picture's
 * relative path and pass the bytes to write(), which creates parent folders and replaces an
 * existing file; metadata lines are appended instead. Failures are recorded without stopping the
 * test, so a path comes back even when nothing was written. Encoded pictures are shared by all
 * fixtures in the program through a cache in imageBytes().
 */
#include "support/DatasetFixture.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QLocale>
#include <QMap>
#include <QPair>

#include <gtest/gtest.h>

#include <utility>

namespace scorvane::testing {

namespace {

// The picture path without its extension (only the file name loses it).
QString stemOf(const QString& relativePath)
{
    // The dot must lie behind the first character of the file name. "Fox/a.png" has its slash at 3
    // and its dot at 5, so it becomes "Fox/a". "Fox/.png" and "v1.2/a" stay unchanged, because
    // their last dot starts the name or belongs to a folder.
    const qsizetype slash = relativePath.lastIndexOf(u'/');
    const qsizetype dot = relativePath.lastIndexOf(u'.');
    return dot > slash + 1 ? relativePath.left(dot) : relativePath;
}

const char* formatFor(const QString& relativePath)
{
    const QString suffix = QFileInfo(relativePath).suffix().toLower();
    if (suffix == u"png")
        return "PNG";
    if (suffix == u"jpg" || suffix == u"jpeg")
        return "JPEG";
    // Null tells addPicture to write placeholder bytes instead of an image.
    return nullptr;
}

} // namespace

DatasetFixture::DatasetFixture()
    : temporary_(std::make_unique<QTemporaryDir>())
{
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and cannot be
    // used in a constructor.
    EXPECT_TRUE(temporary_->isValid()) << "cannot create a temporary folder";
    root_ = temporary_->path();
}

// temporary_ stays null here, so nothing deletes the folder when the fixture goes away.
DatasetFixture::DatasetFixture(const QString& root)
    : root_(root)
{
    EXPECT_TRUE(QDir().mkpath(root_)) << root_.toStdString();
}

DatasetFixture::~DatasetFixture() = default;

QString DatasetFixture::path(const QString& relative) const
{
    return root_ + u'/' + relative;
}

QString DatasetFixture::picturePath(const QString& relativePath) const
{
    return path(QStringLiteral("images/train/") + relativePath);
}

QString DatasetFixture::labelPath(const QString& relativePath) const
{
    // The extension is dropped, so "Fox/a.png" and "Fox/a.jpg" share one label file and the later
    // write replaces the earlier.
    return path(QStringLiteral("labels/train/") + stemOf(relativePath) + QStringLiteral(".txt"));
}

QString DatasetFixture::preShotPath(const QString& relativePath) const
{
    return path(QStringLiteral("pre_shot/") + stemOf(relativePath) + QStringLiteral("_pre.png"));
}

void DatasetFixture::createLayout()
{
    addFolder(QStringLiteral("images/train"));
    addFolder(QStringLiteral("labels/train"));
}

QString DatasetFixture::addSample(const QString& relativePath, const QString& labelText, SampleOptions options)
{
    const QString picture = addPicture(relativePath, options.size);
    // Written even when the text is empty: an empty label file means background only, while a
    // missing one is a different case that addPicture alone produces.
    addLabel(relativePath, labelText);
    if (options.preShot)
        addPreShot(relativePath, options.size);
    return picture;
}

QString DatasetFixture::addPicture(const QString& relativePath, QSize size)
{
    const char* format = formatFor(relativePath);
    return write(picturePath(relativePath), format ? imageBytes(size, format) : QByteArray("not a picture"));
}

QString DatasetFixture::addLabel(const QString& relativePath, const QString& text)
{
    return addLabelBytes(relativePath, text.toUtf8());
}

QString DatasetFixture::addLabelBytes(const QString& relativePath, const QByteArray& bytes)
{
    return write(labelPath(relativePath), bytes);
}

QString DatasetFixture::addPreShot(const QString& relativePath, QSize size)
{
    return write(preShotPath(relativePath), imageBytes(size, "PNG"));
}

void DatasetFixture::addMetadata(const QJsonObject& object)
{
    // Compact output has no line breaks, which keeps the object on the single line the file format
    // needs.
    addMetadataLine(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

void DatasetFixture::addMetadataLine(const QByteArray& line)
{
    QFile file(path(QStringLiteral("metadata.jsonl")));
    // Append keeps earlier lines and creates the file on first use. No folder is created here, so
    // the root must already exist.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
        return;
    }
    file.write(line + '\n');
}

QJsonObject DatasetFixture::metadata(const QString& sample, const QString& createdAt, const QString& targetType,
                                     std::optional<double> holeDiameter, std::optional<double> clickX,
                                     std::optional<double> clickY)
{
    QJsonObject object{{QStringLiteral("sample"), sample}};
    if (!createdAt.isEmpty())
        object.insert(QStringLiteral("created_at"), createdAt);
    if (!targetType.isEmpty())
        object.insert(QStringLiteral("target_type"), targetType);
    // Tests for presence, not value, so a diameter or click position of 0 is still written.
    if (holeDiameter)
        object.insert(QStringLiteral("expected_hole_diameter_px"), *holeDiameter);
    if (clickX)
        object.insert(QStringLiteral("center_x_roi"), *clickX);
    if (clickY)
        object.insert(QStringLiteral("center_y_roi"), *clickY);
    return object;
}

QString DatasetFixture::addFile(const QString& relativeToRoot, const QByteArray& bytes)
{
    return write(path(relativeToRoot), bytes);
}

QString DatasetFixture::addFolder(const QString& relativeToRoot)
{
    const QString folder = path(relativeToRoot);
    // mkpath also succeeds when the folder exists, so repeated calls do no harm.
    EXPECT_TRUE(QDir().mkpath(folder)) << folder.toStdString();
    return folder;
}

void DatasetFixture::setModified(const QString& absolutePath, const QDateTime& time)
{
    QFile file(absolutePath);
    // The time can only be set on an open file. ReadWrite keeps the content, where WriteOnly alone
    // would truncate it.
    const bool ok = file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    EXPECT_TRUE(ok) << "cannot set the time of " << absolutePath.toStdString();
}

QString DatasetFixture::boxLine(double cx, double cy, double width, double height, qint64 classNumber)
{
    const auto number = [](double value) { return QString::number(value, 'g', QLocale::FloatingPointShortest); };
    // The class number is the last parameter but the first field: boxLine(0.5, 0.5, 0.1, 0.1)
    // gives "0 0.5 0.5 0.1 0.1".
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(QString::number(classNumber), number(cx), number(cy), number(width), number(height));
}

QString DatasetFixture::validLabel(int boxes)
{
    QString text;
    // Centres run from 0.1 in steps of 0.08 to 0.82, so boxes 0.1 wide stay inside the picture.
    // The eleventh box repeats the first, and a count of 0 gives an empty text.
    for (int i = 0; i < boxes; ++i)
        text += boxLine(0.1 + 0.8 * (i % 10) / 10.0, 0.5, 0.1, 0.1) + u'\n';
    return text;
}

QByteArray DatasetFixture::imageBytes(QSize size, const char* format)
{
    // Encoding is the slow part of building large fixtures; equal pictures are encoded once.
    static QMap<QPair<QPair<int, int>, QByteArray>, QByteArray> cache;
    // The format is copied into the key, so equal names match by content and not by pointer.
    const auto key = qMakePair(qMakePair(size.width(), size.height()), QByteArray(format));
    if (const auto found = cache.constFind(key); found != cache.constEnd())
        return *found;
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool saved = image.save(&buffer, format);
    EXPECT_TRUE(saved) << "cannot encode a " << format << " picture";
    cache.insert(key, bytes);
    return bytes;
}

QString DatasetFixture::write(const QString& absolutePath, const QByteArray& bytes)
{
    const QFileInfo info(absolutePath);
    if (!QDir().mkpath(info.absolutePath())) {
        ADD_FAILURE() << "cannot create " << info.absolutePath().toStdString();
        return absolutePath;
    }
    QFile file(absolutePath);
    // A short write counts as a failure too, so a full disk does not pass as a complete file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << absolutePath.toStdString();
    return absolutePath;
}

} // namespace scorvane::testing
