/*
 * Builds small datasets on disk and checks how scanDatasetRoot counts their pictures and how that
 * agrees with loadSamples, the reader of the same folders. A table of cases covers labels,
 * pre-shot pictures, model names and file names; each case fills a fixture, scans it and compares
 * the result as a Counts value. Separate tests cover absent folders, symbolic links, permissions
 * and the promise that neither function writes into the dataset. The last test sets out where the
 * two differ: the scan judges the quality of a label, while the reader only asks whether there is
 * one and whether it has text.
 */
#include "dataset/DatasetScan.h"

#include "dataset/LabeledImage.h"
#include "support/DatasetFixture.h"
#include "support/QtPrinting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

namespace scorvane {
namespace {

using testing::DatasetFixture;

// One valid label line without a line end, so each case can add the ending or the second line it
// needs.
const QString box = DatasetFixture::boxLine(0.5, 0.5, 0.1, 0.1);

// The expected side of a comparison. The table fills it by position, so the order of the fields
// matters: {12, 7, 5, 0, 0, 0, {"Fox"}} means 12 pictures, 7 positive, 5 negative, none malformed,
// no pre-shots and one model. A field added in the middle would shift the numbers of the whole
// table.
struct Counts {
    qint64 total = 0;
    qint64 positive = 0;
    qint64 negative = 0;
    qint64 malformed = 0;
    qint64 preShot = 0;
    qint64 preShotPositive = 0;
    QStringList models;

