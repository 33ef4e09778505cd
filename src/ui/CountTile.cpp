/*
 * Shows a number above its caption, with the two labels as the only store of its state: the
 * setters write a label's text and the getters read it back.
 */
#include "ui/CountTile.h"

#include "ui/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace scorvane {

CountTile::CountTile(QWidget* parent)
    : QWidget(parent)
    , number_(new QLabel(QStringLiteral("0"), this))
    , caption_(new QLabel(this))
{
    // Short counts and captions still get this width, so a tile does not shrink with its text.
    setMinimumWidth(minimumTileWidth);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    QFont numberFont = text_styles::title3Font(number_->font());
    numberFont.setBold(true);
    number_->setFont(numberFont);
    number_->setTextFormat(Qt::PlainText);
    caption_->setTextFormat(Qt::PlainText);
    caption_->setFont(text_styles::captionFont(caption_->font()));
    text_styles::setTextColor(*caption_, text_styles::secondaryTextColor(*caption_));
    layout->addWidget(number_, 0, Qt::AlignLeft);
    layout->addWidget(caption_, 0, Qt::AlignLeft);
}

void CountTile::setCount(qint64 count)
{
    // QString::number() ignores the locale: 1234 is shown without a group separator.
    number_->setText(QString::number(count));
}

void CountTile::setCaption(const QString& caption)
{
    caption_->setText(caption);
}

QString CountTile::countText() const
{
    return number_->text();
}

QString CountTile::caption() const
{
    return caption_->text();
}

} // namespace scorvane
