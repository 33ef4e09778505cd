#include "dataset/LabelText.h"

#include "dataset/FileReading.h"
#include "dataset/LabelTextCore.h"

#include <QFile>
#include <QStringDecoder>

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace scorvane {

namespace labeltext {

double strtodInCLocale(const char* text) noexcept
{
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
    QList<QStringView> fields;
    const char16_t* p = line.utf16();
    const char16_t* end = p + line.size();
    while (p != end) {
        while (p != end && isUnicodeWhiteSpace(*p))
            ++p;
        const char16_t* start = p;
        while (p != end && !isUnicodeWhiteSpace(*p))
            ++p;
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
    labeltext::forEachLine(all.begin, all.end, [&](Piece16 line) {
        if (labeltext::countsAsHole(line))
            ++holes;
    });
    return holes;
}

bool isValidUtf8(const char* data, qsizetype size) noexcept
{
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    const auto* end = p + size;
    while (p != end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        char32_t minimum = 0;
        char32_t value = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            minimum = 0x80;
            value = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            minimum = 0x800;
            value = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            minimum = 0x10000;
            value = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            value = (value << 6) | (p[i] & 0x3F);
        }
        if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

std::optional<QString> decodeLabelBytes(const char* data, qsizetype size)
{
    if (!isValidUtf8(data, size))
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
