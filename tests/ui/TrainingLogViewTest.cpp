/*
 * Drives a real TrainingConsole and checks that the TrainingLogView attached to it shows the same
 * text, colours and scroll position. Tests append messages holding ANSI colour codes, wait in
 * settle() until the view has caught up, and then read the child widgets. Reset and palette
 * changes are checked without that wait, so the view has to react to them at once. Several tests
 * add enough lines to overflow the view or the log, since following and trimming only matter then.
 */
#include "ui/TrainingLogView.h"

#include "log/TrainingConsole.h"
#include "support/EventLoopWait.h"
#include "ui/TextStyles.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace scorvane {
namespace {

// Puts the escape character in front of rest, so esc("[32m") gives the code that switches to
// green.
QString esc(const char* rest)
{
    return QChar(0x1B) + QString::fromUtf8(rest);
}

class TrainingLogViewTest : public ::testing::Test {
protected:
    TrainingLogViewTest()
        : view(console)
    {
        // A fixed, small size makes the text overflow after a modest number of lines, which the
        // scrolling tests rely on.
        view.resize(640, 240);
        view.show();
    }

    // The child widgets are looked up by object name, so these strings must match the names the
    // view sets.
    QPlainTextEdit& text() { return *view.findChild<QPlainTextEdit*>("trainingLogText"); }
    QLabel& placeholder() { return *view.findChild<QLabel*>("trainingLogPlaceholder"); }
    QCheckBox& follow() { return *view.findChild<QCheckBox*>("followLatestOutput"); }
    QScrollBar& bar() { return *text().verticalScrollBar(); }
    bool atBottom() { return bar().value() == bar().maximum(); }

    void appendLines(int count, int first = 0)
    {
        for (int line = first; line < first + count; ++line)
            console.append(esc(line % 2 ? "[32m" : "[0m") + QStringLiteral("line %1 of the training output").arg(line));
        settle();
    }

    // Messages in a burst reach the text with the next frame; waits until it mirrors the log.
    void settle()
    {
        // ASSERT_TRUE returns from the enclosing function, which therefore has to return void.
        ASSERT_TRUE(testing::processEventsUntil(
            [this] { return text().toPlainText() == console.consoleTail().plainText(); }, 2000));
        QApplication::processEvents();
    }

    // The text colour of the character before position.
    QColor colorBefore(int position)
    {
        // QTextCursor::charFormat() describes the character to the left of the cursor, so position
        // 1 reads the first character.
        QTextCursor cursor(text().document());
        cursor.setPosition(position);
        return cursor.charFormat().foreground().color();
    }

    QString topLineText()
    {
        // The vertical scroll bar of a QPlainTextEdit counts lines, not pixels, so its value is
        // the number of the top line.
        const QTextBlock block = text().document()->findBlockByLineNumber(bar().value());
        return block.text();
    }