    friend bool operator==(const Counts&, const Counts&) = default;
    // Lets GoogleTest print both sides by name when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Counts& c)
    {
        return out << "total " << c.total << ", positive " << c.positive << ", negative " << c.negative
                   << ", malformed " << c.malformed << ", preShot " << c.preShot << ", preShotPositive "
                   << c.preShotPositive << ", models [" << c.models.join(u',').toStdString() << "]";
    }
};

// Brings a scan result into the form of the table. The models are sorted so that the order in
// which the scan yields them does not matter, which means that expected lists must be written in
// sorted order, as in Deer, Fox, Owl.
Counts countsOf(const DatasetRootCounts& counts)
{
    QStringList models(counts.targetModels.begin(), counts.targetModels.end());
    models.sort();
    return {counts.total,   counts.positive,        counts.negative, counts.malformed,
            counts.preShot, counts.preShotPositive, models};
}

// The 12-picture example: 12 pictures, 7 valid positives and 5 empty labels.
void addTwelvePictures(DatasetFixture& dataset)
{
    for (int i = 0; i < 7; ++i)
        dataset.addSample(QStringLiteral("Fox/positive_%1.png").arg(i), box + u'\n');
    // The empty text still makes a label file. That is what separates a negative picture from one
    // without a label, which counts as malformed.
    for (int i = 0; i < 5; ++i)
        dataset.addSample(QStringLiteral("Fox/empty_%1.png").arg(i), QString());
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct ScanCase {
    const char* name;
    std::function<void(DatasetFixture&)> build;
    Counts expected;
};

class ScanDatasetRootTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanDatasetRootTest, CountsPicturesByLabelQuality)
{
    DatasetFixture dataset;
    // Gives each case images/train and labels/train, without which the scan returns no value at
    // all. With them, an empty dataset gives zeros.
    dataset.createLayout();
    GetParam().build(dataset);
    const auto counts = scanDatasetRoot(dataset.root());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(countsOf(*counts), GetParam().expected);
    // Every picture falls into exactly one of the three groups, whatever the case built.
    EXPECT_EQ(counts->total, counts->positive + counts->negative + counts->malformed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScanDatasetRootTest,
    ::testing::Values(
        ScanCase{"emptyDataset", [](DatasetFixture&) {}, {0, 0, 0, 0, 0, 0, {}}},
        ScanCase{"twelvePictures", addTwelvePictures, {12, 7, 5, 0, 0, 0, {"Fox"}}},
        ScanCase{"oneWidthOfOnePointFive",
                 [](DatasetFixture& d) {
                     // The second call replaces the label of one of the seven positives by a box
                     // of width 1.5, which is out of range. The picture moves from positive to
                     // malformed, 7 to 6 and 0 to 1, and the total stays 12.
                     addTwelvePictures(d);
                     d.addLabel(QStringLiteral("Fox/positive_3.png"), QStringLiteral("0 0.5 0.5 1.5 0.1\n"));
                 },
                 {12, 6, 5, 1, 0, 0, {"Fox"}}},
        ScanCase{"pictureWithoutLabel",
                 [](DatasetFixture& d) {
                     // The thirteenth picture has no label file and is counted as malformed, not
                     // as negative.
                     addTwelvePictures(d);
                     d.addPicture(QStringLiteral("Fox/unlabelled.png"));
                 },
                 {13, 7, 5, 1, 0, 0, {"Fox"}}},
        ScanCase{"oneInvalidLineAmongValidOnes",
                 [](DatasetFixture& d) {
                     // The second line has four fields instead of five. One bad line spoils the
                     // whole label, even though the first line is valid.
                     d.addSample(QStringLiteral("Fox/a.png"), box + QStringLiteral("\n0 0.5 0.5 0.1\n"));
                 },
                 {1, 0, 0, 1, 0, 0, {"Fox"}}},
        ScanCase{"blankLinesOnlyIsNegative",
                 [](DatasetFixture& d) { d.addSample(QStringLiteral("Fox/a.png"), QStringLiteral(" \t\r\n\n  \n")); },
                 {1, 0, 1, 0, 0, 0, {"Fox"}}},
        ScanCase{"noBreakSpaceLineIsMalformed",
                 [](DatasetFixture& d) { d.addSample(QStringLiteral("Fox/a.png"), QString(QChar(0xA0))); },
                 {1, 0, 0, 1, 0, 0, {"Fox"}}},
        ScanCase{"validLinesAfterBlankLinesArePositive",
                 [](DatasetFixture& d) {
                     // Mixes blank lines, Windows line ends and a last line without an ending;
                     // none of them may spoil the two valid boxes.
                     d.addSample(QStringLiteral("Fox/a.png"),
                                 QStringLiteral("\r\n  \r\n") + box + QStringLiteral("\r\n") + box);
                 },
                 {1, 1, 0, 0, 0, 0, {"Fox"}}},
        ScanCase{"nonAsciiWhiteSpaceBetweenFields",
                 [](DatasetFixture& d) {
                     // U+3000 parts the first two fields and U+2028 follows the last. Both count
                     // as white space here, so the line still has its five fields.
                     d.addSample(QStringLiteral("Fox/a.png"), QStringLiteral("0") + QChar(0x3000) +
                                                                  QStringLiteral("0.5 0.5 0.1 0.1") + QChar(0x2028));
                 },
                 {1, 1, 0, 0, 0, 0, {"Fox"}}},
        ScanCase{"labelNotUtf8IsMalformed",
                 [](DatasetFixture& d) {
                     d.addPicture(QStringLiteral("Fox/a.png"));
                     // In UTF-8 the byte E9 must be followed by two continuation bytes. Here a
                     // line end follows, so the text cannot be decoded, although the five fields
                     // before it are valid.
                     d.addLabelBytes(QStringLiteral("Fox/a.png"), "0 0.5 0.5 0.1 0.1 \xe9\n");
                 },
                 {1, 0, 0, 1, 0, 0, {"Fox"}}},
        ScanCase{"labelIsAFolder",
                 [](DatasetFixture& d) {
                     d.addPicture(QStringLiteral("Fox/a.png"));
                     // A folder stands where the label file should be, so there is no text to read
                     // and the picture is malformed.
                     d.addFolder(QStringLiteral("labels/train/Fox/a.txt"));
                 },
                 {1, 0, 0, 1, 0, 0, {"Fox"}}},
        ScanCase{"preShotCounts",
                 [](DatasetFixture& d) {
                     // Pre-shots count only for pictures with a valid label. Of the five made
                     // here, those of p1, p2 and n1 count, which gives 3, and two of these are
                     // positive. The ones of bad.png and missing.png are left out because both
                     // pictures are malformed.
                     d.addSample(QStringLiteral("Fox/p1.png"), box, {.preShot = true});
                     d.addSample(QStringLiteral("Fox/p2.png"), box, {.preShot = true});
                     d.addSample(QStringLiteral("Fox/p3.png"), box);
                     d.addSample(QStringLiteral("Fox/n1.png"), QString(), {.preShot = true});
                     d.addSample(QStringLiteral("Fox/bad.png"), QStringLiteral("x"), {.preShot = true});
                     d.addPicture(QStringLiteral("Fox/missing.png"));
                     d.addPreShot(QStringLiteral("Fox/missing.png"));
                 },
                 {6, 3, 1, 2, 3, 2, {"Fox"}}},
        ScanCase{"preShotOfAJpegIsAPng",
                 [](DatasetFixture& d) {
                     // The pre-shot name is the picture's stem with _pre.png, whatever the
                     // picture's own extension. So x.jpg finds its pre-shot, while y_pre.jpg is
                     // not accepted for y.jpg.
                     d.addSample(QStringLiteral("Fox/sub/x.jpg"), box);
                     d.addFile(QStringLiteral("pre_shot/Fox/sub/x_pre.png"), "p");
                     d.addSample(QStringLiteral("Fox/y.jpg"), box);
                     d.addFile(QStringLiteral("pre_shot/Fox/y_pre.jpg"), "wrong extension");
                 },
                 {2, 2, 0, 0, 1, 1, {"Fox"}}},
        ScanCase{"preShotsAtSeveralLevels",
                 [](DatasetFixture& d) {
                     // Pre-shots must be found at the same relative path at each depth, also for a
                     // picture at the top. The seventh picture, f.png, has none, though its folder
                     // holds those of its neighbours, so 6 of 7 count.
                     for (const char* path : {"Fox/a.png", "Fox/sub/b.png", "Fox/c.png", "Fox/sub/deeper/d.png",
                                              "Fox/sub/e.png", "top.png"})
                         d.addSample(QString::fromUtf8(path), box, {.preShot = true});
                     d.addSample(QStringLiteral("Fox/sub/f.png"), box);
                 },
                 {7, 7, 0, 0, 6, 6, {"Fox"}}},
        ScanCase{"picturesDirectlyInImagesTrainAddNoModel",
                 [](DatasetFixture& d) {
                     // x.png lies in no model folder. It is counted in the totals but adds no
                     // name.
                     d.addSample(QStringLiteral("x.png"), box);
                     d.addSample(QStringLiteral("Deer/y.png"), QString());
                 },
                 {2, 1, 1, 0, 0, 0, {"Deer"}}},
        ScanCase{"modelIsTheFirstFolderLevel",
                 [](DatasetFixture& d) {
                     // Only the first folder below images/train names the model, so a, b and c do
                     // not appear. A folder without pictures, such as Empty, adds no model either.
                     d.addSample(QStringLiteral("Fox/a/b/c/x.png"), box);
                     d.addSample(QStringLiteral("Deer/x.png"), box);
                     d.addPicture(QStringLiteral("Owl/x.png")); // no label: still a target model
                     d.addFolder(QStringLiteral("images/train/Empty"));
                 },
                 {3, 2, 0, 1, 0, 0, {"Deer", "Fox", "Owl"}}},
        ScanCase{"extensionsInAnyCase",
                 [](DatasetFixture& d) {
                     // Three of the seven names end in an accepted extension in some mix of case.
                     // The last one shows that only the final extension counts, not a .png inside
                     // the name.
                     d.addSample(QStringLiteral("Fox/a.PNG"), box);
                     d.addSample(QStringLiteral("Fox/b.Jpg"), box);
                     d.addSample(QStringLiteral("Fox/c.JPEG"), box);
                     d.addSample(QStringLiteral("Fox/d.heic"), box);
                     d.addSample(QStringLiteral("Fox/e.tif"), box);
                     d.addSample(QStringLiteral("Fox/f"), box);
                     d.addSample(QStringLiteral("Fox/g.png.txt"), box);
                 },
                 {3, 3, 0, 0, 0, 0, {"Fox"}}},
        ScanCase{"hiddenFilesAndFoldersAreSkipped",
                 [](DatasetFixture& d) {
                     // A leading dot hides a file, a folder inside a model and a whole model
                     // folder alike, so .Hidden is not listed as a model.
                     d.addSample(QStringLiteral("Fox/a.png"), box);
                     d.addSample(QStringLiteral("Fox/.hidden.png"), box);
                     d.addSample(QStringLiteral("Fox/.cache/b.png"), box);
                     d.addSample(QStringLiteral(".Hidden/c.png"), box);
                 },
                 {1, 1, 0, 0, 0, 0, {"Fox"}}},
        ScanCase{"otherFilesAreIgnored",
                 [](DatasetFixture& d) {
                     d.addSample(QStringLiteral("Fox/a.png"), box);
                     // None of these three changes a count: a text file among the pictures, a
                     // label without a picture, and a metadata line that is not JSON.
                     d.addFile(QStringLiteral("images/train/Fox/notes.txt"), "n");
                     d.addFile(QStringLiteral("labels/train/Fox/orphan.txt"), "x");
                     d.addMetadataLine("not json");
                 },
                 {1, 1, 0, 0, 0, 0, {"Fox"}}},
        ScanCase{"folderWithAPictureNameCountsAsAPicture",
                 [](DatasetFixture& d) {
                     // The folder is counted by its name and, having no label, is malformed. It is
                     // still entered, so inner.png adds the one positive and the total is 2.
                     d.addFolder(QStringLiteral("images/train/Fox/odd.png"));
                     d.addSample(QStringLiteral("Fox/odd.png/inner.png"), box);
                 },
                 {2, 1, 0, 1, 0, 0, {"Fox"}}}),
    [](const auto& test) { return std::string(test.param.name); });

// An absent dataset must be told apart from an empty one: the scan gives no value here, where the
// empty layout gives zero counts.
TEST(ScanDatasetRootAbsentTest, NeedsImagesTrainAndLabelsTrain)
{
    {
        DatasetFixture dataset;
        EXPECT_FALSE(scanDatasetRoot(dataset.root()).has_value()) << "empty root";
    }
    {
        DatasetFixture dataset;
        dataset.addPicture(QStringLiteral("Fox/a.png"));
        EXPECT_FALSE(scanDatasetRoot(dataset.root()).has_value()) << "no labels/train";
    }
    {
        DatasetFixture dataset;
        dataset.addFolder(QStringLiteral("labels/train"));
        EXPECT_FALSE(scanDatasetRoot(dataset.root()).has_value()) << "no images/train";
    }
    {
        DatasetFixture dataset;
        // The path exists, but as a file. Testing only that it exists would not be enough.
        dataset.addFile(QStringLiteral("images/train"), "a file");
        dataset.addFolder(QStringLiteral("labels/train"));
        EXPECT_FALSE(scanDatasetRoot(dataset.root()).has_value()) << "images/train cannot be listed";
    }
    EXPECT_FALSE(scanDatasetRoot(QStringLiteral("/nonexistent/scorvane/dataset")).has_value());
}

TEST(ScanDatasetRootPathsTest, AcceptsATrailingSlashAndASymlinkedRoot)
{
    DatasetFixture dataset;
    addTwelvePictures(dataset);
    const auto withSlash = scanDatasetRoot(dataset.root() + u'/');
    ASSERT_TRUE(withSlash.has_value());
    EXPECT_EQ(withSlash->total, 12);

    // The link is put in a second fixture, so that it does not become part of the dataset it
    // points to.
    DatasetFixture other;
    const QString link = other.path(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dataset.root(), link));
    const auto linked = scanDatasetRoot(link);
    ASSERT_TRUE(linked.has_value());
    EXPECT_EQ(countsOf(*linked), (Counts{12, 7, 5, 0, 0, 0, {"Fox"}}));
}

// Links to folders below the root are skipped, unlike a link that is the root itself. Following
// the loop would count the same pictures again, and following Owl would add a model.
TEST(ScanDatasetRootLinksTest, SymbolicLinksToFoldersAreNotFollowed)
{
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    // A loop back to images/train and a link to a folder elsewhere: neither is entered.
    ASSERT_TRUE(QFile::link(dataset.path(QStringLiteral("images/train")),
                            dataset.path(QStringLiteral("images/train/Fox/loop"))));
    DatasetFixture elsewhere;
    elsewhere.addPicture(QStringLiteral("Owl/b.png"));
    ASSERT_TRUE(QFile::link(elsewhere.path(QStringLiteral("images/train/Owl")),
                            dataset.path(QStringLiteral("images/train/Owl"))));
    // A link to a picture file is a picture.
    ASSERT_TRUE(QFile::link(dataset.picturePath(QStringLiteral("Fox/a.png")),
                            dataset.picturePath(QStringLiteral("Fox/linked.png"))));
    // The label is looked up under the link's own name, not that of the picture it leads to, so
    // the link needs a label of its own.
    dataset.addLabel(QStringLiteral("Fox/linked.png"), box);

    const auto counts = scanDatasetRoot(dataset.root());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(countsOf(*counts), (Counts{2, 2, 0, 0, 0, 0, {"Fox"}}));
    EXPECT_EQ(loadSamples(dataset.root(), QStringLiteral("impact")).size(), 2);
}

TEST(ScanDatasetRootLinksTest, PreShotLinkCountsWhenItLeadsSomewhere)
{
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    dataset.addSample(QStringLiteral("Fox/b.png"), box);
    const QString target = dataset.addFile(QStringLiteral("elsewhere/pre.png"), "p");
    dataset.addFolder(QStringLiteral("pre_shot/Fox"));
    ASSERT_TRUE(QFile::link(target, dataset.preShotPath(QStringLiteral("Fox/a.png"))));
    // This pre-shot leads to a folder, the one above to a file. Both count, so what matters is
    // that the target exists, not what kind it is.
    ASSERT_TRUE(
        QFile::link(dataset.path(QStringLiteral("elsewhere")), dataset.preShotPath(QStringLiteral("Fox/b.png"))));
    const auto counts = scanDatasetRoot(dataset.root());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->preShot, 2);
    const auto samples = loadSamples(dataset.root(), QStringLiteral("impact"));
    ASSERT_EQ(samples.size(), 2);
    EXPECT_TRUE(samples[0].preShot.has_value());
    EXPECT_TRUE(samples[1].preShot.has_value());
}

// The name is present in pre_shot but leads nowhere, so looking only for the directory entry would
// give 1 here instead of 0.
TEST(ScanDatasetRootLinksTest, DanglingPreShotLinkDoesNotCount)
{
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    dataset.addFolder(QStringLiteral("pre_shot/Fox"));
    ASSERT_TRUE(
        QFile::link(dataset.path(QStringLiteral("nowhere.png")), dataset.preShotPath(QStringLiteral("Fox/a.png"))));
    const auto counts = scanDatasetRoot(dataset.root());
    ASSERT_TRUE(counts.has_value());
    EXPECT_EQ(counts->preShot, 0);
}

TEST(ScanDatasetRootPermissionsTest, UnreadableFoldersAndLabelsAreSafe)
{
    // The super-user may read entries whatever their mode, so the locks below would have no
    // effect.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to the super-user";
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box);
    dataset.addSample(QStringLiteral("Deer/b.png"), box);
    dataset.addSample(QStringLiteral("Owl/c.png"), box);
    const QString locked = dataset.path(QStringLiteral("images/train/Deer"));
    const QString lockedLabel = dataset.labelPath(QStringLiteral("Owl/c.png"));
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
    ASSERT_TRUE(QFile::setPermissions(lockedLabel, QFileDevice::Permissions()));

