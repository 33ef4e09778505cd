#pragma once

#include <QColor>

#include <optional>

class QPalette;

namespace scorvane {

// The named interface colours a log colour can refer to. Named colours are kept as roles and
// resolved only when the text is drawn, so a log written in the light appearance shows the right
// colours after the window switches to the dark one. Custom holds a fixed sRGB value.
enum class ConsoleColorRole : quint8 {
    Custom,
    PrimaryText,
    SecondaryText,
    Red,
    Green,
    Yellow,
    Blue,
    Purple,
    Cyan,
    Grey,
    Pink,
};

// The colours the named roles stand for in one appearance. The view builds it from its palette;
// tests use the fixed light and dark schemes.
struct ConsoleColorScheme {
    bool isDark = false;
    QColor primaryText;
    QColor secondaryText;

    [[nodiscard]] static ConsoleColorScheme light();
    [[nodiscard]] static ConsoleColorScheme dark();
    // Dark when the palette's text is lighter than its text background; the palette's own text
    // and placeholder colours become the primary and secondary text colours.
    [[nodiscard]] static ConsoleColorScheme fromPalette(const QPalette& palette);

    [[nodiscard]] QColor color(ConsoleColorRole role) const;
    friend bool operator==(const ConsoleColorScheme&, const ConsoleColorScheme&) = default;
};

// A colour of the training log: a named role or a fixed opaque sRGB value. A plain value type.
class ConsoleColor {
public:
    constexpr ConsoleColor() = default;

    [[nodiscard]] static constexpr ConsoleColor named(ConsoleColorRole role)
    {
        ConsoleColor color;
        color.role_ = role;
        return color;
    }
    [[nodiscard]] static constexpr ConsoleColor rgb(int red, int green, int blue)
    {
        ConsoleColor color;
        color.rgb_ = qRgb(red, green, blue);
        return color;
    }

    [[nodiscard]] constexpr ConsoleColorRole role() const { return role_; }
    // The fixed value of a Custom colour; 0 for named ones.
    [[nodiscard]] constexpr QRgb rgbValue() const { return rgb_; }
    [[nodiscard]] QColor resolved(const ConsoleColorScheme& scheme) const;

    friend constexpr bool operator==(const ConsoleColor&, const ConsoleColor&) = default;

private:
    ConsoleColorRole role_ = ConsoleColorRole::Custom;
    QRgb rgb_ = 0;
};

// The 256-entry terminal colour table: 0 to 15 the named interface colours, 16 to 231 the colour
// cube, 232 to 255 the grey ramp; absent for any other index.
[[nodiscard]] std::optional<ConsoleColor> paletteColor(int index);

} // namespace scorvane
