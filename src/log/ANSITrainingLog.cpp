#include "log/ANSITrainingLog.h"

#include <QList>

#include <limits>

namespace scorvane {

namespace {

constexpr char16_t escape = 0x1B;
constexpr char16_t bell = 0x07;

// The code of one SGR parameter: 0 when empty, its value when it is a decimal integer, -1
// otherwise. Values too large for an int saturate, so they stay out of every range.
int sgrCode(QStringView piece)
{
    if (piece.isEmpty())
        return 0;
    long long value = 0;
    for (QChar c : piece) {
        if (c < u'0' || c > u'9')
            return -1;
        value = qMin<long long>(value * 10 + (c.unicode() - u'0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(value);
}

bool containsControlCode(QStringView cluster)
{
    for (QChar c : cluster) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return true;
    }
    return false;
}

// Adds the visible characters of plain text to run: line feeds and tabs stay, a carriage return
// with its line feed becomes a line feed, every other character with a control code is dropped.
void appendVisible(QStringView plain, QString& run)
{
    const QList<qsizetype> boundaries = graphemeBoundaries(plain);
    for (qsizetype k = 0; k + 1 < boundaries.size(); ++k) {
        const QStringView cluster = plain.mid(boundaries[k], boundaries[k + 1] - boundaries[k]);
        if (cluster == u"\n" || cluster == u"\t")
            run += cluster;
        else if (cluster == u"\r\n")
            run += u'\n'; // A Windows line end still ends the line.
        else if (!containsControlCode(cluster))
            run += cluster;
    }
}

} // namespace

ConsoleUpdate ANSITrainingLog::feed(const QString& chunk)
{
    // Escape sequences are made of single code points, so they are found code unit by code
    // unit; only the plain text between them is split into user-perceived characters. That way
    // a combining mark right after a sequence's final character stays visible text.
    ConsoleUpdate update;
    const QString s = pendingEscape + chunk;
    pendingEscape.clear();
    const qsizetype n = s.size();
    auto isIn = [&s](qsizetype i, char16_t low, char16_t high) {
        const char16_t c = s[i].unicode();
        return c >= low && c <= high;
    };

    QString run;
    qsizetype plainStart = 0;
    qsizetype i = 0;
    while (i < n) {
        if (s[i] != QChar(escape)) {
            ++i;
            continue;
        }
        appendVisible(QStringView(s).mid(plainStart, i - plainStart), run);
        appendRun(run, update);
        run.clear();
        plainStart = n;
        if (i == n - 1) {
            pendingEscape = s.mid(i);
            break;
        }
        if (s[i + 1] == u'[') {
            qsizetype last = i + 2;
            while (last < n && !isIn(last, 0x40, 0x7E))
                ++last;
            if (last == n) {
                pendingEscape = s.mid(i);
                break;
            }
            if (s[last] == u'm')
                applySGR(QStringView(s).mid(i + 2, last - i - 2));
            i = last + 1;
        } else if (s[i + 1] == u']') {
            qsizetype end = -1;
            for (qsizetype j = i + 2; j < n; ++j) {
                if (s[j] == QChar(bell)) {
                    end = j + 1;
                    break;
                }
                if (s[j] == QChar(escape) && j + 1 < n && s[j + 1] == u'\\') {
                    end = j + 2;
                    break;
                }
            }
            if (end < 0) {
                pendingEscape = s.mid(i);
                break;
            }
            i = end;
        } else {
            // Other escapes: intermediate characters, then one final character. One that is
            // cut off by the end of the chunk is dropped rather than kept.
            qsizetype j = i + 1;
            while (j < n && isIn(j, 0x20, 0x2F))
                ++j;
            if (j == n)
                break;
            // The final character is one code point, which may take two code units.
            i = j + (s[j].isHighSurrogate() && j + 1 < n && s[j + 1].isLowSurrogate() ? 2 : 1);
        }
        plainStart = i;
    }
    appendVisible(QStringView(s).mid(qMin(plainStart, n)), run);
    appendRun(run, update);
    if (graphemeCount(pendingEscape) > maxPendingEscape)
        pendingEscape.clear();
    update.trimmedLength = text.keepLast(maxCharacters);
    return update;
}

void ANSITrainingLog::appendRun(const QString& run)
{
    text.append(run, currentStyle());
}

void ANSITrainingLog::appendRun(const QString& run, ConsoleUpdate& update)
{
    if (run.isEmpty())
        return;
    const ConsoleStyle style = currentStyle();
    text.append(run, style);
    update.runs.append({run, style});
}

void ANSITrainingLog::applySGR(QStringView parameters)
{
    QList<int> codes;
    for (QStringView piece : parameters.split(u';'))
        codes.append(sgrCode(piece));

    // Reads an extended colour (38 or 48) at position k; returns how many codes after k it used.
    auto extendedColor = [&codes](qsizetype k, std::optional<ConsoleColor>& target) -> qsizetype {
        const qsizetype following = codes.size() - 1 - k;
        if (following >= 2 && codes[k + 1] == 5) {
            if (const auto color = paletteColor(codes[k + 2]))
                target = color;
            return 2;
        }
        if (following >= 4 && codes[k + 1] == 2) {
            const int red = codes[k + 2];
            const int green = codes[k + 3];
            const int blue = codes[k + 4];
            auto inRange = [](int v) { return v >= 0 && v <= 255; };
            if (inRange(red) && inRange(green) && inRange(blue))
                target = ConsoleColor::rgb(red, green, blue);
            return 4;
        }
        return 0;
    };

    for (qsizetype k = 0; k < codes.size(); ++k) {
        const int code = codes[k];
        if (code == 0) {
            foreground.reset();
            background.reset();
            bold = italic = underline = false;
        } else if (code == 1) {
            bold = true;
        } else if (code == 3) {
            italic = true;
        } else if (code == 4) {
            underline = true;
        } else if (code == 22) {
            bold = false;
        } else if (code == 23) {
            italic = false;
        } else if (code == 24) {
            underline = false;
        } else if (code >= 30 && code <= 37) {
            foreground = paletteColor(code - 30);
        } else if (code == 38) {
            k += extendedColor(k, foreground);
        } else if (code == 39) {
            foreground.reset();
        } else if (code >= 40 && code <= 47) {
            background = paletteColor(code - 40);
        } else if (code == 48) {
            k += extendedColor(k, background);
        } else if (code == 49) {
            background.reset();
        } else if (code >= 90 && code <= 97) {
            foreground = paletteColor(code - 82);
        } else if (code >= 100 && code <= 107) {
            background = paletteColor(code - 92);
        }
    }
}

} // namespace scorvane
