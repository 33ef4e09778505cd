/*
 * Generates demo datasets into temporary homes and compares the files on disk with the report the
 * generator returns, by scanning the folders, parsing the labels and sampling pixels. The fixture
 * tests share one dataset with default counts, made before the first of them runs, and only read
 * it; the other tests generate what they need themselves. Path helpers lead from a picture's entry
 * in the report to its files, and contrast helpers judge whether a hole is visible where its label
 * puts it.
 */
#include "demo/DemoDataset.h"
#include "dataset/DatasetScan.h"
#include "dataset/LabelText.h"
#include "dataset/LabeledImage.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace scorvane;
using namespace scorvane::demo;

namespace {

// Small pictures keep the suite quick; the counts are the demo's defaults.
DemoOptions quickDefaults()
{
    DemoOptions options;
    options.maxSize = QSize(1024, 768);
    options.threads = 2;
    return options;
}

// The folder is kept beside the report because the report's roots point into it. Destroying this
// object removes the files, so a test must hold it for as long as it reads them.
struct Generated {
    QTemporaryDir home;
    DemoReport report;
};

// A failed generation is recorded as a test failure but still returns an object, with a default
// report, so callers can dereference the result without a null check.
std::unique_ptr<Generated> generate(const DemoOptions& options)
{
    auto generated = std::make_unique<Generated>();
    QString error;
    auto report = generateDemoDatasets(options, demoDatasetRoots(generated->home.path()), &error);
    EXPECT_TRUE(report.has_value()) << error.toStdString();
    if (report)
        generated->report = std::move(*report);
    return generated;
}

// Maps each file below root, hidden ones included, from its relative path to its bytes. The
// relative keys let trees from different temporary homes compare equal.
QMap<QString, QByteArray> readTree(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        files.insert(QDir(root).relativeFilePath(path), file.readAll());
    }
    return files;
}

// Cuts at the last dot and keeps the folders, so "day/shot.jpg" becomes "day/shot". Without a dot
// the index is -1, for which left() returns the whole path.
QString withoutExtension(const QString& path)
{
    return path.left(path.lastIndexOf(u'.'));
}

// A label file mirrors the relative path of its picture, with the extension replaced by .txt. Any
// dataset name other than "impact" leads to the all-holes root.
QString labelPath(const DemoReport& report, const DemoPicture& picture)
{
    const QString root = picture.dataset == u"impact" ? report.roots.newImpact : report.roots.allHoles;
    return QDir(root).filePath(QStringLiteral("labels/train/") + withoutExtension(picture.relativePath) + ".txt");
}

QString picturePath(const DemoReport& report, const DemoPicture& picture)
{
    const QString root = picture.dataset == u"impact" ? report.roots.newImpact : report.roots.allHoles;
    return QDir(root).filePath(QStringLiteral("images/train/") + picture.relativePath);
}

// A failed assertion leaves only this helper, not the test that called it. The scanned model names
// are sorted before the comparison, so counts.targetModels has to be in sorted order too.
void expectScanMatches(const QString& root, const DemoDatasetCounts& counts)
{
    const auto scanned = scanDatasetRoot(root);
    ASSERT_TRUE(scanned.has_value()) << root.toStdString();
    EXPECT_EQ(scanned->total, counts.pictures);
    EXPECT_EQ(scanned->positive, counts.positives);
    EXPECT_EQ(scanned->negative, counts.negatives);
    EXPECT_EQ(scanned->malformed, counts.malformed);
    EXPECT_EQ(scanned->preShot, counts.preShot);
    EXPECT_EQ(scanned->preShotPositive, counts.preShotPositive);
    QStringList models = scanned->targetModels.values();
    models.sort();
    EXPECT_EQ(models, counts.targetModels);
}

