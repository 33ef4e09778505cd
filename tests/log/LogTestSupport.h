/*
 * Lets tests compare and print styled log text. GoogleTest finds the PrintTo overloads through
 * argument-dependent lookup, so they must stay in the namespace of the types they print; they nest
 * from run to style to colour. merged() evens out how runs are split before a comparison, and the
 * builder begun by plain() yields the expected styles.
 */
#pragma once

#include "log/ConsoleText.h"

#include <QString>

#include <ostream>

namespace scorvane {

// Readable failure output for the log types the tests compare.

inline void PrintTo(const ConsoleColor& color, std::ostream* os)
{
    if (color.role() == ConsoleColorRole::Custom)
        *os << "rgb(" << qRed(color.rgbValue()) << ',' << qGreen(color.rgbValue()) << ',' << qBlue(color.rgbValue())
            << ')';
    else
        *os << "role " << static_cast<int>(color.role());
}

inline void PrintTo(const ConsoleStyle& style, std::ostream* os)
{
    *os << "{fg ";
    if (style.foreground)
        PrintTo(*style.foreground, os);
    else
        *os << "none";
    *os << ", bg ";
    if (style.background)
        PrintTo(*style.background, os);
    else
        *os << "none";
    *os << (style.bold ? ", bold" : "") << (style.italic ? ", italic" : "") << (style.underline ? ", underline" : "")
        << '}';
}

// The text is cut after 40 UTF-16 units and marked with dots, so two runs that print alike can
// still differ further on.
inline void PrintTo(const ConsoleRun& run, std::ostream* os)
{
    *os << '"' << run.text.left(40).toStdString() << (run.text.size() > 40 ? "...\"" : "\"") << ' ';
    PrintTo(run.style, os);
}

// Adjacent runs of one style joined, so that tests compare what is shown rather than how the
// log happened to split its runs.
inline QList<ConsoleRun> merged(const QList<ConsoleRun>& runs)
{
    QList<ConsoleRun> result;
    for (const ConsoleRun& run : runs) {
        // Compares with the last joined run, so a whole series of one style collapses: A, B, C
        // become ABC. The empty check must come first because last() needs an element.
        if (!result.isEmpty() && result.last().style == run.style)
            result.last().text += run.text;
        else
            result.append(run);
    }
    return result;
}

// Builds expected styles: plain().fg(red).bold().
struct StyleBuilder {
    ConsoleStyle style;

    [[nodiscard]] StyleBuilder fg(ConsoleColor color) const
    {
        return with([&](ConsoleStyle& s) { s.foreground = color; });
    }
    [[nodiscard]] StyleBuilder bg(ConsoleColor color) const
    {
        return with([&](ConsoleStyle& s) { s.background = color; });
    }
    [[nodiscard]] StyleBuilder bold() const
    {
        return with([](ConsoleStyle& s) { s.bold = true; });
    }
    [[nodiscard]] StyleBuilder italic() const
    {
        return with([](ConsoleStyle& s) { s.italic = true; });
    }
    [[nodiscard]] StyleBuilder underline() const
    {
        return with([](ConsoleStyle& s) { s.underline = true; });
    }
    // Implicit, so that a builder can stand directly where a ConsoleRun expects its style.
    operator ConsoleStyle() const { return style; }

private:
    // Changes a copy and leaves this builder as it was, so a partly built style can serve as the
    // base of several others.
    template <typename Change> [[nodiscard]] StyleBuilder with(Change change) const
    {
        StyleBuilder copy = *this;
        change(copy.style);
        return copy;
    }
};

inline StyleBuilder plain()
{
    return {};
}

inline ConsoleColor named(ConsoleColorRole role)
{
    return ConsoleColor::named(role);
}

} // namespace scorvane
