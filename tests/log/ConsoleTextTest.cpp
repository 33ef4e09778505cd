/*
 * Checks how console text is counted, trimmed and turned into Qt character formats. Two units run
 * side by side: graphemeCount, characterCount and the argument of keepLast count user-perceived
 * characters, while length and the result of keepLast count UTF-16 code units. Mixing them up goes
 * unnoticed with plain ASCII, which is why the tables include emoji and combining marks.
 */
#include "log/ConsoleText.h"

#include "LogTestSupport.h"

#include <QTextCharFormat>

#include <gtest/gtest.h>

#include <vector>

namespace scorvane {
namespace {

using namespace Qt::StringLiterals;

// Regional indicators pair up, so four of them are two flags. A carriage return with its line feed
// is one character, and so are three Hangul jamo that form a syllable.
TEST(GraphemeCountTest, CountsUserPerceivedCharacters)
{
    const std::vector<std::pair<QString, qsizetype>> cases = {
        {u""_s, 0},
        {u"ab"_s, 2},
        {u"\r\n"_s, 1},
        {u"a\r\nb"_s, 3},
        {u"e\u0301"_s, 1},
        {u"\U0001F44D\U0001F3FD"_s, 1},
        {u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s, 1},
        {u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"_s, 2},
        {u"\u1100\u1161\u11A8"_s, 1},
        {u"x\U0001F44Dy"_s, 3},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(graphemeCount(text), expected) << text.toStdString();
}

struct KeepLastCase {
    const char* name;
    std::vector<QString> appended;
    qsizetype keep;
    QString kept;
    qsizetype characters;
    // In code units: dropping "ab", the thumb and the tone removes 2 + 2 + 2 = 6.
    qsizetype removedLength;
};

TEST(ConsoleTextTest, KeepLastDropsWholeCharactersFromTheFront)
{
    const QString thumb = u"\U0001F44D"_s;
    const QString tone = u"\U0001F3FD"_s;
    const std::vector<KeepLastCase> cases = {
        {"under the cap", {"abc", "de"}, 5, "abcde", 5, 0},
        {"inside the first run", {"abc", "de"}, 4, "bcde", 4, 1},
        {"whole first run", {"abc", "de"}, 2, "de", 2, 3},
        {"across runs", {"abc", "de"}, 1, "e", 1, 4},
        {"nothing kept", {"abc", "de"}, 0, "", 0, 5},
        {"emoji kept whole", {"a" + thumb + tone, "b"}, 2, thumb + tone + "b", 2, 1},
        {"cluster split over runs kept", {"ab" + thumb, tone + "c"}, 2, thumb + tone + "c", 2, 2},
        // Once the emoji is gone, the modifier that continued it counts as a character of its own.
        {"cluster split over runs dropped", {"ab" + thumb, tone + "c"}, 1, "c", 1, 6},
    };
    // Each piece is appended separately with the same empty style, so a cluster can lie across two
    // appends.
    for (const KeepLastCase& c : cases) {
        ConsoleText text;
        for (const QString& piece : c.appended)
            text.append(piece, {});
        EXPECT_EQ(text.keepLast(c.keep), c.removedLength) << c.name;
        EXPECT_EQ(text.plainText(), c.kept) << c.name;
        EXPECT_EQ(text.characterCount(), c.characters) << c.name;
        EXPECT_EQ(text.length(), c.kept.size()) << c.name;
    }
}

TEST(ConsoleTextTest, TrimmingKeepsEachRunsStyle)
{
    const ConsoleStyle bold = plain().bold();
    const ConsoleStyle red = plain().fg(ConsoleColor::named(ConsoleColorRole::Red));
    ConsoleText text;
    text.append("one ", bold);
    text.append("two", red);
    // "one two" has 7 characters, so keeping 5 cuts "on" from the bold run and leaves the red one
    // whole.
    text.keepLast(5);
    const QList<ConsoleRun> expected = {{"e ", bold}, {"two", red}};
    EXPECT_EQ(text.runs(), expected);
}

TEST(ConsoleCharFormatTest, NamedColoursFollowTheAppearanceFixedOnesDoNot)
{
    const ConsoleStyle style =
        plain().fg(ConsoleColor::named(ConsoleColorRole::Red)).bg(ConsoleColor::rgb(1, 2, 3)).bold().underline();
    const QTextCharFormat light = consoleCharFormat(style, ConsoleColorScheme::light());
    const QTextCharFormat dark = consoleCharFormat(style, ConsoleColorScheme::dark());
    EXPECT_EQ(light.fontWeight(), QFont::Bold);
    EXPECT_FALSE(light.fontItalic());
    EXPECT_TRUE(light.fontUnderline());
    EXPECT_NE(light.foreground().color(), dark.foreground().color());
    EXPECT_EQ(light.background().color(), QColor(1, 2, 3));
    EXPECT_EQ(dark.background().color(), QColor(1, 2, 3));

    // This local hides the plain() helper for the rest of the test. An empty style must leave both
    // brushes unset rather than fill in a default colour, which hasProperty can tell apart.
    const QTextCharFormat plain = consoleCharFormat({}, ConsoleColorScheme::dark());
    EXPECT_FALSE(plain.hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_FALSE(plain.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
}

TEST(ConsoleColorSchemeTest, PrimaryTextFollowsTheAppearance)
{
    const ConsoleColor primary = ConsoleColor::named(ConsoleColorRole::PrimaryText);
    // Lightness runs from 0 to 255. The bounds ask for dark text on light and light text on dark
    // without fixing the exact shades.
    EXPECT_LT(primary.resolved(ConsoleColorScheme::light()).lightness(), 100);
    EXPECT_GT(primary.resolved(ConsoleColorScheme::dark()).lightness(), 150);
}

} // namespace
} // namespace scorvane
