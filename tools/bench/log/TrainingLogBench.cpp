// Measures how many log lines per second TrainingConsole and TrainingLogView take in, and what
// reaches the screen meanwhile: the number of paints of the text, the paints per second and the
// lines visible in them; and compares the intake with a naive view that converts the whole log to
// HTML and sets it again on every line. Events are processed after every line, as the main thread
// does between two messages, so the longest single line is the longest stall of the window; the
// total includes waiting until the view shows the last line.

#include "log/TrainingConsole.h"
#include "ui/TrainingLogView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace scorvane;

QString line(int index)
{
    const QChar e(0x1B);
    return QStringLiteral("%1[1;34mEpoch %2/100%1[0m  loss=%1[33m%3%1[0m  map50=%1[38;5;%4m%5%1[0m  "
                          "%1[38;2;120;200;80m%6%1[39m %7%%")
        .arg(e)
        .arg(index / 100 + 1)
        .arg(1.0 / (index + 1), 0, 'f', 5)
        .arg(16 + index % 216)
        .arg((index % 1000) / 1000.0, 0, 'f', 3)
        .arg(QString(index % 20, QChar(0x2588)))
        .arg(index % 100);
}

QString htmlOf(const ConsoleText& text, const ConsoleColorScheme& scheme)
{
    QString html = QStringLiteral("<pre style=\"font-family: monospace\">");
    for (const ConsoleRun& run : text.runs()) {
        QString style;
        if (run.style.foreground)
            style += QStringLiteral("color:%1;").arg(run.style.foreground->resolved(scheme).name());
        if (run.style.background)
            style += QStringLiteral("background-color:%1;").arg(run.style.background->resolved(scheme).name());
        if (run.style.bold)
            style += QStringLiteral("font-weight:bold;");
        html += QStringLiteral("<span style=\"%1\">%2</span>").arg(style, run.text.toHtmlEscaped());
    }
    return html + QStringLiteral("</pre>");
}

// Counts the paints of a text view's viewport and the text lines each one shows.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QPlainTextEdit* text)
        : text_(text)
    {
        text_->viewport()->installEventFilter(this);
    }

    qint64 paints = 0;
    qint64 linesShown = 0;
    QString lastLineShown; // the bottom line of the latest paint

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == text_->viewport()) {
            ++paints;
            const QTextBlock top = text_->cursorForPosition(QPoint(0, 0)).block();
            const QTextBlock bottom = text_->cursorForPosition(QPoint(0, text_->viewport()->height() - 1)).block();
            linesShown += bottom.blockNumber() - top.blockNumber() + 1;
            lastLineShown = bottom.text();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* text_;
};

struct Figures {
    double linesPerSecond = 0;
    double longestLineMs = 0;
    double percentile99Ms = 0;
};

// Appends the lines one by one, then processes events until settled() holds (a view may show a
// burst with the next frame); the wait counts towards the total time.
Figures measure(
    int lines, const std::function<void(int)>& appendLine, const std::function<bool()>& settled = [] { return true; })
{
    QElapsedTimer total;
    QElapsedTimer one;
    Figures figures;
    std::vector<double> durations;
    durations.reserve(static_cast<std::size_t>(lines));
    total.start();
    for (int i = 0; i < lines; ++i) {
        one.start();
        appendLine(i);
        QCoreApplication::processEvents();
        durations.push_back(one.nsecsElapsed() / 1e6);
    }
    while (!settled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    figures.linesPerSecond = lines / (total.nsecsElapsed() / 1e9);
    std::sort(durations.begin(), durations.end());
    figures.longestLineMs = durations.back();
    figures.percentile99Ms = durations[durations.size() * 99 / 100];
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 10000;
    const int naiveLines = qMin(lines, 1000);

    {
        TrainingConsole console;
        const Figures logOnly = measure(lines, [&](int i) { console.append(line(i)); });
        std::printf("TrainingConsole::append alone: %.0f lines/s, longest line %.2f ms\n", logOnly.linesPerSecond,
                    logOnly.longestLineMs);
    }

    TrainingConsole console;
    TrainingLogView view(console);
    view.resize(900, 320);
    view.show();
    QCoreApplication::processEvents();
    auto* text = view.findChild<QPlainTextEdit*>(QStringLiteral("trainingLogText"));
    if (text == nullptr) {
        std::fprintf(stderr, "no trainingLogText in the view\n");
        return 1;
    }
    PaintCounter counter(text);
    QElapsedTimer clock;
    clock.start();
    const Figures incremental = measure(
        lines, [&](int i) { console.append(line(i)); },
        [&] { return text->toPlainText() == console.consoleTail().plainText(); });
    // The paint of the last state, then the figures of what was shown.
    text->viewport()->repaint();
    const double seconds = clock.nsecsElapsed() / 1e9;
    std::printf("TrainingLogView (incremental): %d lines in, %.0f lines/s, longest line %.2f ms, 99%% within %.2f ms\n",
                lines, incremental.linesPerSecond, incremental.longestLineMs, incremental.percentile99Ms);
    std::printf("  on screen: %lld paints of the text (%.0f per second, one per %.1f lines in), %.1f lines visible "
                "per paint on average; the last paint ends with the newest line: %s\n",
                static_cast<long long>(counter.paints), counter.paints / seconds,
                counter.paints > 0 ? double(lines) / counter.paints : 0.0,
                counter.paints > 0 ? double(counter.linesShown) / counter.paints : 0.0,
                counter.lastLineShown == text->document()->lastBlock().text() && !counter.lastLineShown.isEmpty()
                    ? "yes"
                    : "NO");
    std::printf("  log characters %lld (cap %lld), view text matches log: %s\n",
                static_cast<long long>(console.consoleTail().characterCount()),
                static_cast<long long>(ANSITrainingLog::maxCharacters),
                text != nullptr && text->toPlainText() == console.consoleTail().plainText() ? "yes" : "NO");

    TrainingConsole naiveConsole;
    QTextEdit naive;
    naive.setReadOnly(true);
    naive.resize(900, 320);
    naive.show();
    const ConsoleColorScheme scheme = ConsoleColorScheme::fromPalette(naive.palette());
    const Figures whole = measure(naiveLines, [&](int i) {
        naiveConsole.append(line(i));
        naive.setHtml(htmlOf(naiveConsole.consoleTail(), scheme));
        naive.verticalScrollBar()->setValue(naive.verticalScrollBar()->maximum());
    });
    std::printf("Naive setHtml view: %d lines, %.0f lines/s, longest line %.2f ms\n", naiveLines, whole.linesPerSecond,
                whole.longestLineMs);
    std::printf("Speed-up: %.1fx\n", incremental.linesPerSecond / whole.linesPerSecond);
    return 0;
}
