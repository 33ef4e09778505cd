#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace scorvane::testing {

// Writes a dataset root in the companion app's layout for tests:
//
//   <root>/images/train/<relativePath>          the pictures ("Fox/a.png"; first folder = target model)
//   <root>/labels/train/<relativePath stem>.txt  one label file per picture ("Fox/a.txt")
//   <root>/pre_shot/<relativePath stem>_pre.png  optional pre-shot pictures ("Fox/a_pre.png")
//   <root>/metadata.jsonl                        optional, one JSON object per line
//
// relativePath is always the picture's path below "images/train"; the label and pre-shot paths
// are derived from it. Pictures with the extension png, jpg or jpeg (any case) are real images
// of the given pixel size written through QImage (PNG or JPEG); any other extension gets a few
// placeholder bytes. Parent folders are created as needed. Every call fails the running test
// (ADD_FAILURE) when it cannot write, and returns the absolute path it wrote.
//
// Usage:
//   DatasetFixture dataset;                                     // fresh temporary root
//   dataset.addSample("Fox/shot_20250314_092653.png", DatasetFixture::boxLine(0.5, 0.5, 0.1, 0.1),
//                     {.preShot = true});
//   dataset.addSample("Fox/empty.png", "");                     // background only
//   dataset.addPicture("Fox/nolabel.png");                      // no label file: malformed
//   dataset.addMetadata(DatasetFixture::metadata("shot_20250314_092653", "2025-03-14T09:26:53Z"));
//   scanDatasetRoot(dataset.root());
//
// Not thread-safe; main thread of the test.
inline constexpr QSize tinyPictureSize = QSize(4, 4);

// How DatasetFixture::addSample writes a sample's pictures.
struct SampleOptions {
    QSize size = tinyPictureSize; // pixel size of the picture (and of its pre-shot picture)
    bool preShot = false;         // also write the pre-shot picture
};

class DatasetFixture {
public:
    static constexpr QSize tinySize = tinyPictureSize;

    // A fresh temporary folder as the root, removed with the fixture.
    DatasetFixture();
    // root (created if missing) as the root; left in place afterwards.
    explicit DatasetFixture(const QString& root);
    ~DatasetFixture();
    DatasetFixture(const DatasetFixture&) = delete;
    DatasetFixture& operator=(const DatasetFixture&) = delete;

    [[nodiscard]] const QString& root() const { return root_; }
    // root + "/" + relative.
    [[nodiscard]] QString path(const QString& relative) const;
    [[nodiscard]] QString picturePath(const QString& relativePath) const;
    [[nodiscard]] QString labelPath(const QString& relativePath) const;
    [[nodiscard]] QString preShotPath(const QString& relativePath) const;

    // Creates "images/train" and "labels/train" (a dataset with no pictures yet).
    void createLayout();

    // A picture, its label file with labelText (written as UTF-8, exactly as given) and, on
    // request, its pre-shot picture. Returns the picture's path.
    QString addSample(const QString& relativePath, const QString& labelText, SampleOptions options = {});
    // A picture alone (no label file).
    QString addPicture(const QString& relativePath, QSize size = tinySize);
    // The label file of the picture at relativePath, as UTF-8 text or as raw bytes.
    QString addLabel(const QString& relativePath, const QString& text);
    QString addLabelBytes(const QString& relativePath, const QByteArray& bytes);
    // The pre-shot picture of the picture at relativePath (a PNG).
    QString addPreShot(const QString& relativePath, QSize size = tinySize);

    // Appends one line to "metadata.jsonl": an object written as compact JSON, or raw text
    // (for broken lines). A line feed is added after each.
    void addMetadata(const QJsonObject& object);
    void addMetadataLine(const QByteArray& line);
    // A metadata object for a sample; empty texts and absent numbers are left out.
    [[nodiscard]] static QJsonObject metadata(const QString& sample, const QString& createdAt = QString(),
                                              const QString& targetType = QString(),
                                              std::optional<double> holeDiameter = std::nullopt,
                                              std::optional<double> clickX = std::nullopt,
                                              std::optional<double> clickY = std::nullopt);

    // Any file below the root (hidden files, stray files, files in odd places).
    QString addFile(const QString& relativeToRoot, const QByteArray& bytes);
    // A folder below the root.
    QString addFolder(const QString& relativeToRoot);
    // Sets a file's modification time.
    void setModified(const QString& absolutePath, const QDateTime& time);

    // One label line "class cx cy w h" with the numbers in shortest round-trip form.
    [[nodiscard]] static QString boxLine(double cx, double cy, double width, double height, qint64 classNumber = 0);
    // n valid box lines (boxes of 0.1 x 0.1 spread across the picture), each ended by "\n".
    [[nodiscard]] static QString validLabel(int boxes = 1);
    // The encoded bytes of a grey picture: "PNG" or "JPEG".
    [[nodiscard]] static QByteArray imageBytes(QSize size, const char* format);

private:
    QString write(const QString& absolutePath, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> temporary_;
    QString root_;
};

} // namespace scorvane::testing
