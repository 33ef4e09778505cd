// Datasets a user's disk may really hold: symbolic-link loops, names with spaces, quotes, line
// breaks and bytes that are not UTF-8, binary label files, pictures that are not pictures and
// folders the user cannot read. The scan and both preparations must finish with the counts the
// rules give; nothing may hang or crash.
#include "createml/ConfirmerDataset.h"
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "dataset/DatasetScan.h"
#include "dataset/DetectorDataset.h"
#include "dataset/LabeledImage.h"
#include "platform/TrainerError.h"
#include "run/CreateMLJobHandle.h"
#include "support/DatasetFixture.h"
#include "support/RecordingRunReporter.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace scorvane {
namespace {

using testing::DatasetFixture;

constexpr QSize pictureSize(64, 64);

// Writes raw bytes under a byte path, for names Qt's file names cannot express.
void writeRaw(const QByteArray& path, const QByteArray& bytes)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString();
    EXPECT_EQ(::write(fd, bytes.constData(), static_cast<size_t>(bytes.size())), bytes.size());
    ::close(fd);
}

// Ten good samples with pre-shot pictures on two shooting days, so both preparations can split.
void addGoodSamples(DatasetFixture& dataset)
{
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("Fox/shot_2025031%1_0900%2.png").arg(4 + i % 2).arg(i, 2, 10, QChar(u'0'));
        dataset.addSample(name, DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2), {.size = pictureSize, .preShot = true});
    }
}

TEST(HostileDataset, ScanAndBothPreparationsFinishWithTheRightCounts)
{
    DatasetFixture dataset;
    addGoodSamples(dataset);
    const QString box = DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2);
    // Links that lead back up the tree, a dangling link and a link to a folder named like a picture.
    ASSERT_EQ(::symlink(".", QFile::encodeName(dataset.picturePath(QStringLiteral("Fox/loop"))).constData()), 0);
    ASSERT_EQ(::symlink("../..", QFile::encodeName(dataset.picturePath(QStringLiteral("Fox/up"))).constData()), 0);
    ASSERT_EQ(::symlink("missing.png",
                        QFile::encodeName(dataset.picturePath(QStringLiteral("Fox/dangling.png"))).constData()),
              0);
    ASSERT_EQ(::symlink("..", QFile::encodeName(dataset.picturePath(QStringLiteral("Fox/folder.png"))).constData()), 0);
    // Spaces, quotes and a line break: a valid positive sample like any other.
    const QString oddName = QStringLiteral("Fox/odd name \"q\" 'x'\n_20250314_090200.png");
    dataset.addSample(oddName, box, {.size = pictureSize});
    // A name that is not UTF-8.
    const QByteArray rawStem = QFile::encodeName(dataset.root()) + "/%1/train/Fox/\xff\xfe_20250315_090300";
    writeRaw(QByteArray(rawStem).replace("%1", "images") + ".png", DatasetFixture::imageBytes(pictureSize, "PNG"));
    writeRaw(QByteArray(rawStem).replace("%1", "labels") + ".txt", box.toUtf8());
    // A binary label file: malformed.
    dataset.addPicture(QStringLiteral("Fox/binary_20250314_090400.png"), pictureSize);
    dataset.addLabelBytes(QStringLiteral("Fox/binary_20250314_090400.png"), QByteArray("\x00\xff\xfe\x01\x80 0.5", 10));
    // A picture that is not a picture with a valid label: the scan never opens pictures.
    dataset.addFile(QStringLiteral("images/train/Fox/fake_20250315_090500.png"), "plain text");
    dataset.addLabel(QStringLiteral("Fox/fake_20250315_090500.png"), box);
    // Hidden entries: a binary file named ".txt" and a picture named ".png".
    dataset.addFile(QStringLiteral("labels/train/Fox/.txt"), QByteArray("\x00\x01\x02", 3));
    dataset.addFile(QStringLiteral("images/train/Fox/.png"), DatasetFixture::imageBytes(pictureSize, "PNG"));

    const std::optional<DatasetRootCounts> counts = scanDatasetRoot(dataset.root());
    ASSERT_TRUE(counts);
    // The links named like pictures (dangling, and to a folder) are pictures without labels.
    EXPECT_EQ(counts->total, 16);
    EXPECT_EQ(counts->positive, 13);
    EXPECT_EQ(counts->negative, 0);
    EXPECT_EQ(counts->malformed, 3);
    EXPECT_EQ(counts->preShot, 10);
    EXPECT_EQ(counts->preShotPositive, 10);
    EXPECT_EQ(counts->targetModels, QSet<QString>{QStringLiteral("Fox")});

    const QList<LabeledImage> samples = loadSamples(dataset.root(), QStringLiteral("impact"));
    EXPECT_EQ(samples.size(), 13) << "every picture with a readable label";

    DatasetPreparationOptions options;
    options.newImpactRoot = dataset.root();
    QTemporaryDir work;
    const PreparedDataset detector = prepareDetectorDataset(options, std::nullopt, work.path());
    EXPECT_EQ(detector.info.images, 13);
    const qint64 copied = QDir(detector.train).entryList(QDir::Files).size() +
                          QDir(detector.validation).entryList(QDir::Files).size() - 2; // the annotation files
    // The picture that is not one cannot be measured and is left out; so is the picture whose
    // name is not UTF-8, because its path does not survive the trip through text.
    EXPECT_EQ(copied + detector.info.malformed, 13);
    EXPECT_GE(detector.info.malformed, 1);
    EXPECT_TRUE(
        QFile::exists(
            QDir(detector.train).filePath(QStringLiteral("impact__Fox__odd name \"q\" 'x'\n_20250314_090200.png"))) ||
        QFile::exists(QDir(detector.validation)
                          .filePath(QStringLiteral("impact__Fox__odd name \"q\" 'x'\n_20250314_090200.png"))));

    const PreparedDataset confirmer = prepareConfirmerDataset(options, std::nullopt, work.path(), 2);
    EXPECT_FALSE(confirmer.report.isEmpty());
    EXPECT_TRUE(QDir(confirmer.train).exists());
}

