#pragma once

#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

// The few text roles the window uses (caption, title, secondary colour, state colours), derived
// from the application's font and palette so that they follow the desktop's settings.
namespace scorvane::text_styles {

[[nodiscard]] QFont captionFont(const QFont& base);
[[nodiscard]] QFont title2Font(const QFont& base);
[[nodiscard]] QFont title3Font(const QFont& base);
[[nodiscard]] QFont headlineFont(const QFont& base);

// The colour of secondary text: the window text colour blended halfway towards the background.
[[nodiscard]] QColor secondaryTextColor(const QWidget& widget);
[[nodiscard]] QColor successColor(const QWidget& widget);
[[nodiscard]] QColor warningColor(const QWidget& widget);

// Sets the label's text colour.
void setTextColor(QLabel& label, const QColor& color);

// A word-wrapping plain-text label in the caption font and the secondary colour, used for help texts.
[[nodiscard]] QLabel* makeHelpLabel(QWidget* parent);

} // namespace scorvane::text_styles
