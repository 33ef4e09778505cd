/*
 * Checks the validation figures against numbers worked out by hand, then checks the files made
 * from them. The first tests build a small fixture in a temporary folder and ask it for rates,
 * rankings and per-target rows at chosen thresholds; one test fills a single picture by hand to
 * pin down the matching of boxes to holes. The last two tests add curve points to a fixture and
 * follow the same figures into the JSON object, the written file and the picture sheet. Each test
 * makes its own data, so they can run in any order.
 */
#include "ResultsFixture.h"

#include "learning/DetectionMetrics.h"
#include "results/ResultsFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace scorvane {
namespace {

using results::ConfirmerValidation;
using results::DetectorValidation;

// One threshold with the counts and rates it must give. Recall is found / (found + missed) and
// precision is found / (found + falseAlarms); with no box kept the latter is 0 / 0, which the
// table expects as 1.
struct DetectorCase {
    double threshold;
    std::int64_t found, missed, falseAlarms;
    double recall, precision;
};

TEST(DetectorValidationTest, ThresholdMovesTheMarksAndRates)
{
    // Declared before the fixture so that it is destroyed after it: QTemporaryDir deletes the
    // folder, pictures included, when it goes out of scope.
    const QTemporaryDir folder;
    const auto fixture = testing::detectorResultsFixture(folder.path());
    const DetectorValidation& validation = *fixture.detector();
    // At 0.5 the boxes scored 0.9, 0.8 and 0.6 stay and only the first is on a hole: 1 of 3 holes
    // found, 1 of 3 boxes right. At 0 the 0.3 box comes back and finds a second hole, giving 2 of
    // 3 and 2 of 4.
    const DetectorCase cases[] = {
        {0.0, 2, 1, 2, 2.0 / 3.0, 0.5},       // every box kept: the highest recall
        {0.5, 1, 2, 2, 1.0 / 3.0, 1.0 / 3.0}, // the stored threshold
        {1.0, 0, 3, 0, 0.0, 1.0},             // nothing kept: no recall, nothing claimed wrongly
    };
    for (const DetectorCase& c : cases) {
        const results::DetectionRates rates = validation.ratesAt(c.threshold);
        EXPECT_EQ(rates.counts.found, c.found) << c.threshold;
        EXPECT_EQ(rates.counts.missed, c.missed) << c.threshold;
        EXPECT_EQ(rates.counts.falseAlarms, c.falseAlarms) << c.threshold;
        EXPECT_DOUBLE_EQ(rates.recall, c.recall) << c.threshold;
        EXPECT_DOUBLE_EQ(rates.precision, c.precision) << c.threshold;
    }
}

TEST(DetectorValidationTest, WorstPicturesComeFirstAtTheThreshold)
{
    const QTemporaryDir folder;
    const auto fixture = testing::detectorResultsFixture(folder.path());
    const DetectorValidation& validation = *fixture.detector();
    // At 0.5 "a" has a miss and a false alarm; "b" (a miss) goes before "c" (a false alarm).
    EXPECT_EQ(validation.worstFirst(0.5), (std::vector<std::size_t>{0, 1, 2}));
    // At 0 "a" has only its false alarm left; ties with no misses go by name.
    EXPECT_EQ(validation.worstFirst(0.0), (std::vector<std::size_t>{1, 2, 0}));
}

TEST(DetectorValidationTest, SecondBoxOnAFoundHoleIsAFalseAlarm)
{
    results::DetectorPictureResult picture;
    picture.truth = {{100, 100, 20, 20}};
    // The weaker box is listed first and both are shifted by one pixel, so they overlap the hole
    // equally. Only the score can decide, and matching in list order would fail here.
    picture.detections = {{{101, 100, 20, 20}, 0.8}, {{100, 101, 20, 20}, 0.9}};
    picture.match();
    // One entry for each detection, in the order of the detections: the index of the hole it took,
    // or -1 for none.
    EXPECT_EQ(picture.matchedTruth, (std::vector<int>{0, -1})) << "the better box takes the hole";
    const results::MarkCounts counts = DetectorValidation::countsAt(picture, 0.0);
    EXPECT_EQ(counts.found, 1);
    EXPECT_EQ(counts.falseAlarms, 1);
    EXPECT_EQ(counts.missed, 0);
}

TEST(DetectorValidationTest, FiguresPerTargetModelAreMeasuredOnItsPictures)
{
    const QTemporaryDir folder;
    const auto fixture = testing::detectorResultsFixture(folder.path());
    const DetectorValidation& validation = *fixture.detector();
    const auto rows = validation.targetFigures();
    // Stops the test here on a wrong size, since the lines below index into the rows.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].targetModel, QStringLiteral("B9"));
    EXPECT_EQ(rows[0].pictures, 1);
    EXPECT_EQ(rows[0].holes, 0);
    // NaN compares unequal even to itself, so an equality check could not express this.
    EXPECT_TRUE(std::isnan(rows[0].averagePrecision50)) << "no holes, no precision";
    EXPECT_EQ(rows[1].targetModel, QStringLiteral("Fox"));
    EXPECT_EQ(rows[1].pictures, 2);
    EXPECT_EQ(rows[1].holes, 3);
    const auto& p = validation.pictures();
    EXPECT_DOUBLE_EQ(rows[1].averagePrecision50,
                     learning::averagePrecision({p[0].truth, p[1].truth}, {p[0].detections, p[1].detections}, 0.5));
    // The picture without holes still counts here: its 0.8 box ranks above the 0.6 and 0.3 boxes,
    // so precision at the second found hole drops from 2/3 for Fox alone to 2/4.
    const learning::DetectorMetrics all = validation.measuredMetrics();
    EXPECT_DOUBLE_EQ(all.averagePrecision50,
                     learning::averagePrecision({p[0].truth, p[1].truth, p[2].truth},
                                                {p[0].detections, p[1].detections, p[2].detections}, 0.5));
}

struct ConfirmerCase {
    double threshold;
    double accuracy, recall, precision;
};

TEST(ConfirmerValidationTest, ThresholdMovesTheAnswersAndRates)
{
    const QTemporaryDir folder;
    const auto fixture = testing::confirmerResultsFixture(folder.path());
    const ConfirmerValidation& validation = *fixture.confirmer();
    // Accuracy is 0.5 in every row, so recall and precision are what tell the thresholds apart. At
    // 0.5 the pictures scored 0.9 and 0.1 are answered correctly, while 0.2 is a missed new hole
    // and 0.7 a wrong claim.
    const ConfirmerCase cases[] = {
        {0.0, 0.5, 1.0, 0.5}, // every picture answered "new hole"
        {0.5, 0.5, 0.5, 0.5},
        {1.0, 0.5, 0.0, 1.0}, // no picture answered "new hole"
    };
    for (const ConfirmerCase& c : cases) {
        const results::ConfirmerRates rates = validation.ratesAt(c.threshold);
        EXPECT_DOUBLE_EQ(rates.accuracy, c.accuracy) << c.threshold;
        EXPECT_DOUBLE_EQ(rates.recall, c.recall) << c.threshold;
        EXPECT_DOUBLE_EQ(rates.precision, c.precision) << c.threshold;
    }
    EXPECT_EQ(validation.mistakesAt(0.5), (std::vector<std::size_t>{1, 2}))
        << "the new hole scored 0.2 is further off than the empty spot scored 0.7";
    const auto rows = validation.targetFigures();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].targetModel, QStringLiteral("Fox"));
    EXPECT_EQ(rows[1].newHoles, 2);
    // Both new holes are Fox pictures: 0.9 is answered correctly and 0.2 is not, so 1 of 2.
    EXPECT_DOUBLE_EQ(rows[1].accuracy, 0.5);
}

