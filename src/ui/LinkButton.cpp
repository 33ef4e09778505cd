/*
 * Gives a QAbstractButton the look of a link; the base class keeps handling clicks and keys. The
 * enter and leave events record the hover state and ask for a repaint, and paintEvent() derives
 * underline, colour and focus ring from the current state.
 */
#include "ui/LinkButton.h"

#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace scorvane {
namespace {

// Room around the text for the focus ring.
constexpr int margin = 2;

} // namespace

LinkButton::LinkButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // The Tab key reaches the link, while a mouse click does not move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize LinkButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text 60 wide and 16 high gives 64 by 20, which leaves the text its full size once
    // paintEvent() takes the margin off each side.
    return QSize(metrics.horizontalAdvance(text()) + 2 * margin, metrics.height() + 2 * margin);
}

QSize LinkButton::minimumSizeHint() const
{
    return sizeHint();
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QFont drawn = font();
    drawn.setUnderline(hovered_ || hasFocus());
    painter.setFont(drawn);
    // The Active group is used even in a window in the background, so the link keeps its colour
    // there.
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    QColor color = palette().color(group, QPalette::Link);
    if (isDown())
        color = color.darker(130);
    painter.setPen(color);
    const QRect textArea = rect().adjusted(margin, margin, -margin, -margin);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void LinkButton::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void LinkButton::leaveEvent(QEvent* event)
{
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

} // namespace scorvane
