/*
 * Checks the pure arithmetic behind saved window frames: their text form, the change between Qt's
 * top-left and the saved bottom-left coordinates, the fitting of a saved frame onto a screen, and
 * the offset for further instances. Frames are x, y, width and height with y growing upwards, so a
 * frame's top edge is y plus height.
 */
#include "app/WindowFrameGeometry.h"

#include <gtest/gtest.h>

namespace scorvane::window_frame {

// GoogleTest finds this printer through the argument's namespace, so it must stay outside the
// unnamed namespace below.
void PrintTo(const FrameRect& r, std::ostream* os)
{
    *os << frameToText(r).toStdString();
}

namespace {

// Writing gives one fixed form, while reading also takes text without spaces, sets a missing
// number to 0 and turns unreadable text into an all-zero frame.
TEST(WindowFrameText, RoundTripsAndReadsLeniently)
{
    EXPECT_EQ(frameToText({0, 25, 1440, 875}), QStringLiteral("{{0, 25}, {1440, 875}}"));
    EXPECT_EQ(frameToText({-12.5, 3, 800, 600}), QStringLiteral("{{-12.5, 3}, {800, 600}}"));

    const struct {
        const char* text;
        FrameRect expected;
    } cases[] = {
        {"{{0, 25}, {1440, 875}}", {0, 25, 1440, 875}},
        {"{{-12.5,3},{800,600}}", {-12.5, 3, 800, 600}},
        {"{{10, 20}, {300}}", {10, 20, 300, 0}},
        {"garbage", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(frameFromText(QString::fromUtf8(c.text)), c.expected) << c.text;
}

// The same formula works in both directions. The window gives 900 - 100 - 600 = 200, and the upper
// screen's rectangle gives 900 + 1000 - 300 = 1600.
TEST(WindowFrameText, ConvertsBetweenTopLeftAndBottomLeftCoordinates)
{
    // A 1440 x 900 main screen: a window whose top edge is 100 pixels below the screen's top has
    // its bottom-left origin at 900 - 100 - height.
    const QRect main(0, 0, 1440, 900);
    const QRect window(50, 100, 800, 600);
    const FrameRect frame = fromQt(window, main);
    EXPECT_EQ(frame, (FrameRect{50, 200, 800, 600}));
    EXPECT_EQ(toQt(frame, main), window);
    // A second screen above the main one lies at negative Qt y and positive bottom-left y.
    EXPECT_EQ(fromQt(QRect(0, -1000, 400, 300), main), (FrameRect{0, 1600, 400, 300}));
}

// A frame that is too small gives no result, and others are shrunk and shifted to fit. With the
// second screen gone, x = 2000 moves to 1440 - 800 = 640. The last two values of a screen set are
// the indexes of the current screen, which may be absent, and of the main one.
TEST(WindowFrameRestore, ClampsOntoTheChosenScreen)
{
    const FrameRect laptop{0, 25, 1440, 875};
    const FrameRect external{1440, 0, 1920, 1080};
    const struct {
        const char* name;
        FrameRect saved;
        ScreenSet screens;
        std::optional<FrameRect> expected;
    } cases[] = {
        {"too narrow", {100, 100, 150, 600}, {{laptop}, 0, 0}, std::nullopt},
        {"too low", {100, 100, 600, 199}, {{laptop}, 0, 0}, std::nullopt},
        {"unreadable text", frameFromText(QStringLiteral("nonsense")), {{laptop}, 0, 0}, std::nullopt},
        {"larger than the screen", {0, 0, 3000, 2000}, {{laptop}, 0, 0}, FrameRect{0, 25, 1440, 875}},
        {"off the left edge", {-300, 100, 800, 600}, {{laptop}, 0, 0}, FrameRect{0, 100, 800, 600}},
        {"fits", {100, 100, 800, 600}, {{laptop}, 0, 0}, FrameRect{100, 100, 800, 600}},
        {"on the second screen", {2000, 100, 800, 600}, {{laptop, external}, 0, 0}, FrameRect{2000, 100, 800, 600}},
        {"second screen unplugged, current screen used",
         {2000, 100, 800, 600},
         {{laptop}, 0, 0},
         FrameRect{640, 100, 800, 600}},
        {"no overlap and no current screen: main screen",
         {5000, 5000, 800, 600},
         {{external, laptop}, std::nullopt, 1},
         FrameRect{640, 300, 800, 600}},
        {"no screens at all", {5000, 5000, 800, 600}, {}, FrameRect{5000, 5000, 800, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(restoredFrame(c.saved, c.screens), c.expected) << c.name;
}

// Each slot after the first moves 28 further right and down, for at most eight steps: slot 3 gives
// 100 + 56 = 156 and 300 - 56 = 244, and from slot 9 on the offset stays 224. In the shrinking
// case the width becomes 1440 - 728 = 712, and the height 697 - 25 = 672, where 697 is the moved
// top edge.
TEST(WindowFrameCascade, OffsetsFurtherInstancesAndKeepsThemOnScreen)
{
    const FrameRect screen{0, 25, 1440, 875};
    // The remembered frame sits at x = 100 with its top edge at 900.
    const FrameRect remembered{100, 300, 800, 600};
    const struct {
        const char* name;
        qint64 slot;
        FrameRect frame;
        std::optional<FrameRect> visible;
        FrameRect expected;
    } cases[] = {
        {"slot 2", 2, remembered, screen, {128, 272, 800, 600}},
        {"slot 3", 3, remembered, screen, {156, 244, 800, 600}},
        {"slot 9 takes the largest step", 9, remembered, screen, {324, 76, 800, 600}},
        {"slot 1000 too", 1000, remembered, screen, {324, 76, 800, 600}},
        // Moved past the right and bottom edges: shrunk there, the top edge stays.
        {"shrinks at the right and bottom", 2, {700, 25, 800, 700}, screen, {728, 25, 712, 672}},
        // Shrinking would go below the minimum size: the minimum wins.
        {"never below 620 x 460", 9, {1000, 25, 700, 500}, screen, {1224, 25, 620, 460}},
        {"no screen", 2, remembered, std::nullopt, {128, 272, 800, 600}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cascadedFrame(c.frame, c.slot, c.visible), c.expected) << c.name;
}

} // namespace
} // namespace scorvane::window_frame
