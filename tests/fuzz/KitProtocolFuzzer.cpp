// The kit's output protocol: bytes cut into lines however they arrive, each line classified and
// handled. The lines must not depend on how the stream was cut, must never hold a line end,
// and every line is handled without a crash; error lines always leave their message behind.
#include "rtdetr/KitProtocol.h"

#include <QJsonObject>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

QStringList splitWhole(std::string_view bytes)
{
    QStringList lines;
    scorvane::KitLineSplitter splitter;
    const auto collect = [&](const QString& line) { lines.append(line); };
    splitter.feed(bytes, collect);
    splitter.finish(collect);
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane;
    if (size < 1)
        return 0;
    // The first byte seeds the read sizes; the rest is the script's output.
    std::uint32_t state = data[0] + 1u;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    QStringList chunkedLines;
    KitLineSplitter splitter;
    const auto collect = [&](const QString& line) { chunkedLines.append(line); };
    for (std::size_t at = 0; at < bytes.size();) {
        state = state * 1103515245u + 12345u;
        const std::size_t length = std::min<std::size_t>(1 + (state >> 16) % 9, bytes.size() - at);
        splitter.feed(bytes.substr(at, length), collect);
        at += length;
    }
    splitter.finish(collect);
    check(chunkedLines == splitWhole(bytes));

    KitOutputState output;
    int consoleLines = 0;
    const ConsoleSink console = [&](const QString&) { ++consoleLines; };
    const KitProgressHandler onProgress = [](const QJsonObject& progress) {
        static_cast<void>(progressNumber(progress, QStringLiteral("fraction")));
        static_cast<void>(progressInteger(progress, QStringLiteral("epoch")));
    };
    for (const QString& line : chunkedLines) {
        for (const QChar c : line)
            check(c != u'\n' && c != u'\r' && c != QChar(0x2028) && c != QChar(0x2029));
        const KitLine kitLine = classifyKitLine(line);
        if (kitLine.kind == KitLineKind::progress)
            check(!passReport(kitLine.progress).isEmpty());
        const int before = consoleLines;
        handleKitLine(line, output, onProgress, console);
        if (kitLine.kind == KitLineKind::error) {
            check(output.lastError == kitLine.text);
            check(consoleLines == before + 1);
        }
    }
    return 0;
}
