/*
 * Checks that messages given to TrainingConsole become lines of styled text, and that its signals
 * alone are enough to keep a copy in step. The mirror adds the runs of an update first and then
 * trims from the front; tests compare its runs with consoleTail(). It has to be connected before
 * the first append, since it starts empty and does not read text already in the console.
 */
#include "log/TrainingConsole.h"

#include "LogTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace scorvane {
namespace {

using namespace Qt::StringLiterals;

QString esc(const char* rest)
{
    return QChar(0x1B) + QString::fromUtf8(rest);
}

// Rebuilds the log from the console's signals alone, the way a view follows it.
class ConsoleMirror {
public:
    explicit ConsoleMirror(TrainingConsole& console)
    {
        QObject::connect(&console, &TrainingConsole::appended, &context_, [this](const ConsoleUpdate& update) {
            ++appendedCount;
            for (const ConsoleRun& run : update.runs)
                runs.append(run);
            // The trim may span several runs: with runs of 3 and 5 characters and a trim of 4, the
            // first run goes whole and the second keeps 4.
            qsizetype trim = update.trimmedLength;
            while (trim > 0) {
                const qsizetype take = qMin(trim, runs.first().text.size());
                runs.first().text.remove(0, take);
                // An emptied run must go at once, or the next pass would take 0 characters from it
                // and the loop would never end.
                if (runs.first().text.isEmpty())
                    runs.removeFirst();
                trim -= take;
            }
        });
        QObject::connect(&console, &TrainingConsole::cleared, &context_, [this] {
            ++clearedCount;
            runs.clear();
        });
    }

    QList<ConsoleRun> runs;
    int appendedCount = 0;
    int clearedCount = 0;

private:
    // Receiver of both connections. As the last member it is destroyed first, which disconnects
    // the lambdas before the members they write to are gone.
    QObject context_;
};

struct MessagesCase {
    const char* name;
    std::vector<QString> messages;
    QString shown;
    // Expected count of appended signals, which can be lower than the number of messages.
    int notifications;
};

TEST(TrainingConsoleTest, JoinsMessagesIntoLines)
{
    // A message of line breaks alone sends no signal, while one of escapes alone does, although it
    // adds no text and so causes no line break before the next message.
    const std::vector<MessagesCase> cases = {
        {"first message has no line break", {"Epoch 1"}, "Epoch 1", 1},
        {"second message on its own line", {"Epoch 1", "Epoch 2"}, "Epoch 1\nEpoch 2", 2},
        {"only line breaks change nothing", {"Epoch 1", "\n\n", u"\r\n\u2028"_s}, "Epoch 1", 1},
        {"blanks make a line", {"Epoch 1", "   "}, "Epoch 1\n   ", 2},
        {"line breaks trimmed at both ends only", {u"\r\n\tA\nB \u0085\u2029"_s}, "\tA\nB ", 1},
        {"escapes alone do not start the log", {esc("[31m"), "A"}, "A", 2},
        // The line feed put in front of the second half lands inside the split sequence,
        // so the sequence reads as a malformed parameter and the colour stays.
        {"sequence split over messages", {"A" + esc("[3"), "1mX"}, "AX", 2},
    };
    for (const MessagesCase& c : cases) {
        TrainingConsole console;
        ConsoleMirror mirror(console);
        for (const QString& message : c.messages)
            console.append(message);
        EXPECT_EQ(console.consoleTail().plainText(), c.shown) << c.name;
        EXPECT_EQ(mirror.appendedCount, c.notifications) << c.name;
    }
}

TEST(TrainingConsoleTest, SplitSequenceKeepsThePreviousColour)
{
    TrainingConsole console;
    console.append(esc("[32mA") + esc("[3"));
    console.append("1mX");
    // Joined up, the halves would read [31m and turn the X red. Green on both letters shows that
    // the broken sequence was dropped.
    const QList<ConsoleRun> expected = {{"AX", plain().fg(ConsoleColor::named(ConsoleColorRole::Green))}};
    EXPECT_EQ(merged(console.consoleTail().runs()), expected);
}

TEST(TrainingConsoleTest, SignalsDescribeEveryChangeIncludingTrimming)
{
    TrainingConsole console;
    ConsoleMirror mirror(console);
    for (int line = 0; line < 1500; ++line) {
        const char* colour = line % 3 == 0 ? "[31m" : line % 3 == 1 ? "[1;32m" : "[0m";
        // The mirror counts UTF-16 units, and é with its combining accent is two of them, so a
        // trim counted in visible characters would leave the mirror out of step.
        console.append(esc(colour) + QStringLiteral("line %1 \u00E9\u0301 loss 0.%2").arg(line).arg(line * 7));
    }
    EXPECT_EQ(console.consoleTail().characterCount(), ANSITrainingLog::maxCharacters);
    EXPECT_EQ(mirror.appendedCount, 1500);
    // Both sides are merged because trimming and appending may split the same text into different
    // runs.
    EXPECT_EQ(merged(mirror.runs), merged(console.consoleTail().runs()));
}

TEST(TrainingConsoleTest, ResetStartsAnEmptyLogWithDefaultStyles)
{
    TrainingConsole console;
    ConsoleMirror mirror(console);
    console.append(esc("[1;31mold") + esc("[3"));
    console.reset();
    EXPECT_TRUE(console.consoleTail().isEmpty());
    EXPECT_EQ(mirror.clearedCount, 1);
    EXPECT_TRUE(mirror.runs.isEmpty());

    // Neither the colour nor the unfinished sequence survives the reset.
    console.append("4mnew");
    // Joined to the pending half, 4m would complete a blue colour sequence and vanish from the
    // text.
    const QList<ConsoleRun> expected = {{"4mnew", {}}};
    EXPECT_EQ(console.consoleTail().runs(), expected);
}

} // namespace
} // namespace scorvane
