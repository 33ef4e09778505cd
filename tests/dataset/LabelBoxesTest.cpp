/*
 * Checks how label text becomes pixel boxes and when those boxes are shrunk. Two tables drive the
 * work: one passes text and an optional limit to the conversion, the other checks which samples
 * get such a limit from the options. A separate test covers the JSON form of a box.
 */
#include "dataset/LabelBoxes.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

namespace scorvane {

// gtest finds this through the namespace of PixelBox, so it has to stay outside the unnamed
// namespace below.
void PrintTo(const PixelBox& box, std::ostream* out)
{
    *out << "{x " << box.x << ", y " << box.y << ", " << box.width << " x " << box.height << "}";
}

namespace {

struct BoxCase {
    const char* name;
    QString label;
    // In pixels; no value means that boxes keep their size.
    std::optional<double> limit;
    QList<PixelBox> boxes;
    // Counts boxes, not sides: a box shrunk in both directions adds one.
    qint64 tightened;
};

class ConvertLabelBoxesTest : public ::testing::TestWithParam<BoxCase> {};

// Every case uses a picture of 1000 x 800 pixels.
TEST_P(ConvertLabelBoxesTest, ConvertsAndTightens)
{
    const ConvertedBoxes converted = convertLabelBoxes(GetParam().label, GetParam().limit, 1000.0, 800.0);
    // Fatal on failure, because the loop indexes both lists by the same position.
    ASSERT_EQ(converted.boxes.size(), GetParam().boxes.size());
    for (qsizetype i = 0; i < converted.boxes.size(); ++i) {
        const PixelBox& got = converted.boxes[i];
        const PixelBox& want = GetParam().boxes[i];
        // The coordinates are products such as 0.065 x 1000, which need not be exact in binary, so
        // a few units of rounding are allowed.
        EXPECT_DOUBLE_EQ(got.x, want.x) << i;
        EXPECT_DOUBLE_EQ(got.y, want.y) << i;
        EXPECT_DOUBLE_EQ(got.width, want.width) << i;
        EXPECT_DOUBLE_EQ(got.height, want.height) << i;
    }
    EXPECT_EQ(converted.tightened, GetParam().tightened);
}

// Each side is limited on its own around an unchanged centre: 0.05 x 1000 = 50 becomes 20, while
// 0.01 x 800 = 8 stays. A side of exactly 20 does not count as tightened. Overflowing numbers such
// as 1e999 are dropped like other non-finite ones. In the last case the escape takes exactly four
// hex digits, so the 0 after 2028 is already the class of the third line.
INSTANTIATE_TEST_SUITE_P(
    Table, ConvertLabelBoxesTest,
    ::testing::Values(
        BoxCase{"oversizedBoxIsTightened", "0 0.5 0.5 0.065 0.08", 20.0, {{500, 400, 20, 20}}, 1},
        BoxCase{"noLimitKeepsTheBox", "0 0.5 0.5 0.065 0.08", std::nullopt, {{500, 400, 65, 64}}, 0},
        BoxCase{"onlyTheHeightIsTooLarge", "0 0.5 0.5 0.01 0.05", 20.0, {{500, 400, 10, 20}}, 1},
        BoxCase{"wideButFlatKeepsItsHeight", "0 0.5 0.5 0.05 0.01", 20.0, {{500, 400, 20, 8}}, 1},
        BoxCase{"smallBoxIsLeftAlone", "0 0.5 0.5 0.012 0.01875", 20.0, {{500, 400, 12, 15}}, 0},
        BoxCase{"boxOfExactlyTheLimitIsNotCounted", "0 0.5 0.5 0.02 0.025", 20.0, {{500, 400, 20, 20}}, 0},
        BoxCase{"centreOutsideThePictureStillGivesABox", "0 1.3 -0.1 0.01 0.01", std::nullopt, {{1300, -80, 10, 8}}, 0},
        BoxCase{"fourFieldsGiveNoBox", "0 0.5 0.5 0.1", 20.0, {}, 0},
        BoxCase{"zeroWidthGivesNoBox", "0 0.5 0.5 0 0.1", 20.0, {}, 0},
        BoxCase{"nonFiniteNumbersGiveNoBox", "0 inf 0.5 0.1 0.1\n0 0.5 nan 0.1 0.1\n0 0.5 0.5 1e999 0.1", 20.0, {}, 0},
        BoxCase{"classIsNotRead", "x 0.25 0.75 0.01 0.01", std::nullopt, {{250, 600, 10, 8}}, 0},
        BoxCase{"emptyText", "", 20.0, {}, 0},
        BoxCase{"linesInOrderAcrossLineBreaks",
                "0 0.1 0.1 0.01 0.01\r\n\r\n0 0.2 0.2 0.1 0.1\u20280 0.3 0.3 0.01 0.01",
                20.0,
                {{100, 80, 10, 8}, {200, 160, 20, 20}, {300, 240, 10, 8}},
                1}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PixelBoxJsonTest, HasTheFourCoordinates)
{
    const QJsonObject json = pixelBoxJson(PixelBox{500, 400, 20, 20.5});
    // Guards against extra keys; a missing key would read as 0 below, which none of the expected
    // values is.
    EXPECT_EQ(json.size(), 4);
    EXPECT_EQ(json.value(QStringLiteral("x")).toDouble(), 500);
    EXPECT_EQ(json.value(QStringLiteral("y")).toDouble(), 400);
    EXPECT_EQ(json.value(QStringLiteral("width")).toDouble(), 20);
    EXPECT_EQ(json.value(QStringLiteral("height")).toDouble(), 20.5);
}

struct LimitCase {
    const char* name;
    bool tighten;
    const char* source;
    std::optional<QString> targetType;
    std::optional<double> limit;
};

class TighteningLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(TighteningLimitTest, OnlyNormalNewImpactSamples)
{
    DatasetPreparationOptions options;
    options.tightenNormalBoxes = GetParam().tighten;
    // Differs from the 20 px used elsewhere, so the result must come from the options.
    options.tightenedBoxPixels = 24;
    LabeledImage sample;
    sample.source = QString::fromUtf8(GetParam().source);
    sample.targetType = GetParam().targetType;
    EXPECT_EQ(tighteningLimit(options, sample), GetParam().limit);
}

// A limit needs three things at once: the switch is on, the source is exactly "impact", and the
// target type is absent or exactly "Normal".
INSTANTIATE_TEST_SUITE_P(
    Table, TighteningLimitTest,
    ::testing::Values(LimitCase{"normal", true, "impact", QStringLiteral("Normal"), 24.0},
                      LimitCase{"absentTypeCountsAsNormal", true, "impact", std::nullopt, 24.0},
                      LimitCase{"visiColor", true, "impact", QStringLiteral("VisiColor"), std::nullopt},
                      LimitCase{"caseSensitive", true, "impact", QStringLiteral("normal"), std::nullopt},
                      LimitCase{"allHoles", true, "allholes", QStringLiteral("Normal"), std::nullopt},
                      LimitCase{"switchedOff", false, "impact", QStringLiteral("Normal"), std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace scorvane
