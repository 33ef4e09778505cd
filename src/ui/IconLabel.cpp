/*
 * Renders an SVG as a one-colour pixmap and shows it beside a text label. Changes of icon, colour
 * or text font, and palette or font change events, all end in updateIcon(), which takes the size
 * from the text's font metrics and the tint from color() and draws the SVG afresh. The new state
 * therefore has to be stored before updateIcon() is called.
 */
#include "ui/IconLabel.h"

#include "ui/TextStyles.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

namespace scorvane {

QPixmap tintedIcon(const QString& resource, int size, const QColor& color, qreal devicePixelRatio)
{
    if (resource.isEmpty() || size <= 0)
        return {};
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    // The image is made in device pixels and marked with the ratio below: size 14 at ratio 2 gives
    // 28 by 28 pixels that still take up 14 logical pixels.
    const int pixels = qRound(size * devicePixelRatio);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // Keep the icon's shape (its alpha) and paint it in the wanted colour.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), color);
    // Painting ends before the image is read for the conversion.
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

IconLabel::IconLabel(const QString& iconResource, QWidget* parent)
    : QWidget(parent)
    , iconResource_(iconResource)
    , icon_(new QLabel(this))
    , text_(new QLabel(this))
{
    icon_->setObjectName(QStringLiteral("icon"));
    text_->setObjectName(QStringLiteral("text"));
    text_->setTextFormat(Qt::PlainText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);
    layout->addWidget(icon_, 0, Qt::AlignTop);
    layout->addWidget(text_, 1);
    updateIcon();
}

void IconLabel::setText(const QString& text)
{
    text_->setText(text);
}

QString IconLabel::text() const
{
    return text_->text();
}

void IconLabel::setIconResource(const QString& resource)
{
    if (resource == iconResource_)
        return;
    iconResource_ = resource;
    updateIcon();
}

void IconLabel::setColor(const std::optional<QColor>& color)
{
    color_ = color;
    if (color_)
        text_styles::setTextColor(*text_, *color_);
    else
        text_->setPalette(QPalette());
    updateIcon();
}

QColor IconLabel::color() const
{
    return color_.value_or(palette().color(QPalette::WindowText));
}

void IconLabel::setTextFont(const QFont& font)
{
    text_->setFont(font);
    updateIcon();
}

void IconLabel::setWordWrap(bool wrap)
{
    text_->setWordWrap(wrap);
    // Preferred lets the text shrink below its one-line width and wrap; Fixed holds it at its size
    // hint.
    text_->setSizePolicy(wrap ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void IconLabel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Without a colour of its own the icon takes the palette's text colour, and its size follows
    // the font, so both events make the old pixmap stale.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        updateIcon();
}

void IconLabel::updateIcon()
{
    const int size = text_->fontMetrics().height();
    // The icon's box is one line high, with the glyph slightly smaller so that it sits like a letter.
    icon_->setFixedSize(size, size);
    // A line height of 20 gives a box of 20 and a glyph of 17. The lower bound of 1 matters
    // because tintedIcon() returns an empty pixmap for size 0.
    const int glyph = std::max(1, qRound(size * 0.85));
    QPixmap pixmap = tintedIcon(iconResource_, glyph, color(), devicePixelRatioF());
    icon_->setPixmap(pixmap);
    icon_->setAlignment(Qt::AlignCenter);
}

} // namespace scorvane
