/*
 * Converts window frames between text, Qt coordinates and bottom-left coordinates, and works out
 * where a window may go. A remembered text passes through frameFromText(), restoredFrame() and
 * toQt() on its way to the screen; fromQt() and frameToText() form the way back. cascadedFrame()
 * instead starts from the frame a window already has.
 */
#include "app/WindowFrameGeometry.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace scorvane::window_frame {
namespace {

QString number(double value)
{
    // Integral values are written without a decimal point, as the platform's own form does.
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace

QString frameToText(const FrameRect& frame)
{
    return QStringLiteral("{{%1, %2}, {%3, %4}}")
        .arg(number(frame.x), number(frame.y), number(frame.width), number(frame.height));
}

FrameRect frameFromText(const QString& text)
{
    static const QRegularExpression numberPattern(QStringLiteral(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)"));
    double values[4] = {0, 0, 0, 0};
    int found = 0;
    QRegularExpressionMatchIterator matches = numberPattern.globalMatch(text);
    while (found < 4 && matches.hasNext()) {
        bool ok = false;
        const double value = matches.next().captured().toDouble(&ok);
        // A number too large for a double, such as 1e999, becomes 0 but still takes its place, so
        // the numbers after it keep their meaning.
        values[found++] = ok && std::isfinite(value) ? value : 0;
    }
    return FrameRect{values[0], values[1], values[2], values[3]};
}

FrameRect fromQt(const QRect& rect, const QRect& mainScreen)
{
    // Qt's bottom edge is top + height; the main screen's bottom line is y = 0 upwards.
    const double mainBottom = double(mainScreen.y()) + mainScreen.height();
    // On a 1920 x 1080 main screen at (0, 0), an 800 x 600 rectangle at (100, 50) gets y = 1080 -
    // (50 + 600) = 430.
    return FrameRect{double(rect.x() - mainScreen.x()), mainBottom - (double(rect.y()) + rect.height()),
                     double(rect.width()), double(rect.height())};
}

QRect toQt(const FrameRect& frame, const QRect& mainScreen)
{
    const double mainBottom = double(mainScreen.y()) + mainScreen.height();
    const double top = mainBottom - frame.maxY();
    return QRect(int(std::lround(frame.x + mainScreen.x())), int(std::lround(top)), int(std::lround(frame.width)),
                 int(std::lround(frame.height)));
}

bool intersects(const FrameRect& a, const FrameRect& b)
{
    if (a.width <= 0 || a.height <= 0 || b.width <= 0 || b.height <= 0)
        return false;
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

std::optional<FrameRect> restoredFrame(const FrameRect& saved, const ScreenSet& screens)
{
    if (saved.width < smallestRestoredSide || saved.height < smallestRestoredSide)
        return std::nullopt;

    std::optional<std::size_t> chosen;
    // The first overlap in list order wins, even if a later screen holds more of the frame.
    for (std::size_t i = 0; i < screens.visibleFrames.size() && !chosen; ++i) {
        if (intersects(screens.visibleFrames[i], saved))
            chosen = i;
    }
    const auto valid = [&](const std::optional<std::size_t>& index) {
        return index && *index < screens.visibleFrames.size();
    };
    if (!chosen && valid(screens.currentScreen))
        chosen = screens.currentScreen;
    if (!chosen && valid(screens.mainScreen))
        chosen = screens.mainScreen;
    if (!chosen)
        return saved;

    const FrameRect& v = screens.visibleFrames[*chosen];
    FrameRect result;
    result.width = std::min(saved.width, v.width);
    result.height = std::min(saved.height, v.height);
    // The size is cut first, so the outer min() cannot push the left edge off the screen. On a
    // screen from 0 to 1920, a saved x of 1800 with width 800 becomes min(1800, 1120) = 1120.
    result.x = std::min(std::max(saved.minX(), v.minX()), v.maxX() - result.width);
    result.y = std::min(std::max(saved.minY(), v.minY()), v.maxY() - result.height);
    return result;
}

FrameRect cascadedFrame(const FrameRect& frame, qint64 slot, const std::optional<FrameRect>& visible)
{
    // Slot 1 gives no offset, slot 3 gives 56, and slot 9 and above give 224.
    const double offset = double(std::clamp<qint64>(slot - 1, 0, cascadeMaxSteps)) * cascadeStep;
    FrameRect moved = frame;
    moved.x += offset;
    moved.y -= offset;
    if (!visible)
        return moved;

    const FrameRect& v = *visible;
    FrameRect fitted;
    fitted.width = std::max(std::min(v.maxX() - moved.minX(), moved.width), minimumWindowWidth);
    // The height is measured down from the moved top edge, so shrinking takes from the bottom.
    // With a visible area starting at 0, a frame at y = 10 with height 700 in slot 2 moves to y =
    // -18, top 682, and ends as y = 0, height 682.
    const double height = std::max(std::min(moved.maxY() - v.minY(), moved.height), minimumWindowHeight);
    fitted.x = moved.minX();
    fitted.y = std::max(moved.minY(), v.minY());
    fitted.height = height;
    return fitted;
}

} // namespace scorvane::window_frame
