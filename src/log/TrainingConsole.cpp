/*
 * Feeds producer messages to the renderer and tells views about the result. append() trims the
 * message, joins it to the text already held and emits the renderer's update; reset() swaps in a
 * new renderer. Both change the renderer before they emit, so a directly connected slot that reads
 * consoleTail() finds the new state.
 */
#include "log/TrainingConsole.h"

#include <QThread>

namespace scorvane {

namespace {

bool isLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x0A:   // line feed
    case 0x0B:   // vertical tab
    case 0x0C:   // form feed
    case 0x0D:   // carriage return
    case 0x85:   // next line
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

} // namespace

TrainingConsole::TrainingConsole(QObject* parent)
    : QObject(parent)
{}

QString trimmedLineBreaks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isLineBreak(text[begin]))
        ++begin;
    while (end > begin && isLineBreak(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

void TrainingConsole::append(const QString& text)
{
    Q_ASSERT(QThread::currentThread() == thread());
    QString message = trimmedLineBreaks(text);
    if (message.isEmpty())
        return;
    // The break goes before a later message, not after the earlier one: "a" then "b" feeds "a" and
    // "\nb".
    if (consoleRenderer_.text.characterCount() > 0)
        message.prepend(u'\n');
    const ConsoleUpdate update = consoleRenderer_.feed(message);
    Q_EMIT appended(update);
}

void TrainingConsole::reset()
{
    Q_ASSERT(QThread::currentThread() == thread());
    consoleRenderer_ = ANSITrainingLog();
    Q_EMIT cleared();
}

} // namespace scorvane
