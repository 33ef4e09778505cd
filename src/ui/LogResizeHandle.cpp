/*
 * Turns mouse events on a thin bar into drag and reset signals; it changes no height itself. A
 * left press stores the starting point in pressY_, moves report the distance from it once
 * dragging_ is set, and the release clears both.
 */
#include "ui/LogResizeHandle.h"

#include "ui/TextStyles.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace scorvane {
namespace {

constexpr double capsuleWidth = 36;
constexpr double capsuleHeight = 4;
constexpr double capsuleOpacity = 0.45;
// A drag starts once the pointer has moved this far.
constexpr double minimumDragDistance = 1;

} // namespace

LogResizeHandle::LogResizeHandle(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("logResizeHandle"));
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Qt sets the cursor while the pointer is over the widget and restores it when it leaves.
    setCursor(Qt::SizeVerCursor);
}

QSize LogResizeHandle::sizeHint() const
{
    return QSize(100, barHeight);
}

void LogResizeHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double middle = height() / 2.0;
    QColor line = palette().color(QPalette::Mid);
    painter.setPen(QPen(line, 1));
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    QColor fill = text_styles::secondaryTextColor(*this);
    fill.setAlphaF(float(capsuleOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // With a width of 400 and a height of 9 the middle is 4.5, so the capsule starts at x 182 and
    // y 2.5. A corner radius of half its height makes the ends round.
    const QRectF capsule((width() - capsuleWidth) / 2, middle - capsuleHeight / 2, capsuleWidth, capsuleHeight);
    painter.drawRoundedRect(capsule, capsuleHeight / 2, capsuleHeight / 2);
}

void LogResizeHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The global position is kept because the bar may itself move while the log is resized, which
    // would shift a local position under a resting pointer.
    pressY_ = event->globalPosition().y();
    dragging_ = false;
}

void LogResizeHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressY_ || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double translation = event->globalPosition().y() - *pressY_;
    // The threshold applies only until the drag has started. Later moves are reported even when
    // the pointer is back at its starting point, so a distance of 0 can be sent.
    if (!dragging_ && std::abs(translation) < minimumDragDistance)
        return;
    dragging_ = true;
    Q_EMIT dragChanged(translation);
}

void LogResizeHandle::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // The state is cleared before the signal goes out, and a plain click ends without dragEnded.
    const bool wasDragging = dragging_;
    pressY_.reset();
    dragging_ = false;
    if (wasDragging)
        Q_EMIT dragEnded();
}

void LogResizeHandle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so pressY_ stays empty and moving before
    // the release does not begin a drag.
    if (event->button() == Qt::LeftButton)
        Q_EMIT resetRequested();
    else
        QWidget::mouseDoubleClickEvent(event);
}

} // namespace scorvane
