#pragma once

#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// The geometry behind the main window's remembered frame. A remembered frame is kept in the
// settings in the standard rectangle text form "{{x, y}, {w, h}}", in points with the origin at
// the bottom left of the main screen and y growing upwards; Qt places windows in screen
// coordinates with the origin at the top left and y growing downwards. Everything here is a pure
// function so that it can be tested without a display.
namespace scorvane::window_frame {

// A rectangle in bottom-left screen coordinates: (x, y) is its lower left corner.
struct FrameRect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] double minX() const { return x; }
    [[nodiscard]] double maxX() const { return x + width; }
    [[nodiscard]] double minY() const { return y; }
    [[nodiscard]] double maxY() const { return y + height; }

    friend bool operator==(const FrameRect&, const FrameRect&) = default;
};

// The smallest frame the window may have, and the remembered frames too small to be restored.
inline constexpr double minimumWindowWidth = 620;
inline constexpr double minimumWindowHeight = 460;
inline constexpr double smallestRestoredSide = 200;
// The diagonal step between the windows of further instances, and the most steps taken.
inline constexpr double cascadeStep = 28;
inline constexpr qint64 cascadeMaxSteps = 8;

// Writes "{{x, y}, {w, h}}" with the shortest decimal form of each number.
[[nodiscard]] QString frameToText(const FrameRect& frame);
// Reads the rectangle text leniently: the first four numbers found are x, y, width and height,
// missing ones are 0. Unreadable text gives the empty rectangle.
[[nodiscard]] FrameRect frameFromText(const QString& text);

// Converts between Qt's top-left screen coordinates and bottom-left coordinates anchored at the
// main screen, whose full geometry (in Qt coordinates) is mainScreen.
[[nodiscard]] FrameRect fromQt(const QRect& rect, const QRect& mainScreen);
[[nodiscard]] QRect toQt(const FrameRect& frame, const QRect& mainScreen);

// True when the two rectangles share an area (touching edges do not count).
[[nodiscard]] bool intersects(const FrameRect& a, const FrameRect& b);

// The visible frames (screen minus panels and docks) of the connected screens in the platform's
// order, and which of them the window is on now and which is the main screen.
struct ScreenSet {
    std::vector<FrameRect> visibleFrames;
    std::optional<std::size_t> currentScreen;
    std::optional<std::size_t> mainScreen;
};

// The frame a saved frame is restored to, or absent when the saved frame is ignored (narrower or
// lower than 200 points). The saved frame is pulled onto the first screen it overlaps, else the
// window's current screen, else the main screen, and shrunk to that screen's visible frame. With
// no screen at all it is used unchanged.
[[nodiscard]] std::optional<FrameRect> restoredFrame(const FrameRect& saved, const ScreenSet& screens);

// The frame of a further instance's window: moved right and down by 28 points per slot above 1
// (at most 8 steps), keeping its top edge on the screen and shrunk at the right and bottom to
// stay on it, but never below 620 x 460. visible is the visible frame of the window's screen
// (or the main screen), absent when there is none.
[[nodiscard]] FrameRect cascadedFrame(const FrameRect& frame, qint64 slot, const std::optional<FrameRect>& visible);

} // namespace scorvane::window_frame
