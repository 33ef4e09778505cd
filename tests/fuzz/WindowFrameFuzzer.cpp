// The remembered window frame: settings text read leniently, written back, and placed on a set
// of screens. Reading must give finite numbers, writing and reading again must give the same
// frame, and a restored or cascaded frame must stay finite and keep its minimum sizes.
#include "app/WindowFrameGeometry.h"

#include <QRect>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isFinite(const scorvane::window_frame::FrameRect& frame)
{
    return std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.width) &&
           std::isfinite(frame.height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace scorvane::window_frame;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    const FrameRect frame = frameFromText(text);
    check(isFinite(frame));
    check(frameFromText(frameToText(frame)) == frame);

    const QRect mainQt(0, 0, 1920, 1080);
    ScreenSet screens;
    screens.visibleFrames = {FrameRect{0, 0, 1920, 1055}, FrameRect{1920, -200, 1280, 1024}};
    screens.currentScreen = 1;
    screens.mainScreen = 0;
    if (const std::optional<FrameRect> restored = restoredFrame(frame, screens)) {
        check(isFinite(*restored));
        check(restored->width >= smallestRestoredSide && restored->height >= smallestRestoredSide);
        static_cast<void>(toQt(*restored, mainQt));
    }
    static_cast<void>(restoredFrame(frame, ScreenSet{}));

    for (const qint64 slot : {qint64{1}, qint64{2}, qint64{9}, qint64{64}, qint64{1000}}) {
        const FrameRect cascaded = cascadedFrame(frame, slot, screens.visibleFrames[0]);
        check(isFinite(cascaded));
        check(cascaded.width >= minimumWindowWidth && cascaded.height >= minimumWindowHeight);
        static_cast<void>(cascadedFrame(frame, slot, std::nullopt));
    }
    return 0;
}
