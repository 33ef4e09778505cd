/*
 * Copies the controller's status and details into two labels, once at construction and again on
 * each changed signal. It keeps no copy of the texts beyond the labels themselves.
 */
#include "ui/StatusBlock.h"

#include "controller/TrainerController.h"
#include "ui/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace scorvane {

StatusBlock::StatusBlock(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , status_(new QLabel(this))
    , details_(new QLabel(this))
{
    setObjectName(QStringLiteral("statusBlock"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    // Status texts carry paths and error messages: they are shown as plain text, never as markup.
    status_->setObjectName(QStringLiteral("status"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    QFont semibold = status_->font();
    semibold.setWeight(QFont::DemiBold);
    status_->setFont(semibold);

    details_->setObjectName(QStringLiteral("details"));
    details_->setTextFormat(Qt::PlainText);
    details_->setWordWrap(true);
    details_->setFont(text_styles::captionFont(details_->font()));
    // Naming the selection flags alone makes the details selectable by mouse and keyboard without
    // turning on link handling.
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_styles::setTextColor(*details_, text_styles::secondaryTextColor(*details_));

    layout->addWidget(status_);
    layout->addWidget(details_);
    connect(&trainer_, &TrainerController::changed, this, &StatusBlock::render);
    // The signal only reports later changes, so the state at construction has to be fetched here.
    render();
}

void StatusBlock::render()
{
    status_->setText(trainer_.status());
    details_->setText(trainer_.details());
    // A hidden label takes no room in the layout, so without details the spacing below the
    // headline disappears as well.
    details_->setHidden(trainer_.details().isEmpty());
}

} // namespace scorvane
