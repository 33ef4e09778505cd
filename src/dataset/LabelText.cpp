/*
 * Applies the label-text rules to QString data. Most functions wrap their view in a Piece of
 * UTF-16 units and pass it to the templates of LabelTextCore.h, so the rules are the same as for
 * callers that work on bytes. readLabelFile loads a file up to the size cap and leaves the
 * decoding to decodeLabelBytes. The views returned by the splitting functions point into the
 * caller's text, which must outlive them.
 */
#include "dataset/LabelText.h"

#include "dataset/FileReading.h"
#include "dataset/LabelTextCore.h"

#include <QByteArrayView>
#include <QFile>
#include <QStringDecoder>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace scorvane {

namespace labeltext {

double strtodInCLocale(const char* text) noexcept
{
    // The locale object is made once, on the first call, and kept for the life of the process.
    // parseFloat comes here only for numbers that from_chars reports as out of range, such as
    // 1e999, which becomes infinity.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text, nullptr, cLocale);
}

} // namespace labeltext

namespace {

using Piece16 = labeltext::Piece<char16_t>;

Piece16 pieceOf(QStringView text) noexcept
{
    return {text.utf16(), text.utf16() + text.size()};
}

QStringView viewOf(Piece16 piece) noexcept
{
    return QStringView(piece.begin, piece.size());
}

} // namespace

QList<QStringView> splitLabelLines(QStringView text)
{
    QList<QStringView> lines;
    const Piece16 all = pieceOf(text);
    labeltext::forEachLine(all.begin, all.end, [&](Piece16 line) { lines.append(viewOf(line)); });
    return lines;
}

QList<QStringView> splitLabelFields(QStringView line)
{
    // splitFields fills an array of fixed size, so it does not fit here, where the number of
    // fields is open.
    QList<QStringView> fields;
    const char16_t* p = line.utf16();
    const char16_t* end = p + line.size();
    while (p != end) {
        while (p != end && isUnicodeWhiteSpace(*p))
            ++p;
        const char16_t* start = p;
        while (p != end && !isUnicodeWhiteSpace(*p))
            ++p;
        // White space at the end of the line leaves an empty piece, which must not be added.
        if (p != start)
            fields.append(QStringView(start, p - start));
    }
    return fields;
}

bool isBlankLabelLine(QStringView line) noexcept
{
    return labeltext::isBlank(pieceOf(line));
}

bool hasNonBlankLine(QStringView text)
{
    bool found = false;
    const Piece16 all = pieceOf(text);
    // forEachLine has no early stop, so the walk goes on after a hit; testing found first only
    // spares the isBlank calls.
    labeltext::forEachLine(all.begin, all.end, [&](Piece16 line) { found = found || !labeltext::isBlank(line); });
    return found;
}

bool isDecimalInteger(QStringView piece) noexcept
{
    return labeltext::isDecimalIntegerPiece(pieceOf(piece));
}

std::optional<double> parseFloatingPoint(QStringView piece) noexcept
{
    return labeltext::parseFloat(pieceOf(piece));
}

bool isValidLabelLine(QStringView line)
{
    // A line break inside the argument would make it several lines; the test takes the text as
    // one line all the same, since line breaks are white space and only separate fields.
    return labeltext::isValidLine(pieceOf(line));
}

qint64 countHoles(QStringView labelText)
{
    qint64 holes = 0;
    const Piece16 all = pieceOf(labelText);
    // This is a weaker test than isValidLabelLine: class and centre are ignored and sizes above 1
    // count, so "a b c 2 3" is one hole.
    labeltext::forEachLine(all.begin, all.end, [&](Piece16 line) {
        if (labeltext::countsAsHole(line))
            ++holes;
    });
    return holes;
}

std::optional<QString> decodeLabelBytes(const char* data, qsizetype size)
{
    // Tested up front because the decoder would put replacement characters in place of bad bytes
    // instead of failing.
    if (!QByteArrayView(data, size).isValidUtf8())
        return std::nullopt;
    if (size >= 3 && static_cast<unsigned char>(data[0]) == 0xEF && static_cast<unsigned char>(data[1]) == 0xBB &&
        static_cast<unsigned char>(data[2]) == 0xBF) {
        data += 3;
        size -= 3;
    }
    // The decoder keeps any further byte order mark as text; only the first one was dropped.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(QByteArrayView(data, size));
    return text;
}

std::optional<QString> readLabelFile(const QString& path)
{
    std::string buffer;
    if (!fileio::readWholeFile(QFile::encodeName(path).constData(), buffer, maximumLabelFileBytes))
        return std::nullopt;
    return decodeLabelBytes(buffer.data(), static_cast<qsizetype>(buffer.size()));
}

} // namespace scorvane