// Grey levels of the pixels whose centres lie between two distances from a point, at a quantile.
double ringQuantile(const QImage& image, QPointF centre, double inner, double outer, double quantile)
{
    std::vector<int> values;
    // The search covers the square around the outer circle, widened by a pixel and cut to the
    // picture, so a hole at the edge is judged by the pixels that exist. With centre x at 3 and
    // outer at 9, x runs from 0, not -7, to 13.
    const int x0 = std::max(0, static_cast<int>(centre.x() - outer) - 1);
    const int x1 = std::min(image.width() - 1, static_cast<int>(centre.x() + outer) + 1);
    const int y0 = std::max(0, static_cast<int>(centre.y() - outer) - 1);
    const int y1 = std::min(image.height() - 1, static_cast<int>(centre.y() + outer) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel x covers the span from x to x + 1, so its centre is at x + 0.5. The inner
            // limit is included and the outer one is not, so rings that meet share no pixel.
            const double d = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            if (d >= inner && d < outer)
                values.push_back(qGray(image.pixel(x, y)));
        }
    }
    // Grey levels start at 0, so -1 marks a ring without a single pixel inside the picture.
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    // The index is cut to a whole number: for nine values and a quantile of 0.75 it is 0.75 * 8 =
    // 6, the seventh smallest. The quantile must lie between 0 and 1 to stay inside the list.
    return values[static_cast<std::size_t>(quantile * static_cast<double>(values.size() - 1))];
}

// How clearly a hole of the given look stands out at its centre: positive when it shows.
double holeContrast(const QImage& image, const DemoBox& box)
{
    const double d = box.holeDiameter;
    const QPointF c = box.holeCentre;
    // The centre level is the median within 0.3 diameters, well inside the hole's radius of 0.5,
    // so its rim does not count. Each look subtracts the side expected to be darker: surroundings
    // at 200 and a dark centre at 40 give 160. The outer quartiles tolerate some print or other
    // holes in the ring.
    switch (box.look) {
    case HoleLook::DarkTorn:
        return ringQuantile(image, c, 1.0 * d, 1.5 * d, 0.75) - ringQuantile(image, c, 0, 0.3 * d, 0.5);
    case HoleLook::PaperColoured:
        return ringQuantile(image, c, 0, 0.3 * d, 0.5) - ringQuantile(image, c, 1.0 * d, 1.5 * d, 0.25);
    // This ring starts just outside the hole's edge at 0.5 diameters, because the bright colour of
    // this look is expected right around the hole and not farther out.
    case HoleLook::VisiColorSplash:
        return ringQuantile(image, c, 0.55 * d, 0.8 * d, 0.75) - ringQuantile(image, c, 0, 0.3 * d, 0.5);
    }
    // Reached only by a look not listed above; 0 is below the contrast of 20 that the label test
    // demands, so such a hole would fail there.
    return 0;
}

// Generation is the slow part, so the suite does it once. The static pointer takes ownership
// through release(), and deleting it after the last test also removes the temporary folder. Tests
// must leave the shared files as they are, or later ones would depend on the order.
class DemoDatasetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { defaults_ = generate(quickDefaults()).release(); }
    static void TearDownTestSuite()
    {
        delete defaults_;
        defaults_ = nullptr;
    }
    static Generated* defaults_;
};

Generated* DemoDatasetTest::defaults_ = nullptr;

TEST(DemoDatasetGeneration, SameSeedWritesIdenticalFilesWhateverTheThreadCount)
{
    // The first two runs differ only in their thread count and must match byte for byte. The third
    // keeps three threads and changes the seed, so a difference there comes from the seed.
    DemoOptions options;
    options.days = 2;
    options.perDay = 3;
    options.allHolesPerDay = 2;
    options.targetModels = {QStringLiteral("B9"), QStringLiteral("5 circles")};
    options.maxSize = QSize(1024, 768);
    options.faults = true;
    options.threads = 1;
    const auto first = generate(options);
    options.threads = 3;
    const auto second = generate(options);
    options.seed = 2;
    const auto reseeded = generate(options);

    for (const auto& [a, b, c] :
         {std::tuple{first->report.roots.newImpact, second->report.roots.newImpact, reseeded->report.roots.newImpact},
          std::tuple{first->report.roots.allHoles, second->report.roots.allHoles, reseeded->report.roots.allHoles}}) {
        const auto tree = readTree(a);
        // Two empty trees would also be equal, so the comparison counts only once there are files
        // in them.
        EXPECT_GT(tree.size(), 10);
        EXPECT_EQ(tree, readTree(b));
        EXPECT_NE(tree, readTree(c));
    }
}

