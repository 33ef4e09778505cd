// The training log's escape interpreter, fed the same output whole and cut into chunks at
// places chosen by the input. The log must stay within its caps, show no control code, and
// show the same text and end in the same style however the output was cut, except where a cut
// ends an escape other than a control sequence or an operating-system command (those are
// dropped at the end of a chunk by design). Cuts fall between code points, as between messages.
#include "log/ANSITrainingLog.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkCaps(const scorvane::ANSITrainingLog& log)
{
    check(log.text.characterCount() <= scorvane::ANSITrainingLog::maxCharacters);
    check(scorvane::graphemeCount(log.pendingEscape) <= scorvane::ANSITrainingLog::maxPendingEscape);
}

// True when a cut before position end leaves a partial escape of the dropped kind: ESC followed
// by characters from U+0020 to U+002F only. Conservative: also true inside other sequences.
bool cutsDroppedEscape(const QString& text, qsizetype end)
{
    qsizetype i = end;
    while (i > 0 && text[i - 1].unicode() >= 0x20 && text[i - 1].unicode() <= 0x2F)
        --i;
    return i > 0 && text[i - 1].unicode() == 0x1B && i < end;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using scorvane::ANSITrainingLog;
    if (size < 2)
        return 0;
    // The first two bytes seed the chunk lengths; the rest is the tool output.
    std::uint32_t state = (std::uint32_t{data[0]} << 8 | data[1]) + 1;
    const QString output = QString::fromUtf8(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    ANSITrainingLog whole;
    static_cast<void>(whole.feed(output));
    checkCaps(whole);

    ANSITrainingLog chunked;
    bool comparable = true;
    for (qsizetype at = 0; at < output.size();) {
        state = state * 1103515245u + 12345u;
        qsizetype length = qMin<qsizetype>(1 + (state >> 16) % 17, output.size() - at);
        // Messages are whole strings: a cut never separates the halves of a surrogate pair.
        if (at + length < output.size() && output[at + length].isLowSurrogate())
            ++length;
        static_cast<void>(chunked.feed(output.mid(at, length)));
        checkCaps(chunked);
        at += length;
        if (at < output.size() && cutsDroppedEscape(output, at))
            comparable = false;
    }

    for (const ANSITrainingLog* log : {&whole, &chunked}) {
        for (const QChar c : log->text.plainText())
            check(c == u'\n' || c == u'\t' || (c.unicode() >= 0x20 && c.unicode() != 0x7F));
    }
    // Trimming happens after every chunk, so the texts are only comparable below the cap.
    if (comparable && whole.text.characterCount() < ANSITrainingLog::maxCharacters) {
        check(whole.text.plainText() == chunked.text.plainText());
        check(whole.currentStyle() == chunked.currentStyle());
        check(whole.pendingEscape == chunked.pendingEscape);
    }
    return 0;
}
