/*
 * Checks how box annotations are read from a folder and how detections are scored against true
 * boxes. The reading tests build a fresh temporary folder with writePicture and writeFile, then
 * look at the converted boxes or at the kind and text of the TrainingError. The scoring tests
 * touch no files: they feed small hand-made squares to the measuring, suppressing and matching
 * functions and compare with values worked out by hand. Two tables drive parameterized tests, one
 * of broken annotation files and one of precision cases. No test depends on what another leaves
 * behind.
 */
#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/TrainingError.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace scorvane::learning;

namespace {

// A failed ASSERT only leaves this helper, not the test that called it, and it compiles only
// because the helper returns void. The file is closed when it goes out of scope, so the bytes are
// on disk by the time a reader opens it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The default size of 40 x 30 is what the box conversion test calculates with, so changing it
// means changing the expected coordinates there. The file name's extension selects the picture
// format.
void writePicture(const QString& path, int width = 40, int height = 30)
{
    QImage picture(width, height, QImage::Format_RGB888);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(path));
}

const QByteArray oneBox = R"([{"image": "a.png", "annotations": [
    {"label": "bullet_hole", "coordinates": {"x": 10, "y": 8, "width": 4, "height": 6}}]}])";

struct BrokenCase {
    const char* name;
    const char* annotations; // nullptr: no annotation file
    const char* expected;    // part of the error text
};

// Adds nothing but the parameter type. The table further down supplies the cases, and each one
// runs as a test of its own.
class BrokenAnnotations : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenAnnotations, AreRefusedWithTheirFault)
{
    // Every case gets the same two files, a real picture and a text file with a picture's name, so
    // that the annotation text alone decides which check fails.
    QTemporaryDir dir;
    writePicture(dir.filePath(QStringLiteral("a.png")));
    writeFile(dir.filePath(QStringLiteral("not-a-picture.png")), "plain text");
    if (GetParam().annotations)
        writeFile(dir.filePath(QStringLiteral("annotations.json")), GetParam().annotations);
    try {
        (void)readDetectionAnnotations(dir.path());
        FAIL() << "accepted";
    } catch (const TrainingError& error) {
        // The kind is the same for all cases, so it is the text fragment that tells whether the
        // intended check refused the file. Searching for a part leaves the rest of the message
        // free to change.
        EXPECT_EQ(error.kind(), TrainingError::Kind::invalidData);
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
    }
}

// Each entry breaks one thing and keeps the rest valid, so that no earlier check can refuse it
// first. The last argument turns the name field into the test's name, which googletest accepts
// only if it is unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAnnotations,
    ::testing::Values(
        BrokenCase{"NoFile", nullptr, "could not be read"}, BrokenCase{"NotJson", "[{\"image\": ", "not valid JSON"},
        BrokenCase{"NotAList", "{}", "does not hold a list"}, BrokenCase{"Empty", "[]", "lists no pictures"},
        BrokenCase{"MissingPicture", R"([{"image": "b.png", "annotations": []}])", "“b.png” does not exist"},
        BrokenCase{"UnreadablePicture", R"([{"image": "not-a-picture.png", "annotations": []}])", "could not be read"},
        BrokenCase{"OutsideTheFolder", R"([{"image": "../a.png", "annotations": []}])", "lies outside the folder"},
        BrokenCase{"NoAnnotationList", R"([{"image": "a.png"}])", "list of annotations is missing"},
        BrokenCase{
            "TextCoordinate",
            R"([{"image": "a.png", "annotations": [{"label": "h", "coordinates": {"x": "1", "y": 1, "width": 2, "height": 2}}]}])",
            "“x” is missing"},
        BrokenCase{
            "ZeroWidth",
            R"([{"image": "a.png", "annotations": [{"label": "h", "coordinates": {"x": 1, "y": 1, "width": 0, "height": 2}}]}])",
            "no area"},
        BrokenCase{
            "TwoLabels",
            R"([{"image": "a.png", "annotations": [{"label": "h", "coordinates": {"x": 1, "y": 1, "width": 2, "height": 2}},
                       {"label": "g", "coordinates": {"x": 1, "y": 1, "width": 2, "height": 2}}]}])",
            "one class"},
        BrokenCase{"NoBoxes", R"([{"image": "a.png", "annotations": []}])", "has no boxes"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The folder name is never created, which separates this case from a folder that exists but has no
// annotation file (NoFile above).
TEST(DetectionAnnotations, MissingFolderIsInvalidData)
{
    QTemporaryDir dir;
    try {
        (void)readDetectionAnnotations(dir.filePath(QStringLiteral("absent")));
        FAIL() << "accepted";
    } catch (const TrainingError& error) {
        EXPECT_EQ(error.kind(), TrainingError::Kind::invalidData);
        EXPECT_NE(std::string(error.what()).find("does not exist"), std::string::npos);
    }
}

// The picture really exists one level up, so the refusal cannot come from a missing file. It has
// to come from the path leaving the folder that is being read.
TEST(DetectionAnnotations, PictureOutsideTheFolderIsRefusedEvenWhenItExists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("train")));
    writePicture(dir.filePath(QStringLiteral("outside.png")));
    writeFile(dir.filePath(QStringLiteral("train/annotations.json")),
              R"([{"image": "../outside.png", "annotations": []}])");
    EXPECT_THROW((void)readDetectionAnnotations(dir.filePath(QStringLiteral("train"))), TrainingError);
}