    const auto counts = scanDatasetRoot(dataset.root());
    const auto samples = loadSamples(dataset.root(), QStringLiteral("impact"));
    // Restored before the first assertion on the results: a failing ASSERT returns at once and
    // would leave the entries locked.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile::setPermissions(lockedLabel, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    ASSERT_TRUE(counts.has_value());
    // The locked folder is skipped; the locked label makes its picture malformed.
    EXPECT_EQ(countsOf(*counts), (Counts{2, 1, 0, 1, 0, 0, {"Fox", "Owl"}}));
    // The reader leaves the locked label's picture out, while the scan above counts it as
    // malformed.
    ASSERT_EQ(samples.size(), 1);
    EXPECT_EQ(samples[0].model, u"Fox");
}

TEST(ScanDatasetRootPermissionsTest, SearchableButUnlistableFoldersStillAnswer)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not apply to the super-user";
    DatasetFixture dataset;
    dataset.addSample(QStringLiteral("Fox/a.png"), box, {.preShot = true});
    dataset.addSample(QStringLiteral("Fox/b.png"), QString(), {.preShot = true});
    dataset.addSample(QStringLiteral("Fox/c.png"), box);
    // Folders that can be passed through but not listed: names in them are still found.
    const QString labels = dataset.path(QStringLiteral("labels/train/Fox"));
    const QString preShots = dataset.path(QStringLiteral("pre_shot/Fox"));
    // Without the read right a folder cannot be listed, but the execute right still allows opening
    // a name in it. A scan that relied on listing these folders would find no labels or pre-shots.
    const auto searchOnly = QFileDevice::ExeOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(labels, searchOnly));
    ASSERT_TRUE(QFile::setPermissions(preShots, searchOnly));
    const auto counts = scanDatasetRoot(dataset.root());
    const auto samples = loadSamples(dataset.root(), QStringLiteral("impact"));
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QFile::setPermissions(labels, all);
    QFile::setPermissions(preShots, all);

    ASSERT_TRUE(counts.has_value());
    // The counts are those of readable folders: a and c are positive, b is negative, and of the
    // two pre-shots only that of a belongs to a positive.
    EXPECT_EQ(countsOf(*counts), (Counts{3, 2, 1, 0, 2, 1, {"Fox"}}));
    EXPECT_EQ(samples.size(), 3);
}

