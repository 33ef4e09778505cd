/*
 * Turns terminal palette indexes into log colours, and log colours into concrete ones for drawing.
 * An index becomes either a role or a fixed value; a role is later looked up in a scheme, which
 * answers the two text roles from its own fields and picks the others from light and dark pairs.
 * Fixed values bypass the scheme and look the same in both appearances.
 */
#include "log/ConsoleColor.h"

#include <QPalette>

#include <array>

namespace scorvane {

namespace {

struct NamedColor {
    QRgb light;
    QRgb dark;
};

// The system colours in both appearances; the dark variants are a little lighter so that they
// keep their contrast on a dark text background.
NamedColor namedColor(ConsoleColorRole role)
{
    switch (role) {
    case ConsoleColorRole::Red:
        return {qRgb(255, 59, 48), qRgb(255, 69, 58)};
    case ConsoleColorRole::Green:
        return {qRgb(40, 205, 65), qRgb(50, 215, 75)};
    case ConsoleColorRole::Yellow:
        return {qRgb(255, 204, 0), qRgb(255, 214, 10)};
    case ConsoleColorRole::Blue:
        return {qRgb(0, 122, 255), qRgb(10, 132, 255)};
    case ConsoleColorRole::Purple:
        return {qRgb(175, 82, 222), qRgb(191, 90, 242)};
    case ConsoleColorRole::Cyan:
        return {qRgb(85, 190, 240), qRgb(90, 200, 245)};
    case ConsoleColorRole::Grey:
        return {qRgb(142, 142, 147), qRgb(152, 152, 157)};
    case ConsoleColorRole::Pink:
        return {qRgb(255, 45, 85), qRgb(255, 55, 95)};
    case ConsoleColorRole::Custom:
    case ConsoleColorRole::PrimaryText:
    case ConsoleColorRole::SecondaryText:
        break;
    }
    // Reached by the roles without a pair. ConsoleColorScheme::color answers the text roles before
    // calling this, and ConsoleColor::resolved answers Custom, so a direct scheme lookup of Custom
    // gives black.
    return {0, 0};
}

// The steps are uneven, 95 first and then 40 each, so a level is looked up rather than multiplied
// out.
constexpr std::array<int, 6> cubeLevels = {0, 95, 135, 175, 215, 255};

} // namespace

ConsoleColorScheme ConsoleColorScheme::light()
{
    return {false, QColor(38, 38, 38), QColor(128, 128, 128)};
}

ConsoleColorScheme ConsoleColorScheme::dark()
{
    return {true, QColor(222, 222, 222), QColor(154, 154, 154)};
}

ConsoleColorScheme ConsoleColorScheme::fromPalette(const QPalette& palette)
{
    const QColor text = palette.color(QPalette::Active, QPalette::Text);
    const QColor base = palette.color(QPalette::Active, QPalette::Base);
    // Equal lightness counts as light. Reading the Active group keeps the colours independent of
    // whether the window has focus.
    return {text.lightness() > base.lightness(), text, palette.color(QPalette::Active, QPalette::PlaceholderText)};
}

QColor ConsoleColorScheme::color(ConsoleColorRole role) const
{
    switch (role) {
    case ConsoleColorRole::PrimaryText:
        return primaryText;
    case ConsoleColorRole::SecondaryText:
        return secondaryText;
    default: {
        const NamedColor named = namedColor(role);
        return QColor::fromRgb(isDark ? named.dark : named.light);
    }
    }
}

QColor ConsoleColor::resolved(const ConsoleColorScheme& scheme) const
{
    if (role_ == ConsoleColorRole::Custom)
        return QColor::fromRgb(rgb_);
    return scheme.color(role_);
}

std::optional<ConsoleColor> paletteColor(int index)
{
    using Role = ConsoleColorRole;
    // Several indexes share a role, so the index cannot be recovered from the colour: 1 and 9 are
    // both Red. Indexes 0 and 15 both follow the primary text colour.
    static constexpr std::array<Role, 16> basic = {
        Role::PrimaryText, Role::Red,           Role::Green, Role::Yellow,      Role::Blue,  Role::Purple,
        Role::Cyan,        Role::SecondaryText, Role::Grey,  Role::Red,         Role::Green, Role::Yellow,
        Role::Blue,        Role::Pink,          Role::Cyan,  Role::PrimaryText,
    };
    if (index < 0 || index > 255)
        return std::nullopt;
    if (index < 16)
        return ConsoleColor::named(basic[static_cast<std::size_t>(index)]);
    if (index < 232) {
        // The rest is a three-digit base-6 number, red digit first. Index 208 gives 192, digits 5,
        // 2, 0, and so the colour (255, 135, 0).
        const int m = index - 16;
        auto level = [](int i) { return cubeLevels[static_cast<std::size_t>(i)]; };
        return ConsoleColor::rgb(level(m / 36), level((m / 6) % 6), level(m % 6));
    }
    // Equals 8 + 10 * (index - 232), so the ramp runs from 8 at index 232 to 238 at 255.
    const int grey = 10 * index - 2312;
    return ConsoleColor::rgb(grey, grey, grey);
}

} // namespace scorvane
