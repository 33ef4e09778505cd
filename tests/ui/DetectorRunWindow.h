#pragma once

#include "controller/TrainerController.h"
#include "ui/MainWindow.h"

namespace scorvane::testing {

// What the real-run tools drive: the real controller with the real training pipelines, set to
// the hole detector, and its main window in slot 1, shown and tall enough for the training
// section, the status and the log together. Main thread only.
struct DetectorRunWindow {
    DetectorRunWindow(SettingsStore& settings, Localization& localization, DesktopActions& desktop,
                      TrainerController::KitResourcesLookup kitResources = {});

    TrainerController trainer;
    MainWindow window;
};

} // namespace scorvane::testing