// Every file below the root with its size and modification time.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    // Hidden and system entries are included, so that a cache or lock file left behind would show
    // up as well.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        entries.append(QStringLiteral("%1 %2 %3")
                           .arg(info.filePath())
                           .arg(info.size())
                           .arg(info.lastModified().toMSecsSinceEpoch()));
    }
    // The iterator promises no order, so the list is sorted to make two snapshots comparable.
    entries.sort();
    return entries;
}

TEST(ScanDatasetRootReadOnlyTest, NeitherTheScanNorTheReaderWritesIntoTheDataset)
{
    DatasetFixture dataset;
    addTwelvePictures(dataset);
    dataset.addSample(QStringLiteral("Deer/x.png"), box, {.preShot = true});
    dataset.addMetadata(DatasetFixture::metadata(QStringLiteral("x"), QStringLiteral("2025-03-14T09:26:53Z")));
    // Taken after the last setup step, so that a difference can only come from the two calls that
    // follow.
    const QStringList before = snapshot(dataset.root());
    (void)scanDatasetRoot(dataset.root());
    (void)loadSamples(dataset.root(), QStringLiteral("impact"));
    EXPECT_EQ(snapshot(dataset.root()), before);
}

TEST(ScanDatasetRootConsistencyTest, ScanAndReaderSeeTheSamePictures)
{
    DatasetFixture dataset;
    addTwelvePictures(dataset);
    dataset.addPicture(QStringLiteral("Deer/nolabel.png"));
    // The centre lies at 2, out of range, so the scan calls this label malformed. It does have
    // text, which is enough for the reader to call it positive.
    dataset.addSample(QStringLiteral("Deer/bad.png"), QStringLiteral("0 2 2 0.1 0.1"));
    dataset.addSample(QStringLiteral("top.JPG"), QString());
    // Hidden, so neither side may see it: the scan's total is 15, made of the twelve and the three
    // pictures above, and the reader gives 14.
    dataset.addSample(QStringLiteral("Fox/.hidden.png"), box);

    const auto counts = scanDatasetRoot(dataset.root());
    const auto samples = loadSamples(dataset.root(), QStringLiteral("impact"));
    ASSERT_TRUE(counts.has_value());
    // Only the picture without a label file is left out by the reader.
    EXPECT_EQ(samples.size(), counts->total - 1);
    // With the seven valid positives and the malformed label, the reader arrives at 8 where the
    // scan has 7.
    qint64 positives = 0;
    for (const LabeledImage& sample : samples)
        positives += sample.positive ? 1 : 0;
    // The reader's positive is "some non-blank line", so the malformed one with a label counts.
    EXPECT_EQ(positives, counts->positive + 1);
}

} // namespace
} // namespace scorvane
