// The shot confirmer's picture reader, the JPEG fast path above all. Any file must either be
// refused or give a picture whose crops are refused or come back at the size asked for, within
// the fuzzer's memory limit whatever size the file's header declares.
#include "FuzzScratch.h"
#include "createml/ConfirmerPictureSource.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using scorvane::ConfirmerPictureSource;
    const QString path = scorvane::fuzzing::writeScratchFile(
        QStringLiteral("picture.jpg"), reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<ConfirmerPictureSource> source = ConfirmerPictureSource::open(path);
    if (!source)
        return 0;
    const QSize pictureSize = source->size();
    check(pictureSize.width() > 0 && pictureSize.height() > 0);
    // A corner square and a centre square, each at most 32 pixels.
    const int side = std::min({32, pictureSize.width(), pictureSize.height()});
    const QList<QRect> rects = {QRect(0, 0, side, side),
                                QRect((pictureSize.width() - side) / 2, (pictureSize.height() - side) / 2, side, side)};
    if (const auto crops = source->crops(rects)) {
        check(crops->size() == rects.size());
        for (qsizetype i = 0; i < rects.size(); ++i)
            check(crops->at(i).size() == rects.at(i).size() && crops->at(i).format() == QImage::Format_RGB32);
    }
    return 0;
}
