/*
 * Ties a stepper to the controller's pass count in both directions. A step is sent to the
 * controller, and its changed signal brings the number back through render, so the label follows
 * the controller and not the button press.
 */
#include "ui/RTDETRPassesStepper.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/Stepper.h"
#include "ui/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace scorvane {

RTDETRPassesStepper::RTDETRPassesStepper(TrainerController& trainer, QWidget* parent)
    : QWidget(parent)
    , trainer_(trainer)
    , stepper_(new Stepper(minimumPasses, maximumPasses, passesStep, this))
    , help_(text_styles::makeHelpLabel(this))
{
    setObjectName(QStringLiteral("rtdetrPasses"));
    stepper_->setObjectName(QStringLiteral("rtdetrEpochs"));
    help_->setObjectName(QStringLiteral("rtdetrEpochsHelp"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addWidget(stepper_);
    column->addWidget(help_);
    connect(stepper_, &Stepper::valueStepped, this, [this](qint64 value) { trainer_.setRtdetrEpochs(value); });
    connect(&trainer_, &TrainerController::changed, this, &RTDETRPassesStepper::render);
    retranslate();
}

void RTDETRPassesStepper::retranslate()
{
    help_->setText(localized("The pass that scores best on the validation pictures is kept, so extra passes cost time "
                             "but not accuracy. About 20–30 seconds per pass for a few hundred pictures."));
    render();
}

void RTDETRPassesStepper::render()
{
    const qint64 passes = trainer_.rtdetrEpochs();
    // The stored number goes in unclamped and without emitting valueStepped, so this cannot loop
    // back into the controller. A stored 5 shows as 5, greys the down button and steps up to 15.
    stepper_->setValue(passes);
    stepper_->setLabelText(localizedFormat("Passes over the pictures: %lld", {QString::number(passes)}));
}

} // namespace scorvane
