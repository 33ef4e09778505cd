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
// codes, under one updating line with stage, percent, elapsed and remaining time. Otherwise: the
// log without escape codes, and a plain line for every new stage and every further tenth of the
// bar. Main thread only.
class TerminalOutput : public QObject {
    Q_OBJECT

public:
    // Follows the controller from now on; interactive is whether standard error is a terminal.
    TerminalOutput(TrainerController& controller, bool interactive);
    ~TerminalOutput() override;

    // Whether standard error is a terminal.
    [[nodiscard]] static bool standardErrorIsTerminal();

private:
    void showLog(const QString& text);
    void showProgress();
    void clearProgressLine();

    TrainerController& controller_;
    bool interactive_;
    // Strips escape codes from the log when it is not shown on a terminal.
    ANSITrainingLog plainLog_;
    QString shownProgress_;
    QString lastStage_;
    int lastTenth_ = -1;
};

} // namespace scorvane::cli
