/*
 * Feeds terminal output to ANSITrainingLog in chunks and checks the styled runs it stores, the
 * unfinished escape sequence it holds back and the cap on its length. Style, pending escape and
 * text carry over from one feed to the next, so the way a case splits its chunks is part of what
 * it tests. The style codes and the colour table are also tested directly, through applySGR and
 * paletteColor, without the sequence parser around them.
 */
#include "log/ANSITrainingLog.h"

#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace scorvane {
namespace {

using namespace Qt::StringLiterals;

const ConsoleColor red = ConsoleColor::named(ConsoleColorRole::Red);
const ConsoleColor green = ConsoleColor::named(ConsoleColorRole::Green);

// Adds ESC as a separate character because a \x1B in the literal would take in hex digits that
// follow it, as in "7Y". An empty rest gives a lone ESC.
QString esc(const char* rest)
{
    return QChar(0x1B) + QString::fromUtf8(rest);
}

// Returns the log after the last chunk. The updates from feed are dropped, as the callers look
// only at the end state.
ANSITrainingLog fed(const std::vector<QString>& chunks)
{
    ANSITrainingLog log;
    for (const QString& chunk : chunks)
        (void)log.feed(chunk);
    return log;
}

struct FeedCase {
    const char* name;
    std::vector<QString> chunks;
    QList<ConsoleRun> shown;
    // What the log still holds back after the last chunk, with its ESC; empty when nothing is
    // waiting.
    QString pendingEscape;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name instead of the
// raw bytes of the case.
void PrintTo(const FeedCase& c, std::ostream* os)
{
    *os << c.name;
}

class FeedTest : public ::testing::TestWithParam<FeedCase> {};

TEST_P(FeedTest, ShowsVisibleCharactersWithTheirStyles)
{
    const FeedCase& c = GetParam();
    const ANSITrainingLog log = fed(c.chunks);
    // An expected list has one run per stretch of equal style, even where the text came in several
    // chunks, so the stored runs go through merged first.
    EXPECT_EQ(merged(log.text.runs()), c.shown);
    EXPECT_EQ(log.pendingEscape, c.pendingEscape);
}

// ESC and ] bring this to 4096 characters, the most that may wait. One more "a" makes 4097 and the
// pending text is thrown away.
const QString osc4094 = esc("]") + QString(4094, u'a');
// Also 4096 characters, but each accented e takes two code units, so the string is 2 + 8188 = 8190
// units long. A limit counted in units would discard it.
const QString oscClusters4094 = esc("]") + u"e\u0301"_s.repeated(4094);

// A sequence cut off at a chunk's end is held back, except after "ESC (", which is dropped at once
// so that the next B shows as text. When pending text goes over the limit, the parser forgets it
// was inside a title: "bcd" then shows as text, the bell is dropped as a control code and Z
// follows. A lone carriage return is removed without overwriting, so "50%\r60%" gives "50%60%".
// GoogleTest builds test names from the case names, which must therefore be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Chunks, FeedTest,
    ::testing::Values(
        FeedCase{"Plain", {"Epoch 1"}, {{"Epoch 1", {}}}, {}},
        FeedCase{"BoldRedThenReset",
                 {esc("[1;31mError") + esc("[0m done")},
                 {{"Error", plain().fg(red).bold()}, {" done", {}}},
                 {}},
        FeedCase{"CarriageReturnDropped", {"50%\r60%"}, {{"50%60%", {}}}, {}},
        FeedCase{"WindowsLineEndKeepsTheLineBreak", {"a\r\nb"}, {{"a\nb", {}}}, {}},
        FeedCase{"WindowsLineEndSplitAcrossChunks", {"a\r", "\nb"}, {{"a\nb", {}}}, {}},
        FeedCase{"ControlCodesDroppedTabAndLineFeedKept",
                 {QString::fromUtf8("a\bb\x07"
                                    "c\x7f\x01\td\ne")},
                 {{"abc\td\ne", {}}},
                 {}},
        FeedCase{"NonColourControlSequencesIgnored", {esc("[?25lA") + esc("[2KB") + esc("[10;5H")}, {{"AB", {}}}, {}},
        FeedCase{"SequenceSplitInsideParameters", {esc("[3"), "1mX"}, {{"X", plain().fg(red)}}, {}},
        FeedCase{"UnfinishedSequenceWaits", {"A" + esc("[3")}, {{"A", {}}}, esc("[3")},
        FeedCase{"LoneEscapeAtTheEndWaits", {"A" + esc(""), "[1mB"}, {{"A", {}}, {"B", plain().bold()}}, {}},
        FeedCase{"TitleEndedByBell", {esc("]0;title\x07") + "Done"}, {{"Done", {}}}, {}},
        FeedCase{"LinkEndedByStringTerminator",
                 {esc("]8;;http://example.com") + esc("\\link") + esc("]8;;") + esc("\\")},
                 {{"link", {}}},
                 {}},
        FeedCase{"TitleSplitAcrossChunks", {esc("]0;tit"), QString::fromUtf8("le\x07Z")}, {{"Z", {}}}, {}},
        FeedCase{"TitleWithoutEndWaits", {esc("]0;title")}, {}, esc("]0;title")},
        FeedCase{"CharacterSetSelectionDropped", {esc("(BX") + esc("7Y")}, {{"XY", {}}}, {}},
        FeedCase{"CutOffEscapeDroppedNextChunkShown", {"A" + esc("("), "B"}, {{"AB", {}}}, {}},
        FeedCase{"PendingAtTheLimitIsKept", {osc4094, "bcd\x07Z"}, {{"Z", {}}}, {}},
        FeedCase{"PendingOverTheLimitIsDiscarded", {osc4094 + "a", "bcd\x07Z"}, {{"bcdZ", {}}}, {}},
        FeedCase{"PendingLimitCountsCharactersNotCodeUnits", {oscClusters4094, "\x07Z"}, {{"Z", {}}}, {}},
        FeedCase{"CombiningMarkAfterASequenceIsText",
                 {"e" + esc("[31m") + u"\u0301X"_s},
                 {{"e", {}}, {u"\u0301X"_s, plain().fg(red)}},
                 {}},
        FeedCase{
            "StylesCarryOverChunks", {esc("[32mA"), "B", esc("[39mC")}, {{"AB", plain().fg(green)}, {"C", {}}}, {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The codes in before set up a style, and parameters is then applied on top of it. Both are the
// text between "ESC [" and "m".
struct SGRCase {
    const char* name;
    const char* before;
    const char* parameters;
    ConsoleStyle expected;
};

void PrintTo(const SGRCase& c, std::ostream* os)
{
    *os << c.name;
}

class SGRTest : public ::testing::TestWithParam<SGRCase> {};

TEST_P(SGRTest, AppliesCodesLeftToRight)
{
    const SGRCase& c = GetParam();
    ANSITrainingLog log;
    log.applySGR(QString::fromUtf8(c.before));
    log.applySGR(QString::fromUtf8(c.parameters));
    EXPECT_EQ(log.currentStyle(), c.expected);
}

const ConsoleColor blue = ConsoleColor::named(ConsoleColorRole::Blue);

// In "1;;4" the empty piece counts as 0 and clears bold, leaving underline. An extended colour
// with all its codes present uses them up even when a value is out of range: "38;2;300;0;0;1"
// keeps green, and the last 1 sets bold. When codes are missing, nothing is used up and the rest
// is read one by one: in "38;2;1;4" the 2 is unsupported, 1 sets bold and 4 underline.
INSTANTIATE_TEST_SUITE_P(
    Parameters, SGRTest,
    ::testing::Values(
        SGRCase{"EmptyResetsEverything", "1;3;4;31;42", "", {}},
        SGRCase{"ZeroResetsEverything", "1;3;4;31;42", "0", {}},
        SGRCase{"EmptyPieceIsZero", "31", "1;;4", plain().underline()},
        SGRCase{"StylesOn", "", "1;3;4", plain().bold().italic().underline()},
        SGRCase{"StylesOff", "1;3;4", "22;23;24", {}}, SGRCase{"DefaultColours", "31;42", "39;49", {}},
        SGRCase{"BasicColours", "", "30;47",
                plain().fg(named(ConsoleColorRole::PrimaryText)).bg(named(ConsoleColorRole::SecondaryText))},
        SGRCase{"BrightColours", "", "90;107",
                plain().fg(named(ConsoleColorRole::Grey)).bg(named(ConsoleColorRole::PrimaryText))},
        SGRCase{"BrightPink", "", "95", plain().fg(named(ConsoleColorRole::Pink))},
        SGRCase{"Palette196IsPureRed", "", "38;5;196", plain().fg(ConsoleColor::rgb(255, 0, 0))},
        SGRCase{"PaletteBackground", "", "48;5;232", plain().bg(ConsoleColor::rgb(8, 8, 8))},
        SGRCase{"PaletteOutOfRangeKeepsColour", "34", "38;5;300", plain().fg(blue)},
        SGRCase{"PaletteConsumesTwoCodes", "", "38;5;1;4", plain().fg(named(ConsoleColorRole::Red)).underline()},
        SGRCase{"TrueColour", "", "38;2;10;20;30", plain().fg(ConsoleColor::rgb(10, 20, 30))},
        SGRCase{"TrueColourBackground", "", "48;2;255;128;0", plain().bg(ConsoleColor::rgb(255, 128, 0))},
        SGRCase{"TrueColourOutOfRangeConsumesFourCodes", "32", "38;2;300;0;0;1",
                plain().fg(named(ConsoleColorRole::Green)).bold()},
        SGRCase{"PaletteCutShortConsumesNothing", "34", "38;5", plain().fg(blue)},
        SGRCase{"TrueColourCutShortReadsTheRestAsCodes", "34", "38;2;1;4", plain().fg(blue).bold().underline()},
        SGRCase{"MalformedPieceIgnored", "", "?1;4", plain().underline()},
        SGRCase{"HugeNumberIgnored", "", "99999999999;1", plain().bold()},
        SGRCase{"UnsupportedStylesIgnored", "", "2;5;7;9", {}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct PaletteCase {
    int index;
    std::optional<ConsoleColor> expected;
};

TEST(PaletteColorTest, MapsEveryRangeOfTheTable)
{
    using Role = ConsoleColorRole;
    // Indices 16 to 231 form a 6×6×6 cube, 16 + 36r + 6g + b, where level 0 is 0 and level n is 55
    // + 40n. For 110 the rest is 94 = 2·36 + 3·6 + 4, which gives 135, 175, 215. From 232 on,
    // greys are 8 + 10 × (index − 232), so 244 is 128.
    const std::vector<PaletteCase> cases = {
        {-1, std::nullopt},
        {0, named(Role::PrimaryText)},
        {5, named(Role::Purple)},
        {6, named(Role::Cyan)},
        {7, named(Role::SecondaryText)},
        {8, named(Role::Grey)},
        {11, named(Role::Yellow)},
        {13, named(Role::Pink)},
        {15, named(Role::PrimaryText)},
        {16, ConsoleColor::rgb(0, 0, 0)},
        {21, ConsoleColor::rgb(0, 0, 255)},
        {110, ConsoleColor::rgb(135, 175, 215)},
        {231, ConsoleColor::rgb(255, 255, 255)},
        {232, ConsoleColor::rgb(8, 8, 8)},
        {244, ConsoleColor::rgb(128, 128, 128)},
        {255, ConsoleColor::rgb(238, 238, 238)},
        {256, std::nullopt},
    };
    for (const PaletteCase& c : cases)
        EXPECT_EQ(paletteColor(c.index), c.expected) << "index " << c.index;
}

TEST(ANSITrainingLogCapTest, KeepsTheLastCharactersWithTheirStyles)
{
    ANSITrainingLog log;
    // A and B plus maxCharacters - 1 letters are one character over the cap, so only A goes and B
    // keeps its green.
    const ConsoleUpdate update =
        log.feed(esc("[32mAB") + esc("[1;31m") + QString(ANSITrainingLog::maxCharacters - 1, u'r'));
    EXPECT_EQ(log.text.characterCount(), ANSITrainingLog::maxCharacters);
    EXPECT_EQ(update.trimmedLength, 1);
    const QList<ConsoleRun> expected = {
        {"B", plain().fg(green)},
        {QString(ANSITrainingLog::maxCharacters - 1, u'r'), plain().fg(red).bold()},
    };
    EXPECT_EQ(merged(log.text.runs()), expected);
}

struct ClusterCapCase {
    const char* name;
    // One user-perceived character made of several code units, so counting units or code points
    // would give a wrong total.
    QString character;
};

TEST(ANSITrainingLogCapTest, CountsUserPerceivedCharacters)
{
    const std::vector<ClusterCapCase> cases = {
        {"emoji with skin tone", u"\U0001F44D\U0001F3FD"_s},
        {"combining accent", u"e\u0301"_s},
        {"family sequence", u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s},
        {"flag", u"\U0001F1E9\U0001F1EA"_s},
    };
    // The 12,000 characters fed in the loop plus the final two have to reach maxCharacters, or the
    // cap is never tested. Raise the loop count if the cap grows beyond that.
    for (const ClusterCapCase& c : cases) {
        ANSITrainingLog log;
        // Fed in small chunks so that the cap is reached across many runs.
        for (int i = 0; i < 120; ++i)
            (void)log.feed(c.character.repeated(100));
        (void)log.feed(esc("[4m") + c.character + "!");
        EXPECT_EQ(log.text.characterCount(), ANSITrainingLog::maxCharacters) << c.name;
        // All kept characters are whole clusters except the closing "!", which is a single code
        // unit.
        EXPECT_EQ(log.text.length(), (ANSITrainingLog::maxCharacters - 1) * c.character.size() + 1) << c.name;
        // A cut inside a cluster would leave the text starting with a stray modifier or joiner.
        EXPECT_EQ(log.text.plainText().left(c.character.size()), c.character) << c.name;
    }
}

// A cluster counts once even when a chunk border and a style change fall inside it: o, k, space,
// thumb with skin tone and accented e make 5.
TEST(ANSITrainingLogTest, ModifierInALaterChunkJoinsTheCharacterBefore)
{
    ANSITrainingLog log;
    (void)log.feed(u"ok \U0001F44D"_s);
    (void)log.feed(esc("[31m") + u"\U0001F3FD"_s);
    (void)log.feed(u"e"_s);
    (void)log.feed(esc("[0m") + u"\u0301"_s);
    EXPECT_EQ(log.text.characterCount(), 5);
    EXPECT_EQ(log.text.plainText(), u"ok \U0001F44D\U0001F3FDe\u0301"_s);
}

} // namespace
} // namespace scorvane
