/*
 * Builds small picture datasets on disk, runs the whole preparation on them and checks what lands
 * in the working folder, the report and the error messages. The preparation tests share a fixture
 * that gives each of them a fresh dataset, working folder and options; a test adds its samples
 * first, then prepares, then reads annotations.json and the folder listings back. The shooting day
 * in a sample's name steers the split, so these tests spread their samples over two days. The last
 * two tests need no dataset: they hand made-up label files and encoded pictures straight to the
 * functions that read them.
 */
#include "dataset/DetectorDataset.h"
#include "dataset/LabelText.h"
#include "dataset/PreparationStop.h"
#include "platform/TrainerError.h"
#include "support/DatasetFixture.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>

#include <unistd.h>

namespace scorvane {
namespace {

using testing::DatasetFixture;

// Samples named after their shooting day, so the split can keep a whole day for validation.
void addDay(DatasetFixture& dataset, const QString& model, const QString& day, int positives, int negatives,
            const QString& label = DatasetFixture::validLabel())
{
    // Positives come first and the rest get an empty label, which makes them background: with 6
    // and 2, samples 0 to 5 carry the label and 6 and 7 do not.
    for (int i = 0; i < positives + negatives; ++i) {
        // The index fills the last four digits of a time of day, so sample 7 of Fox on 20250314
        // becomes Fox/shot_20250314_100007.png. Samples added by hand at 120000 or 130000
        // therefore never clash with these.
        const QString name = QStringLiteral("%1/shot_%2_10%3.png").arg(model, day).arg(i, 4, 10, QLatin1Char('0'));
        dataset.addSample(name, i < positives ? label : QString(), {QSize(200, 100)});
    }
}

// Reads the list of labelled pictures back from one split folder. A file that is absent or holds
// no JSON array gives an empty array, so callers have to check the size as well.
QJsonArray annotations(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("annotations.json")));
    // ASSERT_TRUE would not compile here, because it returns without a value; the test is marked
    // as failed and carries on with an empty array.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folder.toStdString();
    return QJsonDocument::fromJson(file.readAll()).array();
}

// Turns the outcome of a preparation into text that can be compared: the message of the
// TrainerError, or an empty string when the preparation succeeds. Exceptions of other types pass
// through to the test.
QString preparationError(const DatasetPreparationOptions& options, const QString& workingFolder)
{
    try {
        (void)prepareDetectorDataset(options, std::nullopt, workingFolder);
    } catch (const TrainerError& error) {
        return error.message();
    }
    return QString();
}

// gtest builds a new object for each test, so samples and output never carry over from one test to
// the next.
class DetectorDatasetTest : public ::testing::Test {
protected:
    DatasetFixture dataset;
    QTemporaryDir working;
    DatasetPreparationOptions options;

    void SetUp() override
    {
        options.newImpactRoot = dataset.root();
        options.tightenNormalBoxes = true;
        // The limit is in pixels of the picture. On the 200 x 100 samples used here a box is
        // oversized once its relative width exceeds 0.1 or its relative height exceeds 0.2.
        options.tightenedBoxPixels = 20;
    }
};

TEST_F(DetectorDatasetTest, AStopRequestEndsThePreparationAtTheNextSample)
{
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250314"), 12, 0);
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250315"), 8, 0);
    // Asked from the copying threads (at most four), once per sample; after the first yes
    // each thread asks at most once more.
    std::atomic<int> asked{0};
    // Calls one to three answer no and the fourth is the first yes. The counter is atomic because
    // several copying threads call this at once.
    const PreparationStopRequest stop = [&] { return ++asked > 3; };
    EXPECT_THROW((void)prepareDetectorDataset(options, std::nullopt, working.path(), stop), PreparationStopped);
    EXPECT_GE(asked.load(), 4);
    // The fourth call says yes to one thread, and the other three may each ask once more: 4 + 3 =
    // 7.
    EXPECT_LE(asked.load(), 7);
    const QDir train(QDir(working.path()).filePath(QStringLiteral("Dataset/train")));
    // Only the three samples that were answered with no can have been copied. The annotations are
    // not written after a stop, so a partial folder cannot pass for a finished split.
    EXPECT_LE(train.entryList(QDir::Files).size(), 3);
    EXPECT_FALSE(train.exists(QStringLiteral("annotations.json")));
}