TEST(DemoDatasetGeneration, RefusesToWriteOverAForeignDataset)
{
    QTemporaryDir home;
    const DemoRoots roots = demoDatasetRoots(home.path());
    // One file the generator did not write is enough to make the folder foreign, even an empty
    // one. The refusal must come before any writing: the error names the folder, the file stays,
    // and the other root, which was free, is not created either.
    ASSERT_TRUE(QDir().mkpath(roots.newImpact + "/images/train"));
    QFile real(roots.newImpact + "/images/train/real.jpg");
    ASSERT_TRUE(real.open(QIODevice::WriteOnly));
    real.close();
    DemoOptions options;
    options.days = 1;
    options.perDay = 1;
    QString error;
    EXPECT_FALSE(generateDemoDatasets(options, roots, &error).has_value());
    EXPECT_TRUE(error.contains(roots.newImpact));
    EXPECT_TRUE(QFile::exists(roots.newImpact + "/images/train/real.jpg"));
    EXPECT_FALSE(QFile::exists(roots.allHoles));
}

TEST(DemoDatasetGeneration, WritesWhereTheTrainerLooksByDefault)
{
    // Nothing is generated here; only the composed paths are compared, so the home folder need not
    // exist.
    const DemoRoots roots = demoDatasetRoots(QStringLiteral("/home/u"));
    EXPECT_EQ(roots.newImpact, QStringLiteral("/home/u/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/"
                                              "Application Support/Scorvane/AITrainingDataset"));
    EXPECT_EQ(roots.allHoles, QStringLiteral("/home/u/Library/Containers/com.Draxley.ScorvaneLive/Data/Library/"
                                             "Application Support/Scorvane/AllHolesTrainingDataset"));
}

TEST_F(DemoDatasetTest, DefaultDemoIsReadyForBothModelKindsAndScansAsReported)
{
    const DemoReport& report = defaults_->report;
    const DemoDatasetCounts& impact = report.newImpact;
    // Readiness of the detector and of the shot confirmer.
    EXPECT_GE(impact.pictures, 10);
    EXPECT_GE(impact.positives, 5);
    EXPECT_GE(impact.preShotPositive, 5);
    EXPECT_EQ(impact.malformed, 0);
    EXPECT_GT(impact.negatives, 0);
    EXPECT_GT(report.allHoles.negatives, 0);
    EXPECT_GT(report.allHoles.positives, 0);
    // The list is in sorted order, with the digit before the letters, which the comparison in
    // expectScanMatches relies on as well.
    EXPECT_EQ(impact.targetModels, QStringList({"5 circles", "B9", "Dart Board", "Deer", "Fox"}));
    expectScanMatches(report.roots.newImpact, impact);
    expectScanMatches(report.roots.allHoles, report.allHoles);
}

TEST_F(DemoDatasetTest, SamplesCarryTheirShootingDayAndMetadata)
{
    const DemoReport& report = defaults_->report;
    QSet<QString> days;
    qint64 datedByName = 0;
    const QList<LabeledImage> samples = loadSamples(report.roots.newImpact, QStringLiteral("impact"));
    // Without this check an empty list would skip the loop and its expectations.
    ASSERT_EQ(samples.size(), report.newImpact.pictures);
    for (const LabeledImage& sample : samples) {
        const QString name = QFileInfo(sample.image).completeBaseName(); // shot_yyyyMMdd_HHmmss
        // The prefix "shot_" takes five characters, so the year starts at index 5, the month at 9
        // and the day at 11. Joined with hyphens they must equal the session the loader found.
        const QString day = name.mid(5, 4) + u'-' + name.mid(9, 2) + u'-' + name.mid(11, 2);
        EXPECT_EQ(sample.session, day) << name.toStdString();
        days.insert(sample.session);
        ASSERT_TRUE(sample.targetType.has_value());
        EXPECT_EQ(*sample.targetType, sample.model == u"5 circles" ? u"VisiColor" : u"Normal");
        ASSERT_TRUE(sample.holeDiameter.has_value());
        EXPECT_GE(*sample.holeDiameter, 6.0);
        EXPECT_LE(*sample.holeDiameter, 20.0);
        // Both coordinates are optional, so the test stops here rather than dereference a missing
        // one below. They are fractions of the picture, from 0 to 1.
        ASSERT_TRUE(sample.clickX && sample.clickY) << name.toStdString();
        EXPECT_TRUE(*sample.clickX >= 0 && *sample.clickX <= 1 && *sample.clickY >= 0 && *sample.clickY <= 1);
        EXPECT_EQ(sample.holes, sample.positive ? 1 : 0);
    }
    for (const DemoPicture& picture : report.pictures)
        datedByName += picture.dataset == u"impact" && picture.datedByNameOnly ? 1 : 0;
    EXPECT_EQ(days.size(), quickDefaults().days);
    // At least one such picture must occur; otherwise the equality below could hold as 0 against
    // 0.
    EXPECT_GT(datedByName, 0);
    EXPECT_EQ(datedByName, report.newImpact.datedByNameOnly);
}

