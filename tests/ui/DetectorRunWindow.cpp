/*
 * Wires the real training functions into a controller and opens a main window on it.
 */
#include "DetectorRunWindow.h"

#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"

namespace scorvane::testing {

DetectorRunWindow::DetectorRunWindow(SettingsStore& settings, Localization& localization, DesktopActions& desktop,
                                     TrainerController::KitResourcesLookup kitResources)
    : trainer(settings, localization, desktop, TrainingPipelines{&runDetectorTraining, &runConfirmerTraining},
              std::move(kitResources))
    , window(trainer, settings, 1)
{
    // Chosen before the window is shown, so it first appears with the detector's controls.
    trainer.setModelKind(TrainerModelKind::detector);
    window.resize(1100, 1750);
    window.show();
}

} // namespace scorvane::testing
