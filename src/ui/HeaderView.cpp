/*
 * Builds the window header and switches it between one row and two stacked rows. Resizes and
 * language changes compare the current width with wideWidth() and pass the result to arrange(),
 * which refills the one outer layout with the same two widgets. The title group keeps its own
 * inner layout throughout.
 */
#include "ui/HeaderView.h"

#include "platform/Localization.h"
#include "ui/LanguagePicker.h"
#include "ui/LogoView.h"
#include "ui/TextStyles.h"

#include <QBoxLayout>
#include <QLabel>
#include <QResizeEvent>

namespace scorvane {
namespace {

// wideWidth() adds up the same paddings and gaps that the layouts are given, so a changed layout
// must be matched there.
constexpr int horizontalPadding = 20;
constexpr int verticalPadding = 14;
constexpr int groupSpacing = 14;
constexpr int wideSpacing = 14;
constexpr int narrowSpacing = 10;
constexpr int minimumGap = 12;

} // namespace

// The title group comes first in the member order because the logo and both labels are created as
// its children.
HeaderView::HeaderView(TrainerController& trainer, qint64 slot, QWidget* parent)
    : QWidget(parent)
    , titleGroup_(new QWidget(this))
    , logo_(new LogoView(titleGroup_))
    , title_(new QLabel(titleText(slot), titleGroup_))
    , subtitle_(new QLabel(titleGroup_))
    , picker_(new LanguagePicker(trainer, this))
{
    setObjectName(QStringLiteral("header"));
    title_->setObjectName(QStringLiteral("windowTitle"));
    title_->setTextFormat(Qt::PlainText);
    title_->setFont(text_styles::title2Font(title_->font()));
    subtitle_->setObjectName(QStringLiteral("subtitle"));
    subtitle_->setTextFormat(Qt::PlainText);
    subtitle_->setWordWrap(true);
    text_styles::setTextColor(*subtitle_, text_styles::secondaryTextColor(*subtitle_));

    auto* titleBlock = new QVBoxLayout;
    titleBlock->setSpacing(3);
    titleBlock->addWidget(title_);
    titleBlock->addWidget(subtitle_);
    auto* group = new QHBoxLayout(titleGroup_);
    group->setContentsMargins(0, 0, 0, 0);
    group->setSpacing(groupSpacing);
    group->addWidget(logo_, 0, Qt::AlignVCenter);
    // The stretch gives the text block the width beside the logo, within which the subtitle wraps.
    group->addLayout(titleBlock, 1);

    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins(horizontalPadding, verticalPadding, horizontalPadding, verticalPadding);
    // arrangement_ already starts as wide; arrange() still does its work here because the layout
    // is empty.
    arrange(Arrangement::wide);
    retranslate();
}

QString HeaderView::titleText(qint64 slot)
{
    return slot == 1 ? QStringLiteral("AI Trainer") : QStringLiteral("AI Trainer %1").arg(slot);
}

void HeaderView::retranslate()
{
    // The new text must be set before wideWidth() measures it.
    subtitle_->setText(localized("Apple Create ML → Core ML · automatic training and installation"));
    picker_->retranslate();
    // A longer subtitle may no longer fit in one row.
    arrange(width() >= wideWidth() ? Arrangement::wide : Arrangement::narrow);
}

int HeaderView::wideWidth() const
{
    // Measured from the font, since a wrapping label's size hint need not be its one-line width.
    // The result doesn't depend on the current arrangement, so switching can't move the threshold.
    const int titleWidth = std::max(title_->fontMetrics().horizontalAdvance(title_->text()),
                                    subtitle_->fontMetrics().horizontalAdvance(subtitle_->text()));
    const int group = logo_->sizeHint().width() + groupSpacing + titleWidth;
    // With a logo 48 wide and text 400 wide, this is 40 + 48 + 14 + 400 + 40 = 542 plus the
    // picker.
    return 2 * horizontalPadding + group + wideSpacing + minimumGap + wideSpacing + LanguagePicker::pickerWidth;
}

void HeaderView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrange(event->size().width() >= wideWidth() ? Arrangement::wide : Arrangement::narrow);
}

void HeaderView::arrange(Arrangement arrangement)
{
    // Most resizes don't cross the threshold and stop here, without rebuilding the layout.
    if (arrangement == arrangement_ && layout_->count() > 0)
        return;
    arrangement_ = arrangement;
    while (QLayoutItem* item = layout_->takeAt(0))
        delete item; // widgets stay; only their layout items go
    if (arrangement == Arrangement::wide) {
        layout_->setDirection(QBoxLayout::LeftToRight);
        layout_->setSpacing(wideSpacing);
        // Stretch 1 against the picker's 0 sends spare width to the title group and keeps the
        // picker at the right edge.
        layout_->addWidget(titleGroup_, 1, Qt::AlignVCenter);
        layout_->addSpacing(minimumGap);
        layout_->addWidget(picker_, 0, Qt::AlignVCenter);
        picker_->setFixedWidth(LanguagePicker::pickerWidth);
    } else {
        layout_->setDirection(QBoxLayout::TopToBottom);
        layout_->setSpacing(narrowSpacing);
        layout_->addWidget(titleGroup_);
        layout_->addWidget(picker_, 0, Qt::AlignLeft);
        // At most 240 wide; the window's minimum width always leaves room for all of it.
        picker_->setFixedWidth(LanguagePicker::pickerWidth);
    }
}

} // namespace scorvane
