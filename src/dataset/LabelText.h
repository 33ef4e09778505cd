#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The text rules of the companion app's label files: how a file is read, how it is
// cut into lines and fields, and the three tests of a box line. Pure functions, any thread.
namespace scorvane {

// True for the characters with the Unicode White_Space property (U+0009 to U+000D, U+0020,
// U+0085, U+00A0, U+1680, U+2000 to U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
[[nodiscard]] constexpr bool isUnicodeWhiteSpace(char32_t c) noexcept
{
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// True for the line break characters a label file is cut at: LF, CR, VT, FF, U+0085, U+2028
// and U+2029. A CR LF pair leaves an empty line between its halves, which is dropped anyway.
[[nodiscard]] constexpr bool isLabelLineBreak(char32_t c) noexcept
{
    return c == 0x0A || c == 0x0B || c == 0x0C || c == 0x0D || c == 0x85 || c == 0x2028 || c == 0x2029;
}

// The text cut at every line break, empty lines dropped. The views point into text.
[[nodiscard]] QList<QStringView> splitLabelLines(QStringView text);
// The line split at runs of Unicode white space, empty pieces dropped.
[[nodiscard]] QList<QStringView> splitLabelFields(QStringView line);
// True when the line is empty after removing spaces (U+0020) and tabs from both ends.
[[nodiscard]] bool isBlankLabelLine(QStringView line) noexcept;
// True when some line of the text is not blank: the label marks a positive picture.
[[nodiscard]] bool hasNonBlankLine(QStringView text);

// A decimal integer: an optional sign followed by one or more ASCII digits, nothing else. Any
// number of digits is accepted, because the value is never used.
[[nodiscard]] bool isDecimalInteger(QStringView piece) noexcept;
// A floating-point number in decimal notation: optional sign, digits with an optional decimal
// point (at least one digit on either side of it), an optional exponent ("e" or "E", optional
// sign, digits). The words "inf", "infinity" and "nan" (any case, optional sign) are read as
// the special values. Too large magnitudes become infinite, too small ones zero. Anything else
// (hexadecimal notation, a decimal comma, surrounding text) is not a number.
[[nodiscard]] std::optional<double> parseFloatingPoint(QStringView piece) noexcept;

// The strict test of the dataset scan: five fields, a decimal integer class, then x and y in
// [0, 1] and a width and height in (0, 1]. A NaN fails every comparison.
[[nodiscard]] bool isValidLabelLine(QStringView line);
// The number of lines with five fields whose width and height are numbers greater than 0.
[[nodiscard]] qint64 countHoles(QStringView labelText);

// Outcome of reading a label file (at most maximumLabelFileBytes).
enum class LabelReadStatus { ok, unreadable };
inline constexpr qint64 maximumLabelFileBytes = 64 * 1024 * 1024;

// Reads a label file as strict UTF-8 (RFC 3629: no overlong forms, no encoded surrogates, at
// most U+10FFFF). A leading byte order mark is dropped. Missing files, folders, files that are
// not regular files after following symbolic links, read errors, files over the cap and text
// that is not UTF-8 are all unreadable (std::nullopt).
[[nodiscard]] std::optional<QString> readLabelFile(const QString& path);

// The text of label-file bytes under the rules of readLabelFile; absent when not UTF-8.
[[nodiscard]] std::optional<QString> decodeLabelBytes(const char* data, qsizetype size);

} // namespace scorvane