// The same box written in every convention comes out as one centre-based pixel box.
TEST(DetectionAnnotations, ConvertsEveryBoxConventionToCentrePixels)
{
    using Type = BoxAnnotationType;
    // How the inputs follow from the box: its left edge is 10 - 4/2 = 8 and its top edge 8 - 6/2 =
    // 5. Measured from the bottom of a picture 30 high, the centre is at 30 - 8 = 22 and the lower
    // edge at 30 - (8 + 3) = 19. Normalized values divide by the picture's size: 10/40 = 0.25,
    // 8/30, 4/40 = 0.1 and 6/30 = 0.2.
    struct Case {
        Type type;
        double x, y, width, height;
    };
    // Picture 40 x 30; the box has its centre at (10, 8) and is 4 x 6 pixels.
    const Case cases[] = {
        {{Type::Units::pixel, Type::Origin::topLeft, Type::Anchor::centre}, 10, 8, 4, 6},
        {{Type::Units::pixel, Type::Origin::topLeft, Type::Anchor::corner}, 8, 5, 4, 6},
        {{Type::Units::pixel, Type::Origin::bottomLeft, Type::Anchor::centre}, 10, 22, 4, 6},
        {{Type::Units::pixel, Type::Origin::bottomLeft, Type::Anchor::corner}, 8, 19, 4, 6},
        {{Type::Units::normalized, Type::Origin::topLeft, Type::Anchor::centre}, 0.25, 8.0 / 30, 0.1, 0.2},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        writePicture(dir.filePath(QStringLiteral("a.png")));
        // Seventeen significant digits bring a double back unchanged from text. With the default
        // six, 8/30 would be written as 0.266667 and miss the tolerance of 1e-9 used below.
        writeFile(dir.filePath(QStringLiteral("annotations.json")),
                  QStringLiteral(R"([{"image": "a.png", "annotations": [{"label": "bullet_hole", "coordinates":
                      {"x": %1, "y": %2, "width": %3, "height": %4}}]}])")
                      .arg(c.x, 0, 'g', 17)
                      .arg(c.y, 0, 'g', 17)
                      .arg(c.width, 0, 'g', 17)
                      .arg(c.height, 0, 'g', 17)
                      .toUtf8());
        const auto pictures = readDetectionAnnotations(dir.path(), c.type);
        // These size checks are fatal because the lines after them index element 0.
        ASSERT_EQ(pictures.pictures.size(), 1u);
        EXPECT_EQ(pictures.pictures[0].size, QSize(40, 30));
        EXPECT_EQ(pictures.classLabel, QStringLiteral("bullet_hole"));
        ASSERT_EQ(pictures.pictures[0].boxes.size(), 1u);
        const auto& box = pictures.pictures[0].boxes[0];
        EXPECT_NEAR(box.x, 10, 1e-9);
        EXPECT_NEAR(box.y, 8, 1e-9);
        EXPECT_NEAR(box.width, 4, 1e-9);
        EXPECT_NEAR(box.height, 6, 1e-9);
    }
}

