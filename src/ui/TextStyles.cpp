/*
 * Derives fonts and colours from the base font or widget passed in. The results are plain values,
 * so a caller has to ask again after the font or palette changes.
 */
#include "ui/TextStyles.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace scorvane::text_styles {
namespace {

// A font is sized in points or in pixels, and the unused measure reports -1, so both are tried.
// Pixel sizes are whole numbers: 20 px at 0.85 becomes 17 px.
QFont scaled(const QFont& base, double factor)
{
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else if (base.pixelSize() > 0)
        font.setPixelSize(qRound(base.pixelSize() * factor));
    return font;
}

// Mixes each channel linearly: amount 0 gives from, 1 gives to. Alpha is not carried over.
QColor blend(const QColor& from, const QColor& to, double amount)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * amount),
                            float(from.greenF() + (to.greenF() - from.greenF()) * amount),
                            float(from.blueF() + (to.blueF() - from.blueF()) * amount));
}

bool isDark(const QWidget& widget)
{
    // Judges by the window background, so the state colours suit the widget's own palette.
    return widget.palette().color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

QFont captionFont(const QFont& base)
{
    return scaled(base, 0.85);
}

QFont title2Font(const QFont& base)
{
    QFont font = scaled(base, 1.3);
    font.setBold(true);
    return font;
}

QFont title3Font(const QFont& base)
{
    return scaled(base, 1.15);
}

QFont headlineFont(const QFont& base)
{
    QFont font = base;
    font.setBold(true);
    return font;
}

QColor secondaryTextColor(const QWidget& widget)
{
    const QPalette& palette = widget.palette();
    // Black text on a white window gives a grey of about 115 out of 255.
    return blend(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 0.45);
}

QColor successColor(const QWidget& widget)
{
    return isDark(widget) ? QColor(48, 209, 88) : QColor(30, 132, 58);
}

QColor warningColor(const QWidget& widget)
{
    return isDark(widget) ? QColor(255, 159, 10) : QColor(201, 102, 0);
}

void setTextColor(QLabel& label, const QColor& color)
{
    // palette() returns a constant reference, so a copy is changed and set back.
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label.setPalette(palette);
}

QLabel* makeHelpLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(captionFont(label->font()));
    setTextColor(*label, secondaryTextColor(*label));
    return label;
}

} // namespace scorvane::text_styles
