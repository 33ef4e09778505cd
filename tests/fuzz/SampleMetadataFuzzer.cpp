// "metadata.jsonl" and the capture time of a sample. The input is written as the metadata file
// of a scratch dataset root and also read directly as a date text and as a sample name. Every
// sample found must get a valid capture time and a shooting day, whatever its metadata holds.
#include "FuzzScratch.h"
#include "dataset/LabeledImage.h"

#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void checkDate(const QDateTime& date)
{
    check(date.isValid());
    const QString day = scorvane::sessionDay(date);
    check(day.size() >= 10 && day[day.size() - 3] == u'-');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane;
    const char* bytes = reinterpret_cast<const char*>(data);
    static const QString picture =
        fuzzing::writeScratchFile(QStringLiteral("root/images/train/shot.png"), "not a picture", 13);
    fuzzing::writeScratchFile(QStringLiteral("root/metadata.jsonl"), bytes, qsizetype(size));

    const QHash<QString, QJsonObject> metadata = readSampleMetadata(fuzzing::scratchPath(QStringLiteral("root")));
    for (auto entry = metadata.cbegin(); entry != metadata.cend(); ++entry) {
        check(entry.value().value(QStringLiteral("sample")).toString() == entry.key());
        checkDate(captureDate(entry.key(), entry.value(), picture));
        checkDate(captureDate(entry.key(), entry.value(), QStringLiteral("/nonexistent/picture.png")));
    }

    const QString text = QString::fromUtf8(bytes, qsizetype(size));
    if (const std::optional<QDateTime> date = parseInternetDateTime(text))
        checkDate(*date);
    if (const std::optional<QDateTime> date = fileNameTimestamp(text))
        checkDate(*date);
    QJsonObject created;
    created.insert(QStringLiteral("created_at"), text);
    checkDate(captureDate(text, created, QStringLiteral("/nonexistent/picture.png")));
    return 0;
}