TEST(ResultsFilesTest, DetectorFileHoldsTheRunFiguresTargetsWorstPicturesAndCurves)
{
    const QTemporaryDir folder;
    auto fixture = testing::detectorResultsFixture(folder.path());
    // Each point carries only one of the two values, to show that a point missing a value is left
    // out of that curve instead of being written as null or zero.
    fixture.curves.add({10, 1.5, std::nullopt});
    fixture.curves.add({20, std::nullopt, 0.4});
    ASSERT_EQ(writeResultsFiles(fixture), std::nullopt);

    QFile file(QDir(folder.path()).filePath(QStringLiteral("results.json")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    // Ties the file to the in-memory object, so the checks below hold for both.
    EXPECT_EQ(json, resultsJson(fixture));
    EXPECT_EQ(json.value(QStringLiteral("model")), QStringLiteral("detector"));
    EXPECT_EQ(json.value(QStringLiteral("pictures")).toInt(), 3);
    EXPECT_EQ(json.value(QStringLiteral("holes")).toInt(), 3);
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("averagePrecision50")).toDouble(), 0.5) << "the logged figure";
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("storedThreshold")).toDouble(), 0.5);
    // These are the counts at the stored threshold of 0.5. A missing key would read as 0, so the
    // nonzero values also prove that the keys exist.
    EXPECT_EQ(json.value(QStringLiteral("found")).toInt(), 1);
    EXPECT_EQ(json.value(QStringLiteral("missed")).toInt(), 2);
    EXPECT_EQ(json.value(QStringLiteral("falseAlarms")).toInt(), 2);
    const QJsonArray targets = json.value(QStringLiteral("targetModels")).toArray();
    ASSERT_EQ(targets.size(), 2);
    // A missing key gives an undefined value, for which isNull() is false, so the key must be
    // present and hold null.
    EXPECT_TRUE(targets[0].toObject().value(QStringLiteral("averagePrecision50")).isNull()) << "NaN is written as null";
    EXPECT_EQ(json.value(QStringLiteral("worstPictures")).toArray().first().toObject().value(QStringLiteral("image")),
              QStringLiteral("impact__Fox__a.png"));
    const QJsonObject curves = json.value(QStringLiteral("curves")).toObject();
    EXPECT_EQ(curves.value(QStringLiteral("axis")), QStringLiteral("iteration"));
    EXPECT_EQ(curves.value(QStringLiteral("loss")).toArray(), (QJsonArray{QJsonArray{10, 1.5}}));
    EXPECT_EQ(curves.value(QStringLiteral("validationAP50")).toArray(), (QJsonArray{QJsonArray{20, 0.4}}));

    const QImage sheet(QDir(folder.path()).filePath(QStringLiteral("validation-worst.png")));
    ASSERT_FALSE(sheet.isNull());
    // At 0.5 picture "b" has only a miss and "c" only a false alarm, so either kind of mistake
    // earns a cell.
    EXPECT_EQ(sheet.width(), 3 * 360) << "one cell for each of the three pictures with a mistake";
}

