/*
 * Widens push buttons by correcting the size the base style computes, leaving flat buttons and
 * other contents unchanged.
 */
#include "ui/ButtonPaddingStyle.h"

#include <QApplication>
#include <QStyleOptionButton>

namespace scorvane {

ButtonPaddingStyle::ButtonPaddingStyle(QStyle* base)
    : QProxyStyle(base)
{}

QSize ButtonPaddingStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                           const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (type != CT_PushButton || !button || (button->features & QStyleOptionButton::Flat))
        return size;
    // contentsSize is the text and icon; the frame's own margins come on top of the padding.
    const int frame = 2 * pixelMetric(PM_DefaultFrameWidth, option, widget);
    // A base width that is already larger wins. With a 50-pixel label and a frame width of 2, the
    // button gets at least 50 + 24 + 4 = 78 pixels.
    size.setWidth(std::max(size.width(), contentsSize.width() + 2 * sidePadding + frame));
    return size;
}

void ButtonPaddingStyle::install(QStyle* base)
{
    // The application takes ownership of the style.
    QApplication::setStyle(new ButtonPaddingStyle(base));
}

} // namespace scorvane
