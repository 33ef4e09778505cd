/*
 * Offers a threshold from 0 to 1 as a whole-number slider and marks the stored threshold with a
 * small triangle. The handle and the mark are set separately, so the mark stays put while the user
 * drags.
 */
#include "ui/ThresholdSlider.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

#include <cmath>

namespace scorvane {

ThresholdSlider::ThresholdSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    setRange(0, steps);
    setTickPosition(QSlider::NoTicks);
    setMinimumHeight(28);
}

void ThresholdSlider::setThreshold(double threshold)
{
    // Rounds to the nearest step, as a plain cast would drop a product just below a whole number
    // to the step beneath.
    setValue(static_cast<int>(std::lround(threshold * steps)));
}

void ThresholdSlider::setStoredThreshold(double threshold)
{
    stored_ = threshold;
    update();
}

void ThresholdSlider::paintEvent(QPaintEvent* event)
{
    QSlider::paintEvent(event);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    // The handle's centre travels the groove's width less one handle width. With a groove of 200,
    // a handle of 20 and 0.5 stored, the mark sits 10 + 90 = 100 pixels from the groove's left.
    const double x = groove.left() + handle.width() / 2.0 + span * stored_;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    const double bottom = height() - 1.0;
    const QPointF triangle[3] = {{x, bottom - 7.0}, {x - 5.0, bottom}, {x + 5.0, bottom}};
    painter.drawPolygon(triangle, 3);
}

} // namespace scorvane