TEST(ResultsFilesTest, ConfirmerFileListsTheMistakesAndAnUnwritableFolderIsReported)
{
    const QTemporaryDir folder;
    auto fixture = testing::confirmerResultsFixture(folder.path());
    fixture.curves.addPass(3, 0.8, 0.1);
    const QJsonObject json = resultsJson(fixture);
    EXPECT_EQ(json.value(QStringLiteral("model")), QStringLiteral("confirmer"));
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("accuracy")).toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(json.value(QStringLiteral("loggedAccuracy")).toDouble(), 0.5);
    const QJsonArray mistakes = json.value(QStringLiteral("mistakes")).toArray();
    ASSERT_EQ(mistakes.size(), 2);
    // The new hole scored 0.2 comes first, in the same order as mistakesAt(0.5).
    EXPECT_EQ(mistakes[0].toObject().value(QStringLiteral("image")), QStringLiteral("impact__Fox__n2.png"));
    EXPECT_EQ(json.value(QStringLiteral("curves")).toObject().value(QStringLiteral("axis")), QStringLiteral("pass"));

    // A plain file stands where a parent folder would be needed, so creating the folder fails for
    // every user. Removing write permission would not stop the superuser.
    QFile blocker(QDir(folder.path()).filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fixture.folder = QDir(blocker.fileName()).filePath(QStringLiteral("inside"));
    EXPECT_NE(writeResultsFiles(fixture), std::nullopt) << "a folder that cannot be made is an error, not a crash";
}

} // namespace
} // namespace scorvane
