/*
 * Builds small validation results for tests, with plain pictures written as PNG files and boxes,
 * labels and scores chosen to give differing outcomes. The folder must already exist, because it
 * is not created here; the returned results carry it along with the picture paths.
 */
#include "ResultsFixture.h"

#include <QDir>
#include <QImage>

namespace scorvane::testing {
namespace {

QString writePicture(const QString& folder, const QString& name, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0xd8, 0xd0, 0xb8));
    const QString path = QDir(folder).filePath(name);
    picture.save(path);
    return path;
}

learning::PixelBox box(double x, double y, double side = 20)
{
    return {x, y, side, side};
}

} // namespace

results::ValidationResults detectorResultsFixture(const QString& folder)
{
    const QSize size(400, 300);
    std::vector<results::DetectorPictureResult> pictures(3);
    pictures[0].path = writePicture(folder, QStringLiteral("impact__Fox__a.png"), size);
    pictures[0].truth = {box(100, 100), box(300, 200)};
    // The first and third boxes are off by one pixel from a true box: 380 shared of 420 covered
    // pixels, an overlap of about 0.90. The second touches neither.
    pictures[0].detections = {{box(101, 100), 0.9}, {box(200, 50), 0.6}, {box(300, 201), 0.3}};
    pictures[1].path = writePicture(folder, QStringLiteral("impact__Fox__b.png"), size);
    // A true box without any detection; the next picture has the reverse.
    pictures[1].truth = {box(50, 50)};
    pictures[2].path = writePicture(folder, QStringLiteral("allholes__B9__c.png"), size);
    pictures[2].detections = {{box(150, 150), 0.8}};
    for (auto& picture : pictures) {
        picture.size = size;
        picture.targetModel =
            picture.path.contains(QStringLiteral("__Fox__")) ? QStringLiteral("Fox") : QStringLiteral("B9");
        // Comes last, when boxes, scores and size are all in place.
        picture.match();
    }
    learning::DetectorMetrics logged;
    logged.pictureCount = 3;
    // Agrees with the true boxes above, 2 + 1 + 0. The averages below are set by hand, not
    // computed from the pictures.
    logged.boxCount = 3;
    logged.averagePrecision50 = 0.5;
    logged.averagePrecision50to95 = 0.25;
    return {results::DetectorValidation(std::move(pictures), 0.5, logged), {}, folder};
}

results::ValidationResults confirmerResultsFixture(const QString& folder)
{
    const QSize size(320, 320);
    // Both labels get one high and one low score.
    std::vector<results::ConfirmerPictureResult> pictures{
        {writePicture(folder, QStringLiteral("impact__Fox__n1.png"), size), QStringLiteral("Fox"), true, 0.9},
        {writePicture(folder, QStringLiteral("impact__Fox__n2.png"), size), QStringLiteral("Fox"), true, 0.2},
        {writePicture(folder, QStringLiteral("impact__B9__b1.png"), size), QStringLiteral("B9"), false, 0.7},
        {writePicture(folder, QStringLiteral("impact__B9__b2.png"), size), QStringLiteral("B9"), false, 0.1},
    };
    return {results::ConfirmerValidation(std::move(pictures), 0.5), {}, folder};
}

} // namespace scorvane::testing