// The JPEG with the size its frame header declares replaced by 12000 x 12000 pixels.
QByteArray withHugeDeclaredSize(QByteArray jpeg)
{
    for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
        const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
        if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            const char size[] = {0x2E, static_cast<char>(0xE0), 0x2E, static_cast<char>(0xE0)}; // 12000, 12000
            jpeg.replace(i + 5, 4, QByteArray(size, 4));
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(HostileDataset, DamagedPicturesAreLeftOutOfTheConfirmerPictures)
{
    DatasetFixture dataset;
    addGoodSamples(dataset);
    const QString box = DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2);
    const QSize size(256, 256);
    const QByteArray jpeg = DatasetFixture::imageBytes(size, "JPEG");
    const QByteArray png = DatasetFixture::imageBytes(size, "PNG");
    // Valid headers, pictures that cannot be decoded: a header declaring a huge picture, a JPEG
    // and a PNG cut in half. Each has a pre-shot picture, so each would yield pictures.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"Fox/hostile_20250314_091000.jpg", withHugeDeclaredSize(jpeg)},
        {"Fox/truncated_20250315_091100.jpg", jpeg.left(jpeg.size() / 2)},
        {"Fox/halfpng_20250315_091200.png", png.left(png.size() / 2)},
    };
    for (const auto& [name, bytes] : damaged) {
        dataset.addSample(QString::fromLatin1(name), box, {.size = size, .preShot = true});
        dataset.addFile(QStringLiteral("images/train/") + QString::fromLatin1(name), bytes);
    }

    DatasetPreparationOptions options;
    options.newImpactRoot = dataset.root();
    QTemporaryDir work;
    const PreparedDataset confirmer = prepareConfirmerDataset(options, std::nullopt, work.path(), 2);
    QStringList written;
    for (const QString& folder : {confirmer.train, confirmer.validation}) {
        QDirIterator pictures(folder, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
        while (pictures.hasNext())
            written.append(QFileInfo(pictures.next()).fileName());
    }
    EXPECT_FALSE(written.isEmpty()) << "the good samples still give pictures";
    for (const QString& name : written) {
        EXPECT_FALSE(name.contains(u"hostile") || name.contains(u"truncated") || name.contains(u"halfpng"))
            << name.toStdString();
    }
}