TEST_F(DetectorDatasetTest, CopiesPositivesWithTheirBoxesAndReportsEachSplit)
{
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250314"), 6, 2);
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250315"), 3, 1);
    // Only four fields: a positive picture without a usable box.
    dataset.addSample(QStringLiteral("Fox/shot_20250314_120000.png"), QStringLiteral("0 0.5 0.5 0.1\n"),
                      {QSize(200, 100)});
    // A big box on a Normal target of the new-impact dataset is tightened to 20 px.
    dataset.addSample(QStringLiteral("Fox/shot_20250314_130000.png"), DatasetFixture::boxLine(0.5, 0.5, 0.5, 0.5),
                      {QSize(200, 100)});

    // The dataset now holds 8 + 4 + 2 = 14 samples: 6 + 3 + 2 = 11 positives, one of them
    // malformed, and 2 + 1 = 3 negatives.
    const PreparedDataset prepared = prepareDetectorDataset(options, std::nullopt, working.path());
    EXPECT_EQ(prepared.train, QDir(working.path()).filePath(QStringLiteral("Dataset/train")));
    EXPECT_EQ(prepared.validation, QDir(working.path()).filePath(QStringLiteral("Dataset/validation")));

    const QJsonArray train = annotations(prepared.train);
    const QJsonArray validation = annotations(prepared.validation);
    // Negatives and the malformed positive get no entry, which leaves 11 - 1 = 10. Only the sum is
    // checked, so the test does not depend on how the samples are divided.
    EXPECT_EQ(train.size() + validation.size(), 10); // 9 valid positives + the tightened one
    // Taking the first element of an empty array is not allowed, so an empty split yields an empty
    // object and ordinary failures below.
    const QJsonObject first = train.isEmpty() ? QJsonObject() : train.first().toObject();
    // Copies are flattened into one folder; the source, the model and the file name are joined
    // with double underscores.
    EXPECT_TRUE(first.value(QStringLiteral("image")).toString().startsWith(QStringLiteral("impact__Fox__shot_")));
    const QJsonObject box = first.value(QStringLiteral("annotations")).toArray().first().toObject();
    EXPECT_EQ(box.value(QStringLiteral("label")).toString(), QStringLiteral("bullet_hole"));
    EXPECT_TRUE(box.value(QStringLiteral("coordinates")).toObject().contains(QStringLiteral("width")));
    // The pictures are copied on several threads, but listed in the order of the split.
    QStringList images;
    for (const QJsonValue& entry : train)
        images.append(entry.toObject().value(QStringLiteral("image")).toString());
    // The names differ only in day and time here, so the split's order is also alphabetical and
    // sorting must change nothing.
    QStringList sorted = images;
    sorted.sort();
    EXPECT_EQ(images, sorted);
    for (const QString& image : images)
        EXPECT_TRUE(QFile::exists(QDir(prepared.train).filePath(image)));
    // Listing the folder also shows that no unlabelled picture was copied: each file is either
    // named in the annotations or is the annotations file itself.
    EXPECT_EQ(QDir(prepared.train).entryList(QDir::Files).size(), images.size() + 1); // and annotations.json

    // Fatal on failure, because the lines below index into the report.
    ASSERT_GE(prepared.report.size(), 5);
    EXPECT_EQ(prepared.report.first(), QStringLiteral("New-impact samples: 14 (newest hole labelled only)."));
    EXPECT_TRUE(prepared.report.at(2).startsWith(QStringLiteral("Train: ")));
    EXPECT_TRUE(prepared.report.at(3).startsWith(QStringLiteral("Validation: ")));
    // The big box measures 0.5 x 200 = 100 by 0.5 x 100 = 50 px. It is the only one over 20 px, so
    // the ordinary labels must not add to this count.
    EXPECT_EQ(prepared.report.last(), QStringLiteral("Tightened 1 oversized Normal-target new-impact boxes to 20 px."));

    EXPECT_EQ(prepared.info.images, 14);
    // The malformed sample still counts as a positive here, although it yields no annotation.
    EXPECT_EQ(prepared.info.positives, 11);
    EXPECT_EQ(prepared.info.negatives, 3);
    EXPECT_EQ(prepared.info.malformed, 1);
    EXPECT_EQ(prepared.info.datasets, QStringList{QStringLiteral("Fox")});
}

