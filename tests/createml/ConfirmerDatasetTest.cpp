/*
 * Runs prepareConfirmerDataset() against small generated datasets and checks the files it writes,
 * the report and training info it returns, and the errors it throws. The fixture writes two
 * datasets before each case and points the options at their roots. One case checks a complete
 * preparation, one interrupts it through a stop callback, and one goes through a table of inputs
 * that must be refused. The expected numbers all follow from the samples written in
 * writeDatasets(), so a change there has to be carried through to the assertions.
 */
#include "createml/ConfirmerDataset.h"

#include "dataset/PreparationStop.h"
#include "platform/TrainerError.h"
#include "run/CreateMLWorkingFolder.h"
#include "support/DatasetFixture.h"
#include "support/TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

namespace scorvane {
namespace {

using testing::DatasetFixture;

const QSize pictureSize(200, 150);
// One label line makes a sample positive; the negatives below are written with an empty label
// instead.
const QString hole = QStringLiteral("0 0.5 0.5 0.1 0.1\n");
const QString tooFewMessage = QStringLiteral(
    "The shot confirmer needs at least 5 new-impact samples that have a pre-shot image, with no malformed labels. "
    "Collect them with AI Training Mode in ScorvaneLive.");

// "Fox/shot_20250314_0900NN.jpg": the name carries the shooting day.
QString shot(const QString& model, int day, int index)
{
    // Only the index is zero-padded, so the day must have two digits: model Fox, day 14, index 6
    // gives "Fox/shot_20250314_090006.jpg".
    return QStringLiteral("%1/shot_202503%2_0900%3.jpg").arg(model).arg(day).arg(index, 2, 10, QLatin1Char('0'));
}

qint64 fileCount(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files).size();
}

// New-impact samples of Fox: day 14 with 6 positives and 2 negatives, day 15 with 2 positives
// and 1 negative, all with pre-shot pictures, plus 4 positives of day 14 without one. All-holes
// images of Fox on day 14: 3 with holes, 1 without.
class ConfirmerDatasetTest : public ::testing::Test {
protected:
    void SetUp() override { writeDatasets(); }

    // (Re)writes every file of both datasets, undoing what a case spoiled.
    void writeDatasets()
    {
        // Rewriting happens several times within one test, and without this the picture paths
        // would pile up as duplicates.
        dayFifteenPositives_.clear();
        const testing::SampleOptions withPreShot{pictureSize, true};
        const testing::SampleOptions withoutPreShot{pictureSize, false};
        // Runs on through all the new-impact loops so that no two samples share a name; restarting
        // at 0 gives each rewrite the same paths. Day 15 therefore gets indices 12 to 14.
        int index = 0;
        for (int i = 0; i < 6; ++i)
            impact_.addSample(shot(QStringLiteral("Fox"), 14, index++), hole, withPreShot);
        for (int i = 0; i < 2; ++i)
            impact_.addSample(shot(QStringLiteral("Fox"), 14, index++), QString(), withPreShot);
        for (int i = 0; i < 4; ++i)
            impact_.addSample(shot(QStringLiteral("Fox"), 14, index++), hole, withoutPreShot);
        for (int i = 0; i < 2; ++i)
            dayFifteenPositives_.append(impact_.addSample(shot(QStringLiteral("Fox"), 15, index++), hole, withPreShot));
        impact_.addSample(shot(QStringLiteral("Fox"), 15, index++), QString(), withPreShot);
        // Each of these labels holds two holes, which the expected hole total relies on.
        for (int i = 0; i < 3; ++i)
            allHoles_.addSample(shot(QStringLiteral("Fox"), 14, 50 + i), DatasetFixture::validLabel(2), withoutPreShot);
        allHoles_.addSample(shot(QStringLiteral("Fox"), 14, 60), QString(), withoutPreShot);
        options_.newImpactRoot = impact_.root();
        options_.allHolesRoot = allHoles_.root();
    }