    // The console is declared before the view that refers to it, so it is built first and
    // destroyed last.
    TrainingConsole console;
    TrainingLogView view;
};

TEST_F(TrainingLogViewTest, FreshViewShowsThePlaceholderAndFollows)
{
    EXPECT_TRUE(placeholder().isVisible());
    EXPECT_FALSE(text().isVisible());
    EXPECT_EQ(placeholder().text(), "Training output will appear here when training starts.");
    EXPECT_EQ(placeholder().palette().color(QPalette::WindowText), text_styles::secondaryTextColor(view));
    EXPECT_TRUE(follow().isChecked());
    EXPECT_EQ(follow().text(), "Follow latest output");
    EXPECT_EQ(follow().toolTip(), "Turn off to read earlier output without automatic scrolling.");
}

TEST_F(TrainingLogViewTest, ShowsStyledTextOfEachMessage)
{
    // The code 1;31 means bold red and 0 resets both. The messages carry no line break, yet the
    // text below has one between them.
    console.append(esc("[1;31mError") + esc("[0m done"));
    console.append(esc("[38;2;10;20;30mrgb"));
    settle();
    EXPECT_FALSE(placeholder().isVisible());
    EXPECT_TRUE(text().isVisible());
    EXPECT_EQ(text().toPlainText(), "Error done\nrgb");

    const QColor red =
        ConsoleColor::named(ConsoleColorRole::Red).resolved(ConsoleColorScheme::fromPalette(view.palette()));
    QTextCursor cursor(text().document());
    cursor.setPosition(1);
    EXPECT_EQ(cursor.charFormat().foreground().color(), red);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    // Position 8 reads the "o" of "done", after the reset. Having no brush at all, rather than a
    // black one, lets the text take the palette's colour.
    cursor.setPosition(8);
    EXPECT_FALSE(cursor.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Normal);
    EXPECT_EQ(colorBefore(13), QColor(10, 20, 30));
}

TEST_F(TrainingLogViewTest, FollowingKeepsTheNewestLineInView)
{
    // Checked after each line, not just at the end, so that a view lagging behind for a moment is
    // counted too.
    int notAtBottom = 0;
    for (int line = 0; line < 500; ++line) {
        appendLines(1, line);
        if (!atBottom())
            ++notAtBottom;
    }
    // Without overflow, value and maximum would both be 0 and atBottom() would hold trivially.
    EXPECT_GT(bar().maximum(), 0);
    EXPECT_EQ(notAtBottom, 0);
}

TEST_F(TrainingLogViewTest, NotFollowingLeavesTheScrollPositionAlone)
{
    appendLines(100);
    follow().setChecked(false);
    EXPECT_FALSE(view.followLog());
    bar().setValue(bar().maximum() / 2);
    const int middle = bar().value();
    appendLines(20, 100);
    EXPECT_EQ(bar().value(), middle);

    // Turning following back on has to jump to the end by itself, with no new message arriving.
    follow().click();
    EXPECT_TRUE(view.followLog());
    EXPECT_TRUE(atBottom());
}

TEST_F(TrainingLogViewTest, NotFollowingKeepsTheTopLineWhileTheFrontIsTrimmed)
{
    appendLines(600);
    // The log must be exactly full here, so that the ten lines added later push out text at the
    // front.
    ASSERT_EQ(console.consoleTail().characterCount(), ANSITrainingLog::maxCharacters);
    view.setFollowLog(false);
    // Halfway down, the top line is far enough from the front to survive the trimming.
    bar().setValue(bar().maximum() / 2);
    const QString top = topLineText();
    const int before = bar().value();
    appendLines(10, 600);
    EXPECT_EQ(topLineText(), top);
    // Lines removed above the view give the same text a smaller line number, so the scroll value
    // has to drop for the picture to stand still.
    EXPECT_LT(bar().value(), before);
}

TEST_F(TrainingLogViewTest, MirrorsTheLogThroughTrimming)
{
    appendLines(1200);
    const ConsoleText& tail = console.consoleTail();
    EXPECT_EQ(text().toPlainText(), tail.plainText());
    const QColor green =
        ConsoleColor::named(ConsoleColorRole::Green).resolved(ConsoleColorScheme::fromPalette(view.palette()));
    int position = 0;
    int checked = 0;
    for (const ConsoleRun& run : tail.runs()) {
        position += static_cast<int>(run.text.size());
        // Runs without a colour are the even lines. A run ending in a line break is skipped,
        // because the character before its end is the break and not a letter.
        if (run.style.foreground && !run.text.endsWith(u'\n')) {
            EXPECT_EQ(colorBefore(position), green) << "run ending at " << position;
            ++checked;
        }
    }
    // Makes sure the loop really compared colours and did not skip nearly everything.
    EXPECT_GT(checked, 100);
}

TEST_F(TrainingLogViewTest, ResetBringsBackThePlaceholder)
{
    appendLines(5);
    console.reset();
    EXPECT_TRUE(placeholder().isVisible());
    EXPECT_TRUE(text().document()->isEmpty());
    console.append("second run");
    settle();
    EXPECT_TRUE(text().isVisible());
    EXPECT_EQ(text().toPlainText(), "second run");
}

TEST_F(TrainingLogViewTest, SelectedTextCanBeCopied)
{
    console.append("Epoch 1");
    console.append(esc("[33mEpoch 2"));
    settle();
    text().selectAll();
    text().copy();
    EXPECT_EQ(QApplication::clipboard()->text(), "Epoch 1\nEpoch 2");
}

TEST_F(TrainingLogViewTest, NamedColoursFollowTheAppearance)
{
    auto withColors = [this](QColor base, QColor text) {
        QPalette palette = view.palette();
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        return palette;
    };
    view.setPalette(withColors(Qt::white, Qt::black));
    // Colour 21 of the 256-colour table is 16 + 5, the strongest blue step with no red or green,
    // hence 0, 0, 255 below.
    console.append(esc("[31mred") + esc("[38;5;21mblue"));
    settle();
    EXPECT_EQ(colorBefore(2), ConsoleColorScheme::light().color(ConsoleColorRole::Red));

    view.setPalette(withColors(QColor(30, 30, 30), QColor(230, 230, 230)));
    // The named red changes with the palette, while the blue, given by number, has to stay as it
    // was.
    EXPECT_EQ(colorBefore(2), ConsoleColorScheme::dark().color(ConsoleColorRole::Red));
    EXPECT_EQ(colorBefore(6), QColor(0, 0, 255));
    EXPECT_EQ(text().toPlainText(), "redblue");
}

} // namespace
} // namespace scorvane