// A PNG cut in half on each shooting day, so that each split holds one: its header is valid, so
// the scan and the preparation accept it, but it cannot be decoded. Both runs leave it out, name
// the user's file in the log (not the trainer's working copy) and still install a model.
TEST(HostileDataset, TruncatedPicturesAreLeftOutAndNamedAndTheRunCompletes)
{
    using Ending = testing::RecordingRunReporter::Ending;
    struct Case {
        const char* name;
        CreateMLPipeline pipeline;
    };
    const Case cases[] = {{"detector", runDetectorTraining}, {"confirmer", runConfirmerTraining}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryHome home;
        DatasetFixture dataset;
        addGoodSamples(dataset);
        const QSize size(256, 256);
        const QByteArray png = DatasetFixture::imageBytes(size, "PNG");
        QStringList truncated;
        for (const char* name : {"Fox/halfpng_20250314_091200.png", "Fox/halfpng_20250315_091300.png"}) {
            dataset.addSample(QString::fromLatin1(name), DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2),
                              {.size = size, .preShot = true});
            truncated.append(
                dataset.addFile(QStringLiteral("images/train/") + QString::fromLatin1(name), png.left(png.size() / 2)));
        }

        CreateMLRunInputs run;
        run.options.newImpactRoot = dataset.root();
        run.selectedTarget = run.allTargetsLabel = QStringLiteral("All Target Models");
        run.iterations = 2;
        run.handle = std::make_shared<CreateMLJobHandle>();
        testing::RecordingRunReporter reporter;
        c.pipeline(reporter, run);
        const auto record = reporter.record();
        EXPECT_EQ(record.ending, Ending::succeeded) << record.details.toStdString();
        const QString log = record.log.join(u'\n');
        for (const QString& path : truncated)
            EXPECT_EQ(record.log.filter(path).size(), 1) << path.toStdString() << "\n" << log.toStdString();
        EXPECT_FALSE(log.contains(u"impact__Fox__halfpng")) << "no line names a working copy\n" << log.toStdString();
    }
}

// The scan as an ordinary user, who cannot read folders without permission. Skipped only when
// the tests run as the superuser and cannot become anybody else.
TEST(HostileDataset, UnreadableFoldersAreCountedNotFatal)
{
    struct Case {
        const char* name;
        const char* lockedFolder; // made unreadable, relative to the root
        const char* expected;     // the helper's output
    };
    const Case cases[] = {
        // Pictures in a folder that cannot be listed are not found at all.
        {"pictureSubfolder", "images/train/Locked", "10 10 0 0 10 10 10"},
        // Their labels cannot be read: malformed, and not loaded.
        {"labelSubfolder", "labels/train/Locked", "12 10 0 2 10 10 10"},
        // Pre-shot pictures that cannot be seen do not count.
        {"preShotFolder", "pre_shot/Fox", "12 12 0 0 0 0 12"},
        {"picturesRoot", "images/train", "absent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DatasetFixture dataset;
        addGoodSamples(dataset);
        dataset.addSample(QStringLiteral("Locked/a.png"), DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2));
        dataset.addSample(QStringLiteral("Locked/b.png"), DatasetFixture::boxLine(0.5, 0.5, 0.2, 0.2));
        const QString locked = dataset.path(QString::fromLatin1(c.lockedFolder));
        QProcess helper;
        if (::geteuid() == 0) {
            // The temporary folder itself must be open to the ordinary user.
            ASSERT_EQ(QProcess::execute(QStringLiteral("chmod"),
                                        {QStringLiteral("-R"), QStringLiteral("a+rX"), dataset.root()}),
                      0);
            helper.setProgram(QStringLiteral("/usr/bin/setpriv"));
            helper.setArguments({QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                 QStringLiteral("--clear-groups"), QStringLiteral(DATASET_SCAN_HELPER),
                                 dataset.root()});
        } else {
            helper.setProgram(QStringLiteral(DATASET_SCAN_HELPER));
            helper.setArguments({dataset.root()});
        }
        ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));
        helper.start();
        ASSERT_TRUE(helper.waitForFinished(60000));
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(QString::fromUtf8(helper.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.expected))
            << helper.readAllStandardError().toStdString();
    }
}

} // namespace
} // namespace scorvane
