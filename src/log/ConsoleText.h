#pragma once

#include "log/ConsoleColor.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class QTextCharFormat;

namespace scorvane {

// The style of one run of log text. An absent foreground means the view's default text colour,
// an absent background means none.
struct ConsoleStyle {
    std::optional<ConsoleColor> foreground;
    std::optional<ConsoleColor> background;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend bool operator==(const ConsoleStyle&, const ConsoleStyle&) = default;
};

// Characters that share one style.
struct ConsoleRun {
    QString text;
    ConsoleStyle style;

    friend bool operator==(const ConsoleRun&, const ConsoleRun&) = default;
};

// What one change added to a log: the runs appended at the end, then how many UTF-16 code units
// were removed from the front to keep the text within its cap. A view applies the runs first and
// the removal second.
struct ConsoleUpdate {
    QList<ConsoleRun> runs;
    qsizetype trimmedLength = 0;
};

// The styled text of the training log: a list of runs. Its length in characters counts
// user-perceived characters (extended grapheme clusters), also where a cluster continues across
// two runs, such as a skin-tone modifier that arrives in a later chunk than its emoji. A plain
// value type; copies share their storage until one of them changes.
class ConsoleText {
public:
    [[nodiscard]] const QList<ConsoleRun>& runs() const { return runs_; }
    // Grapheme clusters.
    [[nodiscard]] qsizetype characterCount() const { return characters_; }
    // UTF-16 code units, the unit of text positions in Qt's text documents.
    [[nodiscard]] qsizetype length() const { return length_; }
    [[nodiscard]] bool isEmpty() const { return runs_.isEmpty(); }
    [[nodiscard]] QString plainText() const;

    // Appends text with style; empty text is ignored.
    void append(const QString& text, const ConsoleStyle& style);
    // Drops characters from the front until at most maxCharacters remain; the kept runs keep
    // their styles. Returns the number of UTF-16 code units removed.
    qsizetype keepLast(qsizetype maxCharacters);

    friend bool operator==(const ConsoleText& a, const ConsoleText& b) { return a.runs_ == b.runs_; }

private:
    struct RunCount {
        // Clusters this run adds to the text; its first code points may only extend the
        // previous run's last cluster.
        qsizetype characters = 0;
        bool joinsPrevious = false;
    };

    QList<ConsoleRun> runs_;
    QList<RunCount> counts_;
    qsizetype characters_ = 0;
    qsizetype length_ = 0;
};

// The number of extended grapheme clusters in text.
[[nodiscard]] qsizetype graphemeCount(QStringView text);
// The code-unit offsets of the cluster boundaries of text, starting with 0 and ending with its
// length, so a text of n clusters gives n + 1 offsets.
[[nodiscard]] QList<qsizetype> graphemeBoundaries(QStringView text);

// The character format of a style: weight, slant, underline and colours resolved in scheme. The
// font family and size are the document's; the format only changes what the style changes.
[[nodiscard]] QTextCharFormat consoleCharFormat(const ConsoleStyle& style, const ConsoleColorScheme& scheme);

} // namespace scorvane