// Goes through the pictures of both datasets and ties three things together: the box in the
// report, the line in the label file and the pixels of the saved picture.
TEST_F(DemoDatasetTest, LabelsAreValidAndBoxesLieOnTheDrawnHoles)
{
    const DemoReport& report = defaults_->report;
    int checkedHoles = 0, edgeHoles = 0, newHolesAbsentBefore = 0, newHolesCompared = 0;
    for (const DemoPicture& picture : report.pictures) {
        const auto text = readLabelFile(labelPath(report, picture));
        ASSERT_TRUE(text.has_value());
        const auto lines = splitLabelLines(*text);
        // Line i describes box i, so the counts must agree before the loop uses one index for
        // both.
        ASSERT_EQ(lines.size(), static_cast<qsizetype>(picture.boxes.size())) << picture.relativePath.toStdString();
        const QImage image = QImage(picturePath(report, picture)).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), picture.size);
        const double w = picture.size.width(), h = picture.size.height();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_TRUE(isValidLabelLine(lines[i])) << lines[i].toString().toStdString();
            const auto fields = splitLabelFields(lines[i]);
            const DemoBox& box = picture.boxes[static_cast<std::size_t>(i)];
            // Label fields 1 to 4 are centre x, centre y, width and height as fractions of the
            // picture, scaled back to pixels here. At a width of 1024, 0.01 pixels is about
            // 0.00001 of the width, so five decimals in the file are enough and four are not.
            EXPECT_NEAR(fields[1].toDouble() * w, box.box.center().x(), 0.01);
            EXPECT_NEAR(fields[2].toDouble() * h, box.box.center().y(), 0.01);
            EXPECT_NEAR(fields[3].toDouble() * w, box.box.width(), 0.01);
            EXPECT_NEAR(fields[4].toDouble() * h, box.box.height(), 0.01);
            EXPECT_GE(box.holeDiameter, 6.0);
            EXPECT_LE(box.holeDiameter, 20.0);
            // A clipped box was cut, so its centre and width no longer follow from the hole. Its
            // label and diameter have been checked by now; the geometry and contrast checks are
            // skipped.
            if (box.clipped)
                continue;
            // New-impact boxes of Normal targets are drawn at 1.8 hole diameters, all others tight.
            const bool loose = picture.dataset == u"impact" && picture.targetType == u"Normal";
            EXPECT_EQ(box.box.center(), box.holeCentre);
            // A loose box depends on the diameter expected for the picture, not on the one drawn:
            // 10 expected gives a width of 18. A tight box depends on the drawn hole: 10 drawn
            // allows 10 to 13.
            if (loose)
                EXPECT_NEAR(box.box.width(), 1.8 * picture.expectedHoleDiameter, 1e-9);
            else
                EXPECT_TRUE(box.box.width() >= box.holeDiameter && box.box.width() <= 1.3 * box.holeDiameter);
            EXPECT_GT(holeContrast(image, box), 20.0)
                << picture.relativePath.toStdString() << " hole at " << box.holeCentre.x() << "," << box.holeCentre.y()
                << " look " << static_cast<int>(box.look);
            ++checkedHoles;
            const double r = box.holeDiameter / 2;
            const QPointF c = box.holeCentre;
            // Counts holes whose circle crosses the border of the picture although their box is
            // not marked as clipped: with a radius of 5, a centre at x = 3 counts.
            edgeHoles += (c.x() < r || c.y() < r || c.x() > w - r || c.y() > h - r) ? 1 : 0;
            if (picture.hasPreShot && box.look == HoleLook::DarkTorn) {
                const QString pre = QDir(report.roots.newImpact)
                                        .filePath("pre_shot/" + withoutExtension(picture.relativePath) + "_pre.png");
                // A pre-shot picture that cannot be loaded has no pixels, so its ring gives -1.
                // The hole then counts as compared but not as new, which lowers the share checked
                // at the end.
                const QImage before(pre);
                ++newHolesCompared;
                newHolesAbsentBefore += ringQuantile(before, c, 0, 0.3 * box.holeDiameter, 0.5) -
                                                    ringQuantile(image, c, 0, 0.3 * box.holeDiameter, 0.5) >
                                                20
                                            ? 1
                                            : 0;
            }
        }
    }
    // These minimum counts keep the test from passing merely because the conditions above skipped
    // nearly everything.
    EXPECT_GT(checkedHoles, 100);
    EXPECT_GT(edgeHoles, 0);
    // Overlapping shots may land on an older hole; nearly every new hole is new in the picture.
    EXPECT_GT(newHolesCompared, 20);
    // The division is in whole numbers: for 21 compared holes, 168 / 10 requires 16 new ones.
    EXPECT_GE(newHolesAbsentBefore, newHolesCompared * 8 / 10);
}

