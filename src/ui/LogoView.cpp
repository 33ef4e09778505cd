/*
 * Draws an SVG through an opacity effect whose opacity an animation raises from 0 to 1. The
 * constructor prepares the animation and the first showEvent() starts it, with logoShown_
 * recording that this has happened.
 */
#include "ui/LogoView.h"

#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPropertyAnimation>
#include <QSvgRenderer>

namespace scorvane {

LogoView::LogoView(QWidget* parent)
    : QWidget(parent)
    , renderer_(new QSvgRenderer(QStringLiteral(":/images/ScorvaneLogo.svg"), this))
    , fade_(new QGraphicsOpacityEffect(this))
    , fadeIn_(new QPropertyAnimation(fade_, "opacity", this))
{
    setObjectName(QStringLiteral("ScorvaneLogo"));
    setAccessibleName(QStringLiteral("Scorvane"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The opacity is 0 before the first paint, so the logo does not flash up before the fade.
    fade_->setOpacity(0);
    setGraphicsEffect(fade_);
    fadeIn_->setDuration(fadeInMs);
    fadeIn_->setStartValue(0.0);
    fadeIn_->setEndValue(1.0);
    fadeIn_->setEasingCurve(QEasingCurve::InOutQuad);
}

QSize LogoView::sizeHint() const
{
    const QSize natural = renderer_->isValid() ? renderer_->defaultSize() : QSize(logoHeight, logoHeight);
    if (natural.height() <= 0)
        return QSize(logoHeight, logoHeight);
    // The width follows the image's proportions: 200 by 80 becomes 100 by 40. A height of 0 has
    // been dealt with above, as it would divide by zero.
    return QSize(qRound(double(natural.width()) * logoHeight / natural.height()), logoHeight);
}

double LogoView::opacity() const
{
    return fade_->opacity();
}

void LogoView::paintEvent(QPaintEvent*)
{
    if (!renderer_->isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fit the image into the widget, keeping its aspect ratio.
    QSizeF size = renderer_->defaultSize();
    // An image of 200 by 100 in a widget of 100 by 40 becomes 80 by 40 and is centred with 10 free
    // on the left and right.
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height());
    renderer_->render(&painter, target);
}

void LogoView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A widget gets a show event again after being hidden; returning here leaves the opacity
    // alone.
    if (logoShown_)
        return;
    logoShown_ = true;
    fadeIn_->start();
}

} // namespace scorvane
