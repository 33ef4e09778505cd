/*
 * Pins down the text rules for label files from the bottom up: cutting text into lines and fields,
 * recognising numbers, judging a line, and decoding a whole file. Most rules are tables of inputs
 * with expected results. The layers differ on purpose in what they accept: a character may
 * separate fields without ending a line or making it blank, and a line may count as a hole without
 * being valid. Changing one rule can therefore shift what the other layers accept.
 */
#include "dataset/LabelText.h"

#include "support/DatasetFixture.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace scorvane {
namespace {

// The views only point into the original text, which has to outlive them; copying them into
// strings lets the result be compared with a plain list.
QStringList toList(const QList<QStringView>& views)
{
    QStringList list;
    for (const QStringView view : views)
        list.append(view.toString());
    return list;
}

// --- Lines and fields -------------------------------------------------------------------------

struct LinesCase {
    const char* name;
    QString text;
    QStringList lines;
};

class LabelLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(LabelLinesTest, CutsAtEveryLineBreakAndDropsEmptyLines)
{
    EXPECT_EQ(toList(splitLabelLines(GetParam().text)), GetParam().lines);
}

// Only empty lines disappear. CR LF gives no extra line, because the empty piece between the two
// characters is dropped, while a line of spaces or tabs is kept for later checks. The no-break
// space separates fields but does not end a line.
INSTANTIATE_TEST_SUITE_P(
    Table, LabelLinesTest,
    ::testing::Values(LinesCase{"empty", QString(), {}}, LinesCase{"lf", QStringLiteral("a\nb\n"), {"a", "b"}},
                      LinesCase{"cr", QStringLiteral("a\rb"), {"a", "b"}},
                      LinesCase{"crlfAndEmptyLine", QStringLiteral("a\r\n\r\nb\r\n"), {"a", "b"}},
                      LinesCase{"verticalTabAndFormFeed", QStringLiteral("a\vb\fc"), {"a", "b", "c"}},
                      LinesCase{"nextLine", QStringLiteral("a") + QChar(0x85) + QStringLiteral("b"), {"a", "b"}},
                      LinesCase{"lineAndParagraphSeparators",
                                QStringLiteral("a") + QChar(0x2028) + QStringLiteral("b") + QChar(0x2029) +
                                    QStringLiteral("c"),
                                {"a", "b", "c"}},
                      LinesCase{"blankLinesAreKept", QStringLiteral(" \n\t\n"), {" ", "\t"}},
                      LinesCase{"noBreakSpaceIsNotABreak",
                                QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b"),
                                {QStringLiteral("a") + QChar(0xA0) + QStringLiteral("b")}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LabelFieldsTest, SplitsAtRunsOfAnyUnicodeWhiteSpace)
{
    const QString line = QStringLiteral(" 0\t\t0.5") + QChar(0xA0) + QStringLiteral("0.5") + QChar(0x3000) +
                         QStringLiteral("0.1") + QChar(0x2009) + QStringLiteral("0.1 ");
    // Leading and trailing white space yields no empty fields, and two tabs in a row count as one
    // separator.
    EXPECT_EQ(toList(splitLabelFields(line)), (QStringList{"0", "0.5", "0.5", "0.1", "0.1"}));
    // U+200B (zero width space) and U+FEFF are not white space.
    EXPECT_EQ(splitLabelFields(QStringLiteral("a") + QChar(0x200B) + QStringLiteral("b")).size(), 1);
}

TEST(LabelFieldsTest, WhiteSpaceTableMatchesTheUnicodeProperty)
{
    // Runs past U+3000, the last white space character, and checks each code point on the way, so
    // an extra entry in the table is found as well as a missing one.
    for (char32_t c = 0; c < 0x3100; ++c) {
        const bool expected = (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
                              (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
                              c == 0x205F || c == 0x3000;
        EXPECT_EQ(isUnicodeWhiteSpace(c), expected) << std::hex << static_cast<unsigned>(c);
    }
}

// Blank is narrower than the white space that separates fields: a no-break space splits fields,
// yet a line holding nothing else is not blank.
TEST(LabelFieldsTest, BlankMeansOnlySpacesAndTabs)
{
    EXPECT_TRUE(isBlankLabelLine(u""));
    EXPECT_TRUE(isBlankLabelLine(u" \t "));
    EXPECT_FALSE(isBlankLabelLine(u" x "));
    EXPECT_FALSE(isBlankLabelLine(QString(QChar(0xA0))));
    // The text is judged line by line, so several lines of mere spaces and tabs still count as
    // nothing.
    EXPECT_FALSE(hasNonBlankLine(QStringLiteral("  \n\t\r\n \n")));
    EXPECT_TRUE(hasNonBlankLine(QStringLiteral("  \n x\n")));
}

// --- Numbers ----------------------------------------------------------------------------------

struct IntegerCase {
    const char* text;
    bool integer;
};

class DecimalIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(DecimalIntegerTest, AcceptsAnOptionalSignAndDigitsOnly)
{
    EXPECT_EQ(isDecimalInteger(QString::fromUtf8(GetParam().text)), GetParam().integer) << GetParam().text;
}

// Only the form of the text is judged, never its value: leading zeros pass, and so does a number
// of thirty digits that no built-in integer could hold. The last entry is a digit outside ASCII
// and is refused.
INSTANTIATE_TEST_SUITE_P(Table, DecimalIntegerTest,
                         ::testing::Values(IntegerCase{"0", true}, IntegerCase{"12", true}, IntegerCase{"+3", true},
                                           IntegerCase{"-3", true}, IntegerCase{"007", true},
                                           IntegerCase{"123456789012345678901234567890", true}, IntegerCase{"", false},
                                           IntegerCase{"+", false}, IntegerCase{"1.0", false},
                                           IntegerCase{"1e2", false}, IntegerCase{"0x1", false},
                                           IntegerCase{"a", false}, IntegerCase{"--1", false},
                                           IntegerCase{"\xd9\xa1", false}));

struct FloatCase {
    const char* text;
    // No value means that the text is not a number at all, which differs from a number that parses
    // to infinity or NaN.
    std::optional<double> value; // NaN stands for "a NaN"
};

class FloatingPointTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatingPointTest, ParsesDecimalNotationWithExponent)
{
    const auto parsed = parseFloatingPoint(QString::fromUtf8(GetParam().text));
    const auto& expected = GetParam().value;
    // Fatal on failure, because the code below reads the parsed value whenever one is expected.
    ASSERT_EQ(parsed.has_value(), expected.has_value()) << GetParam().text;
    if (!expected)
        return;
    // NaN is unequal even to itself, so it needs its own check. The other values are compared
    // exactly, without a tolerance.
    if (std::isnan(*expected))
        EXPECT_TRUE(std::isnan(*parsed)) << GetParam().text;
    else
        EXPECT_EQ(*parsed, *expected) << GetParam().text;
}

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Numbers out of range are accepted: 1e999 becomes infinity and 1e-999 becomes zero, while
// 4.9e-324 survives as the smallest positive double. The whole text has to match, so an unfinished
// exponent, a decimal comma, hexadecimal notation or a trailing f is refused and not read up to
// the odd character.
INSTANTIATE_TEST_SUITE_P(Table, FloatingPointTest,
                         ::testing::Values(FloatCase{"0.5", 0.5}, FloatCase{"1", 1.0}, FloatCase{"+0.25", 0.25},
                                           FloatCase{"-2", -2.0}, FloatCase{".5", 0.5}, FloatCase{"5.", 5.0},
                                           FloatCase{"1e-1", 0.1}, FloatCase{"2.5E+2", 250.0}, FloatCase{"1e999", inf},
                                           FloatCase{"-1e999", -inf}, FloatCase{"1e-999", 0.0},
                                           FloatCase{"4.9e-324", 4.9e-324}, FloatCase{"inf", inf},
                                           FloatCase{"-Infinity", -inf}, FloatCase{"nan", nan}, FloatCase{"NaN", nan},
                                           FloatCase{"", std::nullopt}, FloatCase{".", std::nullopt},
                                           FloatCase{"e5", std::nullopt}, FloatCase{"1e", std::nullopt},
                                           FloatCase{"1e+", std::nullopt}, FloatCase{"0,5", std::nullopt},
                                           FloatCase{"0x1p3", std::nullopt}, FloatCase{"1.5f", std::nullopt},
                                           FloatCase{"+-1", std::nullopt}, FloatCase{"infinit", std::nullopt},
                                           FloatCase{"nan(1)", std::nullopt}, FloatCase{"1..2", std::nullopt}));

// --- The three tests of box lines ------------------------------------------------------------

struct LineCase {
    const char* name;
    QString line;
    // Strict: five fields, an integer class, a centre from 0 to 1 with both ends included, and
    // sides above 0 and up to 1.
    bool valid;
    // Lenient: five fields and two sides above 0. The class and the centre are not looked at.
    bool hole;
};

class BoxLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(BoxLineTest, ValidityAndHoleCount)
{
    EXPECT_EQ(isValidLabelLine(GetParam().line), GetParam().valid);
    // The text is a single line, so the count can only be 0 or 1.
    EXPECT_EQ(countHoles(GetParam().line), GetParam().hole ? 1 : 0);
}

// The two columns part where only the strict test looks: "0 1.2 0.5 0.1 0.1" has its centre
// outside the picture, and "0 0,5 0.5 0.1 0.1" has an unreadable x, yet both count as holes. An
// infinite width is above 0 and counts, but a NaN width is not above anything and does not. Such
// lines may still yield no pixel box, since the conversion wants finite numbers.
INSTANTIATE_TEST_SUITE_P(
    Table, BoxLineTest,
    ::testing::Values(LineCase{"plain", QStringLiteral("0 0.5 0.5 0.1 0.1"), true, true},
                      LineCase{"zeroWidth", QStringLiteral("0 0.5 0.5 0 0.1"), false, false},
                      LineCase{"centreOutside", QStringLiteral("0 1.2 0.5 0.1 0.1"), false, true},
                      LineCase{"letterClass", QStringLiteral("a 0.5 0.5 0.1 0.1"), false, true},
                      LineCase{"sixFields", QStringLiteral("0 0.5 0.5 0.1 0.1 0"), false, false},
                      LineCase{"fourFields", QStringLiteral("0 0.5 0.5 0.1"), false, false},
                      LineCase{"edgesIncluded", QStringLiteral("0 0 1 1 1"), true, true},
                      LineCase{"negativeX", QStringLiteral("0 -0.1 0.5 0.1 0.1"), false, true},
                      LineCase{"widthOverOne", QStringLiteral("0 0.5 0.5 1.5 0.1"), false, true},
                      LineCase{"negativeHeight", QStringLiteral("0 0.5 0.5 0.1 -0.1"), false, false},
                      LineCase{"nanX", QStringLiteral("0 nan 0.5 0.1 0.1"), false, true},
                      LineCase{"nanWidth", QStringLiteral("0 0.5 0.5 nan 0.1"), false, false},
                      LineCase{"infiniteWidth", QStringLiteral("0 0.5 0.5 inf 0.1"), false, true},
                      LineCase{"signedClassAndExponent", QStringLiteral("+1 5e-1 0.5 1E-1 .1"), true, true},
                      LineCase{"floatClass", QStringLiteral("0.0 0.5 0.5 0.1 0.1"), false, true},
                      LineCase{"tabsAndNoBreakSpace",
                               QStringLiteral("0\t0.5") + QChar(0xA0) + QStringLiteral("0.5  0.1 0.1"), true, true},
                      LineCase{"decimalComma", QStringLiteral("0 0,5 0.5 0.1 0.1"), false, true},
                      LineCase{"blank", QStringLiteral("   "), false, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(CountHolesTest, CountsLinesAcrossEveryLineBreak)
{
    const QString box = testing::DatasetFixture::boxLine(0.5, 0.5, 0.1, 0.1);
    EXPECT_EQ(countHoles(box + QStringLiteral("\r\n\r\n") + box + QStringLiteral("\r\n")), 2);
    // Three single-character separators and a vertical tab stand between four boxes; missing one
    // would merge two lines into one of more than five fields.
    EXPECT_EQ(countHoles(box + QChar(0x2028) + box + QChar(0x85) + box + QStringLiteral("\v") + box), 4);
    EXPECT_EQ(countHoles(QStringLiteral(" \t\n\n\t")), 0);
    EXPECT_EQ(countHoles(QString()), 0);
}

// --- Reading label files ---------------------------------------------------------------------

struct ReadCase {
    const char* name;
    QByteArray bytes;
    // No value means unreadable. An empty file is readable and gives empty text, so the two must
    // not be mixed up.
    std::optional<QString> text;
};

class ReadLabelFileTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadLabelFileTest, ReadsStrictUtf8)
{
    testing::DatasetFixture dataset;
    const QString path = dataset.addFile(QStringLiteral("label.txt"), GetParam().bytes);
    EXPECT_EQ(readLabelFile(path), GetParam().text);
}

// Only one leading byte order mark is dropped; a second stays in the text as U+FEFF. Its literal
// is split in two because a hex escape takes as many hex digits as follow, so the 0 would
// otherwise become part of the escape. The refused inputs are a lone Latin-1 byte, an overlong
// form, an encoded surrogate (U+D800), a code point past U+10FFFF and a sequence that ends early;
// each makes the whole file unreadable, with no replacement characters.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadLabelFileTest,
    ::testing::Values(ReadCase{"ascii", "0 0.5 0.5 0.1 0.1\n", QStringLiteral("0 0.5 0.5 0.1 0.1\n")},
                      ReadCase{"empty", "", QString()}, ReadCase{"twoByte", "\xc3\xa9", QString(QChar(0xE9))},
                      ReadCase{"fourByte", "\xf0\x9f\x8e\xaf", QString::fromUtf8("\xf0\x9f\x8e\xaf")},
                      ReadCase{"byteOrderMarkDropped",
                               "\xef\xbb\xbf"
                               "0",
                               QStringLiteral("0")},
                      ReadCase{"secondByteOrderMarkKept", "\xef\xbb\xbf\xef\xbb\xbf", QString(QChar(0xFEFF))},
                      ReadCase{"latin1", "caf\xe9", std::nullopt}, ReadCase{"overlong", "\xc0\xaf", std::nullopt},
                      ReadCase{"encodedSurrogate", "\xed\xa0\x80", std::nullopt},
                      ReadCase{"beyondUnicode", "\xf4\x90\x80\x80", std::nullopt},
                      ReadCase{"truncated", "\xe2\x82", std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ReadLabelFileErrorsTest, MissingFilesAndFoldersAreUnreadable)
{
    testing::DatasetFixture dataset;
    EXPECT_EQ(readLabelFile(dataset.path(QStringLiteral("missing.txt"))), std::nullopt);
    // The folder carries a label file's name, so it is the failed read and not the extension that
    // gives no value.
    EXPECT_EQ(readLabelFile(dataset.addFolder(QStringLiteral("folder.txt"))), std::nullopt);
}

} // namespace
} // namespace scorvane
