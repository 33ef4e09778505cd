#pragma once

#include "log/ANSITrainingLog.h"

#include <QObject>
#include <QString>

#include <cstdio>

namespace scorvane {
class TrainerController;
}

namespace scorvane::cli {

// Shows a run on standard error while it goes. On a terminal: the training log with its colour
// codes, under one updating line with stage, percent, elapsed and remaining time. Plain: the log
// without escape codes, and a line for every new stage and every further tenth of the bar. JSON:
// one object per line, for each log line and for each change of what the window's progress
// display shows, so a run's progress can be recorded and compared with its real duration.
// Main thread only.
class TerminalOutput : public QObject {
    Q_OBJECT

public:
    enum class Mode { interactive, plain, json };

    // Follows the controller from now on.
    TerminalOutput(TrainerController& controller, Mode mode);
    ~TerminalOutput() override;

    // Whether standard error is a terminal.
    [[nodiscard]] static bool standardErrorIsTerminal();

private:
    void showLog(const QString& text);
    void showProgress();
    void showProgressObject();
    void clearProgressLine();
    [[nodiscard]] QString plainText(const QString& message);

    TrainerController& controller_;
    Mode mode_;
    // Strips escape codes from the log when it is not shown on a terminal.
    ANSITrainingLog plainLog_;
    QString shownProgress_;
    QString lastStage_;
    int lastTenth_ = -1;
};

} // namespace scorvane::cli
