#include "log/ConsoleText.h"

#include <QTextBoundaryFinder>
#include <QTextCharFormat>

namespace scorvane {

namespace {

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The start of the last cluster of text. Only a short window at the end is examined: a cluster
// longer than that is not a user-perceived character anyone writes.
qsizetype lastClusterStart(QStringView text)
{
    constexpr qsizetype window = 64;
    const qsizetype offset = qMax<qsizetype>(0, text.size() - window);
    const QStringView tail = text.mid(offset);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, tail);
    finder.setPosition(tail.size());
    const qsizetype start = finder.toPreviousBoundary();
    return offset + qMax<qsizetype>(0, start);
}

// The code-unit offset after the first `clusters` clusters of text.
qsizetype offsetAfterClusters(QStringView text, qsizetype clusters)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(text);
    return boundaries[qMin(clusters, boundaries.size() - 1)];
}

} // namespace

QList<qsizetype> graphemeBoundaries(QStringView text)
{
    QList<qsizetype> boundaries;
    boundaries.reserve(text.size() + 1);
    boundaries.append(0);
    if (isAscii(text)) {
        // In ASCII text every code unit is a cluster of its own, except that a carriage return
        // and the line feed after it form one.
        for (qsizetype i = 1; i <= text.size(); ++i) {
            if (i < text.size() && text[i - 1] == u'\r' && text[i] == u'\n')
                continue;
            boundaries.append(i);
        }
        return boundaries;
    }
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype position = finder.toNextBoundary(); position > 0; position = finder.toNextBoundary())
        boundaries.append(position);
    return boundaries;
}

qsizetype graphemeCount(QStringView text)
{
    if (text.isEmpty())
        return 0;
    if (isAscii(text))
        return text.size() - text.count(u"\r\n");
    return graphemeBoundaries(text).size() - 1;
}

QString ConsoleText::plainText() const
{
    QString text;
    text.reserve(length_);
    for (const ConsoleRun& run : runs_)
        text += run.text;
    return text;
}

void ConsoleText::append(const QString& text, const ConsoleStyle& style)
{
    if (text.isEmpty())
        return;
    RunCount count;
    if (runs_.isEmpty()) {
        count.characters = graphemeCount(text);
    } else {
        const QString& previous = runs_.constLast().text;
        const char16_t last = previous.back().unicode();
        const char16_t first = text.front().unicode();
        if (last < 0x80 && first < 0x80 && !(last == u'\r' && first == u'\n')) {
            count.characters = graphemeCount(text);
        } else {
            // Count the previous run's last cluster together with the new text, so that a
            // combining mark or modifier at the start of the new text extends it.
            const qsizetype tailStart = lastClusterStart(previous);
            const QString probe = previous.mid(tailStart) + text;
            const qsizetype tailLength = previous.size() - tailStart;
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, probe);
            finder.setPosition(tailLength);
            count.joinsPrevious = !finder.isAtBoundary();
            count.characters = graphemeCount(probe) - 1;
        }
    }
    runs_.append({text, style});
    counts_.append(count);
    characters_ += count.characters;
    length_ += text.size();
}

qsizetype ConsoleText::keepLast(qsizetype maxCharacters)
{
    qsizetype excess = characters_ - qMax<qsizetype>(0, maxCharacters);
    qsizetype removed = 0;
    while (excess > 0 && !runs_.isEmpty()) {
        const RunCount front = counts_.constFirst();
        if (front.characters <= excess) {
            removed += runs_.constFirst().text.size();
            length_ -= runs_.constFirst().text.size();
            characters_ -= front.characters;
            excess -= front.characters;
            runs_.removeFirst();
            counts_.removeFirst();
            // A run that continued the removed run's last cluster now starts the text, and its
            // leading code points become clusters of their own.
            if (!counts_.isEmpty() && counts_.constFirst().joinsPrevious) {
                RunCount& next = counts_.first();
                const qsizetype standalone = graphemeCount(runs_.constFirst().text);
                characters_ += standalone - next.characters;
                excess += standalone - next.characters;
                next = {standalone, false};
            }
            continue;
        }
        ConsoleRun& run = runs_.first();
        const qsizetype offset = offsetAfterClusters(run.text, excess);
        run.text.remove(0, offset);
        removed += offset;
        length_ -= offset;
        counts_.first().characters -= excess;
        characters_ -= excess;
        excess = 0;
    }
    return removed;
}

QTextCharFormat consoleCharFormat(const ConsoleStyle& style, const ConsoleColorScheme& scheme)
{
    QTextCharFormat format;
    format.setFontWeight(style.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(style.italic);
    format.setFontUnderline(style.underline);
    if (style.foreground)
        format.setForeground(style.foreground->resolved(scheme));
    if (style.background)
        format.setBackground(style.background->resolved(scheme));
    return format;
}

} // namespace scorvane
