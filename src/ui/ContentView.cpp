#include "ui/ContentView.h"

#include "controller/TrainerController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace scorvane {

ContentView::ContentView(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , status_(new QLabel(this))
    , details_(new QLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    QFont bold = status_->font();
    bold.setWeight(QFont::DemiBold);
    status_->setFont(bold);
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(status_);
    layout->addWidget(details_);
    layout->addStretch();
    connect(&trainer_, &TrainerController::changed, this, &ContentView::render);
    render();
}

void ContentView::render()
{
    status_->setText(trainer_.status());
    details_->setText(trainer_.details());
    details_->setVisible(!trainer_.details().isEmpty());
}

} // namespace scorvane