// The coordinates are the centre, so square(10, 10) reaches from 5 to 15 both ways.
PixelBox square(double x, double y, double side = 10)
{
    return {x, y, side, side};
}

// The outer lists run over pictures: truth[i] and detections[i] belong to the same picture and
// must have the same length, with an empty list for a picture that has none.
struct PrecisionCase {
    const char* name;
    std::vector<std::vector<PixelBox>> truth;
    std::vector<std::vector<ScoredBox>> detections;
    double ap50;
    double ap50to95;
};

class AveragePrecision : public ::testing::TestWithParam<PrecisionCase> {};

TEST_P(AveragePrecision, MatchesTheHandComputedValue)
{
    // The second value averages over ten overlap thresholds from 0.5 to 0.95. A detection that
    // equals its true box has an IoU of 1 and passes them all, which is why both values agree in
    // every case except IouThresholds.
    const auto metrics = measureDetections(GetParam().truth, GetParam().detections);
    EXPECT_NEAR(metrics.averagePrecision50, GetParam().ap50, 1e-9);
    EXPECT_NEAR(metrics.averagePrecision50to95, GetParam().ap50to95, 1e-9);
}

// In Duplicate the ranking reads hit, false, hit. Half the recall is reached at precision 1 and
// the other half at 2/3, giving 0.5 + 0.5 * 2/3 = 0.833. In EnvelopeLooksAhead the second hit
// arrives at precision 2/4, but the third reaches 3/5, so both of these steps count 0.6.
INSTANTIATE_TEST_SUITE_P(
    Cases, AveragePrecision,
    ::testing::Values(
        PrecisionCase{"Perfect",
                      {{square(10, 10), square(50, 50)}, {square(30, 30)}},
                      {{{square(10, 10), 0.9}, {square(50, 50), 0.8}}, {{square(30, 30), 0.7}}},
                      1.0,
                      1.0},
        // Two of three boxes found, both ranked first: recall stops at 2/3.
        PrecisionCase{"OneMiss",
                      {{square(10, 10), square(50, 50)}, {square(30, 30)}},
                      {{{square(10, 10), 0.9}}, {{square(30, 30), 0.7}}},
                      2.0 / 3.0,
                      2.0 / 3.0},
        // A false positive ranked above the only true one halves the precision at full recall.
        PrecisionCase{
            "FalsePositiveFirst", {{square(10, 10)}}, {{{square(80, 80), 0.9}, {square(10, 10), 0.5}}}, 0.5, 0.5},
        // Ranked below it, the false positive costs nothing.
        PrecisionCase{
            "FalsePositiveLast", {{square(10, 10)}}, {{{square(10, 10), 0.9}, {square(80, 80), 0.5}}}, 1.0, 1.0},
        // Two detections of one box: the second is a false positive.
        PrecisionCase{"Duplicate",
                      {{square(10, 10), square(50, 50)}},
                      {{{square(10, 10), 0.9}, {square(10, 10), 0.8}, {square(50, 50), 0.7}}},
                      0.5 + 0.5 * 2.0 / 3.0,
                      0.5 + 0.5 * 2.0 / 3.0},
        // Precision falls, then rises again: each recall step takes the best precision at that
        // recall or beyond (0.6 after the fifth detection), not the precision where it is reached.
        PrecisionCase{"EnvelopeLooksAhead",
                      {{square(10, 10), square(50, 50), square(90, 90)}},
                      {{{square(10, 10), 0.9},
                        {square(200, 200), 0.8},
                        {square(250, 250), 0.7},
                        {square(50, 50), 0.6},
                        {square(90, 90), 0.5}}},
                      (1.0 + 0.6 + 0.6) / 3.0,
                      (1.0 + 0.6 + 0.6) / 3.0},
        // Shifted by 2 px: IoU 80/120 = 0.667 passes the thresholds 0.5 to 0.65 (4 of 10).
        PrecisionCase{"IouThresholds", {{square(10, 10)}}, {{{square(12, 10), 0.9}}}, 1.0, 0.4},
        // A detection in another picture never matches.
        PrecisionCase{"WrongPicture", {{square(10, 10)}, {}}, {{}, {{square(10, 10), 0.9}}}, 0.0, 0.0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// Recall would divide by zero true boxes, so the result is NaN rather than 0. NaN equals nothing,
// itself included, hence isnan here and "n/a" in the description.
TEST(AveragePrecision, IsUndefinedWithoutTrueBoxes)
{
    const auto metrics = measureDetections({{}}, {{{square(10, 10), 0.9}}});
    EXPECT_TRUE(std::isnan(metrics.averagePrecision50));
    EXPECT_EQ(metrics.description(), QStringLiteral("AP@0.5 n/a, AP@0.5:0.95 n/a (1 images, 0 boxes)"));
}

TEST(NonMaximumSuppression, KeepsTheBestOfOverlappingBoxesAboveTheThreshold)
{
    const std::vector<ScoredBox> boxes{
        {square(10, 10), 0.6}, {square(11, 10), 0.9}, {square(40, 40), 0.7}, {square(70, 70), 0.1}};
    // The squares at x = 10 and x = 11 share 9 * 10 = 90 of 110 square pixels, an IoU of 0.82.
    // That is above 0.5, so the one scored 0.6 gives way to the one scored 0.9. The box scored 0.1
    // falls to the confidence threshold.
    const auto kept = suppressNonMaxima(boxes, /*iouThreshold=*/0.5, /*confidenceThreshold=*/0.2);
    ASSERT_EQ(kept.size(), 2u);
    // Results come in order of falling score, not in input order: 0.9 before 0.7.
    EXPECT_EQ(kept[0].box, square(11, 10));
    EXPECT_EQ(kept[1].box, square(40, 40));
    // With a threshold above their overlap both close boxes stay.
    EXPECT_EQ(suppressNonMaxima(boxes, 0.9, 0.2).size(), 3u);
}

} // namespace

TEST(DetectionMatches, CountsEachTrueBoxOnceAtTheThreshold)
{
    const PixelBox hole{50, 50, 10, 10};
    const PixelBox other{150, 50, 10, 10};
    // Two detections on one hole (the second is a false positive), one on nothing, one below
    // the threshold on the second hole.
    const std::vector<std::vector<PixelBox>> truth{{hole, other}};
    const std::vector<std::vector<ScoredBox>> detections{
        {{hole, 0.9}, {{51, 50, 10, 10}, 0.8}, {{300, 300, 10, 10}, 0.7}, {other, 0.3}}};

    // Three detections reach 0.5. The one scored 0.9 claims the first hole, which leaves the
    // overlapping 0.8 without a partner, and the 0.7 hits nothing. That makes recall 1/2 and
    // precision 1/3.
    const DetectionMatches matches = matchDetections(truth, detections, 0.5);
    EXPECT_EQ(matches.truePositives, 1);
    EXPECT_EQ(matches.falsePositives, 2);
    EXPECT_EQ(matches.trueBoxes, 2);
    EXPECT_DOUBLE_EQ(matches.recall(), 0.5);
    EXPECT_DOUBLE_EQ(matches.precision(), 1.0 / 3.0);

    // Lowering the threshold to 0.2 lets in the detection scored 0.3, which finds the second hole.
    const DetectionMatches all = matchDetections(truth, detections, 0.2);
    EXPECT_EQ(all.truePositives, 2);
    EXPECT_DOUBLE_EQ(all.recall(), 1.0);
    // Without detections precision is 0/0, reported as NaN.
    EXPECT_TRUE(std::isnan(matchDetections({{}}, {{}}, 0.5).precision()));
}
