/*
 * Turns two controller signals into text on standard error: consoleAppended brings log text to
 * showLog, and changed makes showProgress read the controller's state afresh. In interactive mode
 * both share one unfinished line at the bottom, so log output erases it, prints, and draws it
 * again. The other two modes append whole lines and remember what they last showed in order to
 * leave out repeats.
 */
#include "cli/TerminalOutput.h"

#include "controller/RunTexts.h"
#include "controller/TrainerController.h"
#include "log/TrainingConsole.h"
#include "platform/Localization.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

#include <unistd.h>

namespace scorvane::cli {

namespace {

void writeError(const QString& text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    // The interactive progress line ends without a line break, so it is flushed here rather than
    // left to the stream's buffering.
    std::fflush(stderr);
}

QString jsonLine(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) + u'\n';
}

} // namespace

TerminalOutput::TerminalOutput(TrainerController& controller, Mode mode)
    : controller_(controller)
    , mode_(mode)
{
    connect(&controller, &TrainerController::consoleAppended, this, &TerminalOutput::showLog);
    connect(&controller, &TrainerController::changed, this, &TerminalOutput::showProgress);
}

TerminalOutput::~TerminalOutput()
{
    clearProgressLine();
}

bool TerminalOutput::standardErrorIsTerminal()
{
    return ::isatty(STDERR_FILENO) == 1;
}

void TerminalOutput::showLog(const QString& text)
{
    const QString message = trimmedLineBreaks(text);
    if (message.isEmpty())
        return;
    switch (mode_) {
    case Mode::interactive:
        clearProgressLine();
        // A tool's colour must not run on into the progress line.
        writeError(message + QStringLiteral("\x1b[0m\n"));
        // clearProgressLine has emptied shownProgress_, so the comparison in showProgress cannot
        // suppress this redraw even when the text is the same as before.
        showProgress();
        return;
    case Mode::plain:
        writeError(plainText(message) + u'\n');
        return;
    case Mode::json:
        writeError(jsonLine({{QStringLiteral("log"), plainText(message)}}));
        return;
    }
}

QString TerminalOutput::plainText(const QString& message)
{
    QString plain;
    for (const ConsoleRun& run : plainLog_.feed(message).runs)
        plain += run.text;
    return plain;
}

void TerminalOutput::showProgress()
{
    // The line goes when the run has ended, so the result starts on a clean line.
    if (!controller_.isTraining()) {
        clearProgressLine();
        return;
    }
    // Between the start command and beginRun the stage still names the previous state.
    if (controller_.trainingStage() == localized("Idle"))
        return;
    if (mode_ == Mode::json) {
        showProgressObject();
        return;
    }
    const QString stage = controller_.trainingStage();
    const QString percent = controller_.progressPercentText();
    if (mode_ == Mode::interactive) {
        const QString line = QStringLiteral("%1  %2  elapsed %3  remaining %4")
                                 .arg(stage, percent, formatDuration(controller_.elapsedTrainingTime()),
                                      controller_.remainingTimeText());
        if (line == shownProgress_)
            return;
        clearProgressLine();
        writeError(line);
        shownProgress_ = line;
        return;
    }
    // Counts full tenths: 0.37 gives 3 and 0.42 gives 4. Within a stage a line is due only when
    // this number rises, so a fraction that falls back prints nothing; a new stage prints at any
    // fraction.
    const int tenth = static_cast<int>(std::floor(controller_.trainingProgress() * 10.0));
    if (stage == lastStage_ && tenth <= lastTenth_)
        return;
    lastStage_ = stage;
    lastTenth_ = tenth;
    writeError(QStringLiteral("[%1] %2\n").arg(stage, percent));
}

void TerminalOutput::showProgressObject()
{
    // A missing estimate is written as JSON null, so every object has the same keys.
    const std::optional<double> remaining = controller_.estimatedRemainingTime();
    const QString line = jsonLine({
        {QStringLiteral("stage"), controller_.trainingStage()},
        {QStringLiteral("progress"), controller_.trainingProgress()},
        {QStringLiteral("estimated"), controller_.progressIsEstimated()},
        {QStringLiteral("elapsedSeconds"), controller_.elapsedTrainingTime()},
        {QStringLiteral("remainingSeconds"), remaining ? QJsonValue(*remaining) : QJsonValue(QJsonValue::Null)},
    });
    // The elapsed time is part of the compared text, so an object is left out only when that has
    // not moved either.
    if (line == shownProgress_)
        return;
    writeError(line);
    shownProgress_ = line;
}

void TerminalOutput::clearProgressLine()
{
    if (mode_ == Mode::interactive && !shownProgress_.isEmpty())
        writeError(QStringLiteral("\r\x1b[K"));
    // Emptied in every mode: in JSON mode this lets the next object print even if it equals the
    // last one shown.
    shownProgress_.clear();
}

} // namespace scorvane::cli