TEST(DemoDatasetFaults, ScanCountsExactlyTheReportedFaults)
{
    DemoOptions options = quickDefaults();
    options.days = 2;
    options.perDay = 4;
    options.faults = true;
    const auto generated = generate(options);
    const DemoReport& report = generated->report;
    EXPECT_EQ(report.newImpact.malformed, 2);
    EXPECT_EQ(report.allHoles.malformed, 1);
    expectScanMatches(report.roots.newImpact, report.newImpact);
    expectScanMatches(report.roots.allHoles, report.allHoles);

    for (const auto& [root, counts] :
         {std::pair{report.roots.newImpact, report.newImpact}, std::pair{report.roots.allHoles, report.allHoles}}) {
        // The files are counted directly in the folder, independently of the scan, so the report
        // is held against a second source.
        qint64 hidden = 0, unreadable = 0;
        QDirIterator it(root + "/images/train", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            // Hidden files are sorted out first, because they need not be pictures and would
            // otherwise be counted as unreadable too.
            if (it.fileName().startsWith(u'.'))
                ++hidden;
            else if (QImageReader(it.filePath()).read().isNull())
                ++unreadable;
        }
        EXPECT_EQ(hidden, counts.hiddenFiles);
        EXPECT_GT(hidden, 0);
        EXPECT_EQ(unreadable, counts.unreadablePictures);
    }
    // The loop only requires folder and report to agree, which they would also do at zero; this
    // fixes the number itself.
    EXPECT_EQ(report.newImpact.unreadablePictures, 1);
}

TEST(DemoDatasetOptions, RejectsWhatItCannotMake)
{
    struct Case {
        const char* name;
        void (*change)(DemoOptions&);
    };
    // Each case spoils one setting of otherwise default options, so the refusal can be traced to
    // it. The lambdas capture nothing, which lets them convert to the plain function pointer in
    // Case.
    const Case cases[] = {
        {"no days", [](DemoOptions& o) { o.days = 0; }},
        {"no samples", [](DemoOptions& o) { o.perDay = 0; }},
        {"unknown model", [](DemoOptions& o) { o.targetModels = {QStringLiteral("Moose")}; }},
        {"size range reversed", [](DemoOptions& o) { o.minSize = QSize(2000, 1500), o.maxSize = QSize(800, 600); }},
        {"negative share above one", [](DemoOptions& o) { o.negativeShare = 1.5; }},
    };
    for (const Case& c : cases) {
        // A fresh home for each case means that a folder found below was created by that case.
        // Options must be rejected before any folder is made.
        QTemporaryDir home;
        DemoOptions options;
        c.change(options);
        QString error;
        EXPECT_FALSE(generateDemoDatasets(options, demoDatasetRoots(home.path()), &error).has_value()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_FALSE(QFile::exists(demoDatasetRoots(home.path()).newImpact)) << c.name;
    }
}

} // namespace
