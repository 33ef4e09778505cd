#pragma once

#include <QJsonObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The line protocol of the RT-DETR kit's scripts: error lines, progress lines carrying a JSON
// object, progress bars that are hidden, and plain log text.
namespace scorvane {

class RunReporter;

inline const QString kitErrorPrefix = QStringLiteral("TTERROR ");
inline const QString kitProgressPrefix = QStringLiteral("TTPROGRESS ");

enum class KitLineKind { error, progress, progressBar, plain };

// One line of kit output, classified exactly as read.
struct KitLine {
    KitLineKind kind = KitLineKind::plain;
    // The message of an error line; the line itself for a plain line.
    QString text;
    // The object of a progress line.
    QJsonObject progress;
};

[[nodiscard]] KitLine classifyKitLine(const QString& line);

// The value of key when it is a JSON number.
[[nodiscard]] std::optional<double> progressNumber(const QJsonObject& progress, const QString& key);
// The value of key when it is a JSON number without a fraction part.
[[nodiscard]] std::optional<qint64> progressInteger(const QJsonObject& progress, const QString& key);

// The log line written after a validation pass, for example
// "[ScorvaneLive] Pass 12: holes found 87%, false objects accepted 4%.".
[[nodiscard]] QString passReport(const QJsonObject& progress);

// Receives each decoded progress object; the runner waits for it before reading on.
using KitProgressHandler = std::function<void(const QJsonObject& progress)>;
// Appends one message to the training log and returns when it is shown.
using ConsoleSink = std::function<void(const QString& text)>;

// What one script run remembers between its lines.
struct KitOutputState {
    std::optional<QString> lastError;
};

// Handles one line completely: logs it, remembers an error message, passes progress on and
// writes the pass report of a validation object.
void handleKitLine(const QString& line, KitOutputState& state, const KitProgressHandler& onProgress,
                   const ConsoleSink& console);

// Cuts a byte stream into text lines as it arrives. A line ends at a line feed, a carriage
// return, a carriage return followed by a line feed, U+2028 or U+2029; the end is not part of
// the line. UTF-8 sequences split across reads are joined; invalid bytes become U+FFFD, each on
// its own, so the lines never depend on where the reads were cut. A line longer than
// maxLineLength characters is cut there, and a note of how much was left out follows it.
class KitLineSplitter {
public:
    using LineHandler = std::function<void(const QString& line)>;
    static constexpr qsizetype maxLineLength = 64 * 1024;

    void feed(std::string_view bytes, const LineHandler& onLine);
    // Delivers the unterminated rest of the stream, if any.
    void finish(const LineHandler& onLine);

private:
    void splitText(const QString& text, const LineHandler& onLine);
    void deliverPending(const LineHandler& onLine);

    // The start of a UTF-8 sequence cut off by the end of the last read. Qt's stateful decoder
    // is not used: it drops the character after such a start when that character does not
    // continue it, which could swallow a line end.
    std::string heldBytes_;
    QString pending_;
    qint64 cutCharacters_ = 0;
    bool afterCarriageReturn_ = false;
};

// The progress handler of the training script: "fraction" moves the bar through the training
// band and feeds the remaining-time estimate, counted from pipelineStart; a validation object
// adds its pass to the training curve.
[[nodiscard]] KitProgressHandler trainingProgressHandler(RunReporter& reporter,
                                                         std::chrono::steady_clock::time_point pipelineStart);
// The progress handler of the Windows packing step: "fraction" moves the bar from 50 % to 100 %.
[[nodiscard]] KitProgressHandler packingProgressHandler(RunReporter& reporter);
// The handler of every other kit step: ignores progress.
[[nodiscard]] KitProgressHandler ignoreProgress();

} // namespace scorvane
