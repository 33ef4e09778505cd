#pragma once

// Internal to the dataset library: the label-text rules of LabelText.h written once as templates
// over the code unit, so that the scan can test pure-ASCII label files straight from the bytes it
// read (Char = char) while every other caller works on UTF-16 text (Char = char16_t). Every
// character the rules look at (digits, signs, letters of numbers, white space, line breaks) is in
// the Basic Multilingual Plane, so testing single UTF-16 code units is exact.

#include "dataset/LabelText.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string>

namespace scorvane::labeltext {

template <typename Char> struct Piece {
    const Char* begin = nullptr;
    const Char* end = nullptr;
    [[nodiscard]] std::ptrdiff_t size() const noexcept { return end - begin; }
};

template <typename Char> [[nodiscard]] constexpr char32_t unit(Char c) noexcept
{
    if constexpr (sizeof(Char) == 1)
        return static_cast<unsigned char>(c);
    else
        return static_cast<char32_t>(c);
}

// Calls visit(Piece) for every non-empty line, in order.
template <typename Char, typename Visit> void forEachLine(const Char* begin, const Char* end, Visit&& visit)
{
    const Char* start = begin;
    for (const Char* p = begin; p != end; ++p) {
        if (isLabelLineBreak(unit(*p))) {
            if (p != start)
                visit(Piece<Char>{start, p});
            start = p + 1;
        }
    }
    if (end != start)
        visit(Piece<Char>{start, end});
}

template <typename Char> [[nodiscard]] bool isBlank(Piece<Char> line) noexcept
{
    for (const Char* p = line.begin; p != line.end; ++p) {
        const char32_t c = unit(*p);
        if (c != U' ' && c != U'\t')
            return false;
    }
    return true;
}

// Splits at runs of white space into at most maxPieces pieces; returns the number of pieces,
// or maxPieces + 1 when there are more.
template <typename Char> [[nodiscard]] int splitFields(Piece<Char> line, Piece<Char>* pieces, int maxPieces) noexcept
{
    int count = 0;
    const Char* p = line.begin;
    while (p != line.end) {
        while (p != line.end && isUnicodeWhiteSpace(unit(*p)))
            ++p;
        if (p == line.end)
            break;
        const Char* start = p;
        while (p != line.end && !isUnicodeWhiteSpace(unit(*p)))
            ++p;
        if (count == maxPieces)
            return maxPieces + 1;
        pieces[count++] = Piece<Char>{start, p};
    }
    return count;
}

[[nodiscard]] constexpr bool isAsciiDigit(char32_t c) noexcept
{
    return c >= U'0' && c <= U'9';
}

template <typename Char> [[nodiscard]] bool isDecimalIntegerPiece(Piece<Char> piece) noexcept
{
    const Char* p = piece.begin;
    if (p != piece.end && (unit(*p) == U'+' || unit(*p) == U'-'))
        ++p;
    if (p == piece.end)
        return false;
    for (; p != piece.end; ++p) {
        if (!isAsciiDigit(unit(*p)))
            return false;
    }
    return true;
}

template <typename Char>
[[nodiscard]] bool equalsAsciiNoCase(const Char* begin, const Char* end, const char* word) noexcept
{
    for (; begin != end; ++begin, ++word) {
        if (*word == '\0')
            return false;
        char32_t c = unit(*begin);
        if (c >= U'A' && c <= U'Z')
            c += U'a' - U'A';
        if (c != static_cast<unsigned char>(*word))
            return false;
    }
    return *word == '\0';
}

// strtod in the "C" locale, whatever locale the process runs in (the Qt application object sets
// the user's locale, whose decimal separator may be a comma).
[[nodiscard]] double strtodInCLocale(const char* text) noexcept;

template <typename Char> [[nodiscard]] std::optional<double> parseFloat(Piece<Char> piece) noexcept
{
    const Char* p = piece.begin;
    bool negative = false;
    if (p != piece.end && (unit(*p) == U'+' || unit(*p) == U'-'))
        negative = unit(*p++) == U'-';
    if (p == piece.end)
        return std::nullopt;
    const double sign = negative ? -1.0 : 1.0;
    if (equalsAsciiNoCase(p, piece.end, "inf") || equalsAsciiNoCase(p, piece.end, "infinity"))
        return sign * std::numeric_limits<double>::infinity();
    if (equalsAsciiNoCase(p, piece.end, "nan"))
        return std::copysign(std::numeric_limits<double>::quiet_NaN(), sign);

    // Validate the decimal form before converting, so that only that form is accepted.
    const Char* q = p;
    std::ptrdiff_t mantissaDigits = 0;
    while (q != piece.end && isAsciiDigit(unit(*q))) {
        ++q;
        ++mantissaDigits;
    }
    if (q != piece.end && unit(*q) == U'.') {
        ++q;
        while (q != piece.end && isAsciiDigit(unit(*q))) {
            ++q;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (q != piece.end && (unit(*q) == U'e' || unit(*q) == U'E')) {
        ++q;
        if (q != piece.end && (unit(*q) == U'+' || unit(*q) == U'-'))
            ++q;
        if (q == piece.end)
            return std::nullopt;
        while (q != piece.end && isAsciiDigit(unit(*q)))
            ++q;
    }
    if (q != piece.end)
        return std::nullopt;

    // Every unit is ASCII now; narrow it for std::from_chars (locale-independent).
    const auto size = static_cast<std::size_t>(piece.end - p);
    char local[128];
    std::string heap;
    char* text = local;
    if (size > sizeof local) {
        heap.resize(size);
        text = heap.data();
    }
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>(unit(p[i]));
    double value = 0.0;
    const auto [last, error] = std::from_chars(text, text + size, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // The platform readers give infinity on overflow and the nearest representable value
        // (a subnormal or zero) on underflow; from_chars reports both as out of range, while
        // strtod answers each the way they do.
        const std::string terminated(text, size);
        return sign * std::fabs(strtodInCLocale(terminated.c_str()));
    }
    if (error != std::errc() || last != text + size)
        return std::nullopt;
    return sign * value;
}

// Fields 4 and 5 of a five-field line are numbers greater than 0.
template <typename Char> [[nodiscard]] bool countsAsHole(Piece<Char> line) noexcept
{
    Piece<Char> pieces[5];
    if (splitFields(line, pieces, 5) != 5)
        return false;
    const auto w = parseFloat(pieces[3]);
    const auto h = parseFloat(pieces[4]);
    return w && h && *w > 0.0 && *h > 0.0;
}

template <typename Char> [[nodiscard]] bool isValidLine(Piece<Char> line) noexcept
{
    Piece<Char> pieces[5];
    if (splitFields(line, pieces, 5) != 5)
        return false;
    if (!isDecimalIntegerPiece(pieces[0]))
        return false;
    const auto x = parseFloat(pieces[1]);
    const auto y = parseFloat(pieces[2]);
    const auto w = parseFloat(pieces[3]);
    const auto h = parseFloat(pieces[4]);
    if (!x || !y || !w || !h)
        return false;
    // Written so that a NaN fails every test.
    return *x >= 0.0 && *x <= 1.0 && *y >= 0.0 && *y <= 1.0 && *w > 0.0 && *w <= 1.0 && *h > 0.0 && *h <= 1.0;
}

} // namespace scorvane::labeltext
