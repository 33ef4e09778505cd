/*
 * Turns the output bytes of a kit script into text lines and acts on each one. Bytes enter through
 * KitLineSplitter::feed, which decodes them and passes finished lines to the caller's handler;
 * handleKitLine then sorts a line to the log, the error state or the progress handler. After the
 * last feed, finish must be called, or an unterminated last line is lost. The training and packing
 * handlers turn progress objects into RunReporter calls and hold the reporter by reference, so it
 * must outlive them.
 */
#include "rtdetr/KitProtocol.h"

#include "platform/Localization.h"
#include "run/RunReporter.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

#include <cmath>

namespace scorvane {
namespace {

// The share formatted as a whole percentage, or an em dash when the value is missing.
QString percentText(const std::optional<double>& share)
{
    if (!share)
        return QStringLiteral("\u2014");
    // A share of 0.874 becomes "87%". The value is not limited to 0 to 1, so 1.2 would read
    // "120%".
    return QString::asprintf("%.0f%%", *share * 100.0);
}

bool endsLine(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// UTF-8 bytes as text, each call on its own. A byte order mark is kept as a character: cut
// into reads, one in the middle of the stream may begin a read.
QString decodeUtf8(std::string_view bytes)
{
    // Stateless means that a sequence unfinished at the end of bytes is replaced at once instead
    // of being remembered. That is why feed holds such a tail back and only finish lets it
    // through.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

// The number of bytes at the end that begin a UTF-8 sequence without finishing it and are valid
// so far (no overlong form, surrogate or code point above U+10FFFF); 0 when the end is whole.
std::size_t incompleteUtf8Tail(std::string_view bytes)
{
    const std::size_t n = bytes.size();
    // A sequence has at most four bytes, so an unfinished one has at most three. For an end of E2
    // 82, the first step skips 82 and the second finds E2 with length 3, so the result is 2.
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto lead = static_cast<unsigned char>(bytes[n - back]);
        if (lead >= 0x80 && lead <= 0xBF)
            continue; // A continuation byte: its lead byte lies further back.
        // ASCII bytes and bytes that cannot lead a sequence (C0, C1, F5 and above) get 0 and so
        // count as a whole end.
        const std::size_t length = lead >= 0xC2 && lead <= 0xDF   ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        if (length <= back)
            return 0;
        if (back >= 2) {
            const auto second = static_cast<unsigned char>(bytes[n - back + 1]);
            // Only the range of the second byte depends on the lead byte. E0 80, for instance, can
            // never become valid, so it is decoded now instead of held. A third byte needs no
            // further test, because the loop has already passed it as a continuation byte.
            const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
            if (second < low || second > high)
                return 0;
        }
        return back;
    }
    return 0;
}

} // namespace

KitLine classifyKitLine(const QString& line)
{
    if (line.startsWith(kitErrorPrefix))
        return {KitLineKind::error, line.mid(kitErrorPrefix.size()), {}};
    if (line.startsWith(kitProgressPrefix)) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(line.mid(kitProgressPrefix.size()).toUtf8(), &error);
        if (error.error == QJsonParseError::NoError && document.isObject())
            return {KitLineKind::progress, QString(), document.object()};
    }
    // A progress line whose JSON is broken or not an object also arrives here, so it ends up in
    // the log as plain text unless it contains this bar mark.
    if (line.contains(QStringLiteral("it/s]")))
        return {KitLineKind::progressBar, QString(), {}};
    return {KitLineKind::plain, line, {}};
}

std::optional<double> progressNumber(const QJsonObject& progress, const QString& key)
{
    const QJsonValue value = progress.value(key);
    // A number sent as a string, such as "0.5", does not count.
    if (!value.isDouble())
        return std::nullopt;
    return value.toDouble();
}

std::optional<qint64> progressInteger(const QJsonObject& progress, const QString& key)
{
    const std::optional<double> number = progressNumber(progress, key);
    // Beyond 2^53 a double no longer tells whole numbers apart.
    if (!number || std::trunc(*number) != *number || std::fabs(*number) > 9007199254740992.0)
        return std::nullopt;
    // The bound above also keeps the value well inside qint64, so the cast is defined.
    return static_cast<qint64>(*number);
}

QString passReport(const QJsonObject& progress)
{
    // A missing or fractional epoch is shown as pass 0.
    const qint64 epoch = progressInteger(progress, QStringLiteral("epoch")).value_or(0);
    return localizedFormat("[ScorvaneLive] Pass %@: holes found %@, false objects accepted %@.",
                           {QString::number(epoch), percentText(progressNumber(progress, QStringLiteral("recall"))),
                            percentText(progressNumber(progress, QStringLiteral("false_accept_rate")))});
}

void handleKitLine(const QString& line, KitOutputState& state, const KitProgressHandler& onProgress,
                   const ConsoleSink& console)
{
    const KitLine kitLine = classifyKitLine(line);
    switch (kitLine.kind) {
    case KitLineKind::error:
        console(line);
        // The log gets the line with its prefix, the state only the message. A later error
        // replaces an earlier one, so runKitScript throws the last.
        state.lastError = kitLine.text;
        break;
    case KitLineKind::progress:
        if (onProgress)
            onProgress(kitLine.progress);
        // An object without "stage" yields an undefined value, which equals no string, so no
        // report is written.
        if (kitLine.progress.value(QStringLiteral("stage")) == QJsonValue(QStringLiteral("validation")))
            console(passReport(kitLine.progress));
        break;
    case KitLineKind::progressBar:
        break;
    case KitLineKind::plain:
        console(line);
        break;
    }
}

void KitLineSplitter::feed(std::string_view bytes, const LineHandler& onLine)
{
    // Puts the held start in front of the new bytes: E2 82 from one read and AC from the next are
    // decoded together as one euro sign.
    if (!heldBytes_.empty()) {
        heldBytes_.append(bytes);
        bytes = heldBytes_;
    }
    const std::size_t held = incompleteUtf8Tail(bytes);
    const QString text = decodeUtf8(bytes.substr(0, bytes.size() - held));
    // The tail is copied into a string of its own first, because bytes may be a view into
    // heldBytes_.
    heldBytes_ = std::string(bytes.substr(bytes.size() - held));
    splitText(text, onLine);
}

void KitLineSplitter::splitText(const QString& text, const LineHandler& onLine)
{
    for (const QChar c : text) {
        // The line was already delivered at the carriage return, so a line feed right after it is
        // dropped, even when it comes in the next read. Two carriage returns in a row still give
        // an empty line between them.
        if (afterCarriageReturn_) {
            afterCarriageReturn_ = false;
            if (c == u'\n')
                continue;
        }
        if (!endsLine(c)) {
            // Characters past the limit are only counted, which bounds the memory used by a line
            // that never ends. A line of 65546 characters keeps 65536, and the note reports 10.
            if (pending_.size() < maxLineLength)
                pending_.append(c);
            else
                ++cutCharacters_;
            continue;
        }
        afterCarriageReturn_ = c == u'\r';
        deliverPending(onLine);
    }
}

void KitLineSplitter::deliverPending(const LineHandler& onLine)
{
    // The state is cleared before onLine runs, so a handler that throws cannot make the same line
    // come out twice.
    const QString line = pending_;
    const qint64 cut = cutCharacters_;
    pending_.clear();
    cutCharacters_ = 0;
    onLine(line);
    if (cut > 0)
        onLine(localizedFormat("(The line above was cut after %@ characters; %@ more characters were left out.)",
                               {QString::number(maxLineLength), QString::number(cut)}));
}

void KitLineSplitter::finish(const LineHandler& onLine)
{
    // No more bytes can complete the held start, so it is decoded as invalid text. This comes
    // before the check for an empty line because it can add characters to it.
    if (!heldBytes_.empty()) {
        const std::string rest = std::move(heldBytes_);
        heldBytes_.clear();
        splitText(decodeUtf8(rest), onLine);
    }
    // A stream that ended with a line end gets no extra empty line. No cut count is lost either,
    // since counting starts only once pending_ is full.
    if (pending_.isEmpty())
        return;
    deliverPending(onLine);
}

KitProgressHandler trainingProgressHandler(RunReporter& reporter, std::chrono::steady_clock::time_point pipelineStart)
{
    return [&reporter, pipelineStart](const QJsonObject& progress) {
        if (progress.value(QStringLiteral("stage")) == QJsonValue(QStringLiteral("validation"))) {
            reporter.reportValidationPass(progressInteger(progress, QStringLiteral("epoch")).value_or(0),
                                          progressNumber(progress, QStringLiteral("recall")),
                                          progressNumber(progress, QStringLiteral("false_accept_rate")));
        }
        // A validation object is not finished after its curve point: if it also carries a
        // fraction, it moves the bar too.
        const std::optional<double> fraction = progressNumber(progress, QStringLiteral("fraction"));
        if (!fraction)
            return;
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - pipelineStart).count();
        reporter.reportTrainingProgress(kitProgressBand, *fraction, elapsed);
    };
}

KitProgressHandler packingProgressHandler(RunReporter& reporter)
{
    return [&reporter](const QJsonObject& progress) {
        if (const std::optional<double> fraction = progressNumber(progress, QStringLiteral("fraction")))
            reporter.reportPackingProgress(*fraction);
    };
}

KitProgressHandler ignoreProgress()
{
    // Only the handler is silent; handleKitLine still logs the report of a validation object.
    return [](const QJsonObject&) {};
}

} // namespace scorvane
