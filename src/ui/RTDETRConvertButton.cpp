/*
 * Offers a conversion-only RT-DETR run and follows the controller: its changed signal leads to
 * render(), which sets visibility and enabled state, and a click starts the run with convertOnly
 * set.
 */
#include "ui/RTDETRConvertButton.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"

namespace scorvane {

RTDETRConvertButton::RTDETRConvertButton(TrainerController& trainer, QWidget* parent)
    : QPushButton(parent)
    , trainer_(trainer)
{
    setObjectName(QStringLiteral("convertLastRTDETRTraining"));
    connect(this, &QPushButton::clicked, this, [this] { trainer_.startRTDETRTraining(/*convertOnly=*/true); });
    connect(&trainer_, &TrainerController::changed, this, &RTDETRConvertButton::render);
    retranslate();
}

void RTDETRConvertButton::retranslate()
{
    setText(localized("Convert Last RT-DETR Training"));
    setToolTip(localized("Makes the selected precision (Float16 or Float32) from the last RT-DETR training, without "
                         "training again."));
    render();
}

void RTDETRConvertButton::render()
{
    // The finished training and the tools are files in the kit folder; look at them on every change.
    const bool shown = trainer_.usesRTDETR() && trainer_.lastRTDETRRunExists();
    setVisible(shown);
    // While hidden, the button keeps its old enabled state and the tools are not looked up; the
    // call that shows it again also updates that state.
    if (shown)
        setEnabled(!trainer_.isTraining() && trainer_.rtdetrToolsInstalled());
}

} // namespace scorvane
