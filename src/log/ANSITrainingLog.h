#pragma once

#include "log/ConsoleText.h"

#include <QString>

#include <optional>

namespace scorvane {

// Interprets tool output coloured with ANSI terminal escape sequences: colour and style
// sequences (SGR) change the style of the text that follows, every other control sequence,
// operating-system command and control code is dropped. An escape sequence split across two
// chunks is completed with the next chunk. Only the last maxCharacters characters are kept.
// A plain value type; not thread-safe (the log is fed on the main thread).
class ANSITrainingLog {
public:
    static constexpr qsizetype maxCharacters = 12000;
    // An unfinished escape sequence longer than this is discarded instead of waiting for its end.
    static constexpr qsizetype maxPendingEscape = 4096;

    // Interprets chunk and appends its visible characters to text. Returns what was added and
    // how much was trimmed from the front, so a view can follow without re-reading the text.
    ConsoleUpdate feed(const QString& chunk);
    // Appends plain characters with the current style.
    void appendRun(const QString& run);
    // Applies the parameter text of a select-graphic-rendition sequence (between "[" and "m").
    void applySGR(QStringView parameters);

    [[nodiscard]] ConsoleStyle currentStyle() const { return {foreground, background, bold, italic, underline}; }

    ConsoleText text;
    std::optional<ConsoleColor> foreground;
    std::optional<ConsoleColor> background;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QString pendingEscape;

private:
    void appendRun(const QString& run, ConsoleUpdate& update);
};

} // namespace scorvane