TEST_F(DetectorDatasetTest, RefusesDatasetsItCannotUse)
{
    struct Case {
        const char* name;
        int positivesDayOne;
        int negativesDayOne;
        int positivesDayTwo;
        int negativesDayTwo;
        QString labelDayTwo;
        QString error;
    };
    const QString notEnough = QStringLiteral("The selected target model does not yet have enough examples. Collect at "
                                             "least 10 images including at least 5 positive bullet-hole samples.");
    // The first case has 9 positives but only 9 images. The second has 2 + 4 + 2 + 2 = 10 images
    // but only 4 positives. The third passes both minimums with 11 images and 10 positives, and is
    // refused only once the split is known.
    const Case cases[] = {
        {"nineSamples", 5, 0, 4, 0, DatasetFixture::validLabel(), notEnough},
        {"fourPositives", 2, 4, 2, 2, DatasetFixture::validLabel(), notEnough},
        // The validation day's positives have no usable box, so only its background is left.
        {"validationWithoutUsableBoxes", 8, 0, 2, 1, QStringLiteral("0 0.5 0.5 0.1\n"),
         QStringLiteral("The validation split has no labelled holes. Collect more positive samples, ideally on "
                        "another shooting day.")},
    };
    for (const Case& c : cases) {
        // Each case needs its own dataset; samples added to a shared one would pile up and lift
        // later cases over the minimums.
        DatasetFixture data;
        addDay(data, QStringLiteral("Fox"), QStringLiteral("20250314"), c.positivesDayOne, c.negativesDayOne);
        addDay(data, QStringLiteral("Fox"), QStringLiteral("20250315"), c.positivesDayTwo, c.negativesDayTwo,
               c.labelDayTwo);
        // A copy keeps the fixture's other settings, and only the dataset folder changes.
        DatasetPreparationOptions these = options;
        these.newImpactRoot = data.root();
        EXPECT_EQ(preparationError(these, working.path()), c.error) << c.name;
    }
}

TEST_F(DetectorDatasetTest, SameNamesInTwoModelsAreKeptApartButCollideWithinOne)
{
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250314"), 6, 0);
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250315"), 3, 0);
    dataset.addSample(QStringLiteral("Fox/a.png"), DatasetFixture::validLabel(), {QSize(200, 100)});
    dataset.addSample(QStringLiteral("Deer/a.png"), DatasetFixture::validLabel(), {QSize(200, 100)});
    options.tightenNormalBoxes = false;
    const PreparedDataset prepared = prepareDetectorDataset(options, std::nullopt, working.path());
    // Both folders are joined because the test does not care which split the two a.png pictures
    // fall into.
    QStringList copied = QDir(prepared.train).entryList(QDir::Files) + QDir(prepared.validation).entryList(QDir::Files);
    EXPECT_TRUE(copied.contains(QStringLiteral("impact__Fox__a.png")));
    EXPECT_TRUE(copied.contains(QStringLiteral("impact__Deer__a.png")));
    // With tightening switched off the report has no line about it at all, not even one with a
    // count of zero.
    EXPECT_FALSE(prepared.report.last().startsWith(QStringLiteral("Tightened")));

    // Two folders of one model holding the same file names: the second copy ends the preparation,
    // and the collision named is the first in the split's order, whichever thread met one first.
    for (const char* name : {"b", "c", "d", "e", "f", "g"}) {
        dataset.addSample(QStringLiteral("Fox/x/%1.png").arg(QLatin1String(name)), DatasetFixture::validLabel(),
                          {QSize(200, 100)});
        dataset.addSample(QStringLiteral("Fox/y/%1.png").arg(QLatin1String(name)), DatasetFixture::validLabel(),
                          {QSize(200, 100)});
    }
    // The subfolders x and y do not appear in the copied name, so Fox/x/b.png and Fox/y/b.png both
    // become impact__Fox__b.png. The other five pairs collide too, but b comes first in the
    // split's order, so the message stays the same from run to run.
    EXPECT_EQ(
        preparationError(options, working.path()),
        QStringLiteral("“impact__Fox__b.png” could not be copied because an item with the same name already exists."));
}

