#pragma once

#include "log/ANSITrainingLog.h"

#include <QObject>

namespace scorvane {

// The training log of one process: owns the run's ANSITrainingLog and is the one way producers
// write to it. Views read consoleTail() and follow the appended() and cleared() signals to update
// incrementally. Main thread only.
class TrainingConsole : public QObject {
    Q_OBJECT

public:
    explicit TrainingConsole(QObject* parent = nullptr);

    // Adds one message: line breaks at both ends are removed, an empty message is ignored, and
    // every message after the first visible one starts on a new line.
    void append(const QString& text);
    // Starts a fresh, empty log with default styles.
    void reset();

    [[nodiscard]] const ConsoleText& consoleTail() const { return consoleRenderer_.text; }
    [[nodiscard]] const ANSITrainingLog& consoleRenderer() const { return consoleRenderer_; }

Q_SIGNALS:
    // Emitted once per appended message, also when it added no visible characters.
    void appended(const scorvane::ConsoleUpdate& update);
    void cleared();

private:
    ANSITrainingLog consoleRenderer_;
};

// text without the line-break characters at both ends (blanks and tabs stay).
[[nodiscard]] QString trimmedLineBreaks(const QString& text);

} // namespace scorvane