    DatasetFixture impact_;
    DatasetFixture allHoles_;
    // Picture paths of the two day 15 positives, kept so that a case can overwrite just the
    // validation split's positives.
    QStringList dayFifteenPositives_;
    DatasetPreparationOptions options_;
};

TEST_F(ConfirmerDatasetTest, BuildsBothSplitsInTheWorkingFolder)
{
    const testing::TemporaryHome home;
    const QString root = QDir(createMLWorkingFolder()).filePath(QStringLiteral("ConfirmerDataset"));
    // A leftover from an earlier preparation, which must be gone afterwards or it would be counted
    // as a training picture.
    const QString stale = root + QStringLiteral("/train/bullet_hole/stale.png");
    // Opening a file for writing does not create its parent folders.
    QDir().mkpath(QFileInfo(stale).absolutePath());
    QFile(stale).open(QIODevice::WriteOnly);

    const PreparedDataset prepared = prepareConfirmerDataset(options_, std::nullopt);
    EXPECT_EQ(prepared.train, root + QStringLiteral("/train"));
    EXPECT_EQ(prepared.validation, root + QStringLiteral("/validation"));
    EXPECT_FALSE(QFile::exists(stale));

    // Takes the numbers from the files on disk, so the report is held to what was really written
    // rather than to fixed figures.
    const auto countLine = [](const QString& title, const QString& folder) {
        return QStringLiteral("%1: %2 new-hole pictures, %3 no-new-hole pictures.")
            .arg(title)
            .arg(fileCount(folder + QStringLiteral("/bullet_hole")))
            .arg(fileCount(folder + QStringLiteral("/background")));
    };
    EXPECT_EQ(
        prepared.report,
        (QStringList{QStringLiteral("New-impact samples with a pre-shot image: 11 (4 without one were skipped)."),
                     QStringLiteral("All-holes images used as unchanged-hole examples: 3."),
                     QStringLiteral("Fox: validation = session 2025-03-15 (3 of 14 images, a different shooting day)."),
                     countLine(QStringLiteral("Train"), prepared.train),
                     countLine(QStringLiteral("Validation"), prepared.validation)}));
    // Day 14: 6 holes with two shifts each; day 15: 2 holes with two shifts each.
    EXPECT_EQ(fileCount(prepared.train + QStringLiteral("/bullet_hole")), 18);
    EXPECT_EQ(fileCount(prepared.validation + QStringLiteral("/bullet_hole")), 6);
    EXPECT_TRUE(
        QFile::exists(prepared.train + QStringLiteral("/background/allholes__Fox__shot_20250314_090050__old1.png")));

    const ModelTrainingInfo& info = prepared.info;
    // 11 new-impact samples with a pre-shot picture plus 3 all-holes images with holes.
    EXPECT_EQ(info.images, 14);
    EXPECT_EQ(info.positives, 8);
    // The 3 unlabelled new-impact samples plus the 3 all-holes images, which serve as
    // unchanged-hole examples.
    EXPECT_EQ(info.negatives, 6);
    // Equals the 4 positives that have no pre-shot picture; no label in the fixture is malformed.
    EXPECT_EQ(info.malformed, 4);
    EXPECT_EQ(info.datasets, QStringList{QStringLiteral("Fox")});
    ASSERT_TRUE(info.targets);
    ASSERT_EQ(info.targets->size(), 1);
    EXPECT_EQ(info.targets->first().images, 14);
    EXPECT_EQ(info.targets->first().positives, 8);
    // One hole in each of the 8 positives and two in each of the 3 all-holes images, 14 in total.
    EXPECT_EQ(info.targets->first().holes, 8 + 3 * 2);
    EXPECT_EQ(info.targets->first().days, (QStringList{"2025-03-14", "2025-03-15"}));
    ASSERT_TRUE(info.choice);
    EXPECT_TRUE(info.choice->allData);
}

TEST_F(ConfirmerDatasetTest, AStopRequestEndsThePreparationWithinAFewSamples)
{
    const QTemporaryDir working;
    constexpr int workers = 2;
    // Atomic because the callback can be called from several workers at once.
    std::atomic<int> asked = 0;
    // Answers no to the first three calls and yes from the fourth on.
    const PreparationStopRequest stop = [&] { return ++asked > 3; };
    EXPECT_THROW((void)prepareConfirmerDataset(options_, std::nullopt, working.path(), workers, stop),
                 PreparationStopped);
    // Each worker stops at the first yes it gets.
    EXPECT_GE(asked, 4);
    // Three calls answered no, plus at most one yes for each of the two workers, makes 5.
    EXPECT_LE(asked, 3 + workers);
    // Only three calls were answered no, and the limit allows six pictures for each of them, 18 in
    // all.
    EXPECT_LE(fileCount(working.path() + QStringLiteral("/ConfirmerDataset/train/bullet_hole")) +
                  fileCount(working.path() + QStringLiteral("/ConfirmerDataset/train/background")),
              3 * 6);
}

TEST_F(ConfirmerDatasetTest, RefusesWhatCannotTeachTheConfirmer)
{
    // One refused input: setUp spoils the arguments or the files on disk, and message is the full
    // expected error text. An empty message means that only a fragment of the text is checked.
    struct Case {
        const char* name;
        std::function<void(DatasetPreparationOptions&, std::optional<QString>&, QString& workingFolder)> setUp;
        QString message;
    };
    const Case cases[] = {
        {"no dataset", [](auto& options, auto&, auto&) { options = {}; }, tooFewMessage},
        {"only all-holes images", [](auto& options, auto&, auto&) { options.newImpactRoot.reset(); }, tooFewMessage},
        {"filter matching nothing", [](auto&, auto& filter, auto&) { filter = QStringLiteral("Deer"); }, tooFewMessage},
        {"validation without new-hole pictures",
         [&](auto&, auto&, auto&) {
             // Day 15 is the validation session, so spoiling both its positives leaves that split
             // without holes while the six positives of day 14 still fill the training split.
             for (const QString& picture : dayFifteenPositives_) {
                 QFile file(picture);
                 file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                 file.write("not a picture");
             }
         },
         QStringLiteral("The validation split has no labelled holes. Collect more positive samples, ideally on another "
                        "shooting day.")},
        {"working folder is a file",
         [](auto&, auto&, QString& workingFolder) {
             // Nothing can be created beneath a regular file, so using its path as the working
             // folder makes folder creation fail.
             QFile file(workingFolder + QStringLiteral("/file"));
             file.open(QIODevice::WriteOnly);
             workingFolder = file.fileName();
         },
         QString()},
    };
    for (const Case& c : cases) {
        // An earlier case may have overwritten pictures, so every case starts from fresh files.
        writeDatasets();
        QTemporaryDir working;
        // A copy, so that a root reset by one case does not carry over into the next.
        DatasetPreparationOptions options = options_;
        std::optional<QString> filter;
        QString workingFolder = working.path();
        c.setUp(options, filter, workingFolder);
        try {
            (void)prepareConfirmerDataset(options, filter, workingFolder);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const TrainerError& error) {
            if (c.message.isEmpty())
                EXPECT_TRUE(error.message().contains(u"could not be created")) << c.name << ": " << error.what();
            else
                EXPECT_EQ(error.message(), c.message) << c.name;
        }
    }
}

} // namespace
} // namespace scorvane