TEST_F(DetectorDatasetTest, PreviousOutputIsReplacedWhole)
{
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250314"), 6, 0);
    addDay(dataset, QStringLiteral("Fox"), QStringLiteral("20250315"), 4, 0);
    const PreparedDataset first = prepareDetectorDataset(options, std::nullopt, working.path());
    // A stray file in the previous output, and the half-removed output of a run that ended early.
    QFile stray(QDir(first.train).filePath(QStringLiteral("stray.png")));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    const QDir workingFolder(working.path());
    // The name imitates a previous output that was renamed for removal; the nested folder makes
    // sure the clean-up works recursively.
    ASSERT_TRUE(workingFolder.mkpath(QStringLiteral(".Dataset.removing-1-0/train/deep")));

    const PreparedDataset second = prepareDetectorDataset(options, std::nullopt, working.path());
    // Both runs write to the same folder, so the stray file's old path is still the right one to
    // check.
    EXPECT_FALSE(QFile::exists(stray.fileName()));
    // The old output may still be being deleted when the preparation returns. Listing the working
    // folder without this wait would depend on timing.
    waitForPreviousOutputRemoval();
    // The leftover's name starts with a dot, so without the Hidden filter it would be missed.
    EXPECT_EQ(workingFolder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Dataset")});
    EXPECT_EQ(annotations(second.train).size() + annotations(second.validation).size(), 10);
    EXPECT_EQ(QDir(second.train).entryList(QDir::Files).size(), annotations(second.train).size() + 1);
}

TEST(DetectorLabelFileTest, ReadsOnlyWhatTheLabelRulesAccept)
{
    QTemporaryDir folder;
    const QByteArray line = "0 0.5 0.5 0.1 0.2\n";
    // Writes one file and returns its path. The QFile is closed when the lambda ends, so the bytes
    // are on disk before the path is used.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // Over the size cap: a valid first line, then a hole up to one byte past the cap.
    const QString huge = write(QStringLiteral("huge.txt"), line);
    // Truncating to a larger size extends the file without writing its content. The valid first
    // line matters: a reader that merely stopped at the cap would still return one box.
    ASSERT_EQ(::truncate(QFile::encodeName(huge).constData(), maximumLabelFileBytes + 1), 0);
    struct Case {
        const char* name;
        QString path;
        qsizetype boxes;
    };
    // One invalid byte on the second line costs the valid first line too, since the file is
    // decoded as a whole. A folder or a missing file gives no boxes instead of an exception.
    const Case cases[] = {
        {"valid", write(QStringLiteral("valid.txt"), line + line), 2},
        {"byte order mark", write(QStringLiteral("bom.txt"), "\xEF\xBB\xBF" + line), 1},
        {"not UTF-8", write(QStringLiteral("latin1.txt"), line + "0 0.5 0.5 0.1 0.2 \xE9\n"), 0},
        {"over the cap", huge, 0},
        {"folder", folder.path(), 0},
        {"missing", folder.filePath(QStringLiteral("missing.txt")), 0},
    };
    for (const Case& c : cases) {
        const ConvertedBoxes converted = convertLabelFile(c.path, std::nullopt, QSizeF(200, 100));
        EXPECT_EQ(converted.boxes.size(), c.boxes) << c.name;
        if (c.boxes > 0) {
            // The centre is 0.5 x 200 = 100 and 0.5 x 100 = 50, and the size is 0.1 x 200 = 20 by
            // 0.2 x 100 = 20.
            EXPECT_EQ(converted.boxes.first(), (PixelBox{100, 50, 20, 20})) << c.name;
        }
    }
}

TEST(ImagePixelSizeTest, StoredSizeAsTheImageReaderGivesIt)
{
    QTemporaryDir folder;
    // Encodes a plain grey picture in memory. Widths and heights differ in each case, so a swapped
    // pair would show.
    const auto encoded = [](QSize size, const char* format) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::gray);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(QImageWriter(&buffer, format).write(image));
        return bytes;
    };
    const QByteArray png = encoded(QSize(37, 21), "png");
    const QByteArray jpeg = encoded(QSize(41, 19), "jpg");
    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        std::optional<QSizeF> size;
    };
    // The content decides, not the file name. Twenty bytes of a PNG hold the 8-byte signature, the
    // chunk's length and type and the width, but stop before the height, so no size may be
    // reported.
    const Case cases[] = {
        {"PNG", QStringLiteral("a.png"), png, QSizeF(37, 21)},
        {"JPEG", QStringLiteral("b.jpg"), jpeg, QSizeF(41, 19)},
        {"JPEG under a PNG name", QStringLiteral("c.png"), jpeg, QSizeF(41, 19)},
        {"other format", QStringLiteral("d.png"), encoded(QSize(5, 7), "bmp"), QSizeF(5, 7)},
        {"PNG cut inside its header", QStringLiteral("e.png"), png.left(20), std::nullopt},
        {"JPEG cut before its frame header", QStringLiteral("f.jpg"), jpeg.left(30), std::nullopt},
        {"not a picture", QStringLiteral("g.jpg"), QByteArray("hello"), std::nullopt},
    };
    for (const Case& c : cases) {
        const QString path = folder.filePath(c.file);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // The file object is still alive while the picture is read back, so it has to be closed to
        // flush its bytes first.
        file.close();
        EXPECT_EQ(imagePixelSize(path), c.size) << c.name;
        QImageReader reader(path);
        reader.setAutoTransform(false);
        const QSize fromReader = reader.size();
        // The same expectation is applied to Qt's reader, which keeps the table honest: an invalid
        // size from it corresponds to no value.
        EXPECT_EQ(fromReader.isValid() ? std::optional<QSizeF>(fromReader) : std::nullopt, c.size) << c.name;
    }
    EXPECT_FALSE(imagePixelSize(folder.filePath(QStringLiteral("missing.png"))));
}

} // namespace
} // namespace scorvane
