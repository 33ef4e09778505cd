/*
 * Gives a push button the palette's highlight colours, a semibold font and an icon tinted to match
 * its text. Palette changes arrive in changeEvent(), which applies the colours again, and that in
 * turn redraws the icon, because its pixmaps have the colour baked in.
 */
#include "ui/ProminentButton.h"

#include "ui/IconLabel.h"

#include <QApplication>
#include <QEvent>

namespace scorvane {

ProminentButton::ProminentButton(int minimumIdealWidth, QWidget* parent)
    : QPushButton(parent)
    , minimumIdealWidth_(minimumIdealWidth)
{
    setDefault(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    QFont bold = font();
    bold.setWeight(QFont::DemiBold);
    setFont(bold);
    applyAccentColours();
}

void ProminentButton::setIconResource(const QString& resource)
{
    iconResource_ = resource;
    updateIcon();
}

void ProminentButton::updateIcon()
{
    if (iconResource_.isEmpty())
        return;
    const int size = iconSize().height();
    const qreal ratio = devicePixelRatioF();
    QIcon icon;
    icon.addPixmap(tintedIcon(iconResource_, size, palette().color(QPalette::Active, QPalette::ButtonText), ratio),
                   QIcon::Normal);
    icon.addPixmap(tintedIcon(iconResource_, size, palette().color(QPalette::Disabled, QPalette::ButtonText), ratio),
                   QIcon::Disabled);
    setIcon(icon);
}

QSize ProminentButton::sizeHint() const
{
    // Only the width is raised: with an ideal of 200, a hint of 150 by 32 becomes 200 by 32.
    return QPushButton::sizeHint().expandedTo(QSize(minimumIdealWidth_, 0));
}

void ProminentButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    // setPalette() sends this same event before it returns, so without the flag
    // applyAccentColours() would call itself endlessly.
    if (event->type() == QEvent::PaletteChange && !applyingColours_)
        applyAccentColours();
}

void ProminentButton::applyAccentColours()
{
    // The accent colours apply to the active and inactive states only, so that a disabled button
    // keeps the style's disabled look.
    applyingColours_ = true;
    // The highlight colours come from the application's palette, not from the button's own, which
    // already carries earlier overrides.
    const QPalette base = QApplication::palette(this);
    QPalette accent = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        accent.setColor(group, QPalette::Button, base.color(group, QPalette::Highlight));
        accent.setColor(group, QPalette::ButtonText, base.color(group, QPalette::HighlightedText));
    }
    setPalette(accent);
    applyingColours_ = false;
    updateIcon();
}

} // namespace scorvane
