#pragma once

#include "FixtureDataset.h"
#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "support/RecordingDesktopActions.h"
#include "support/TemporaryHome.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace scorvane::testing {

// A sandbox home with a real settings store, real string tables, a recording desktop (whose
// choosers answer nothing until told otherwise) and the controller. Write datasets before
// calling makeController(), or press Scan afterwards.
class UiFixture {
public:
    UiFixture();
    ~UiFixture();

    TrainerController& makeController();

    TemporaryHome home;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Localization> localization;
    RecordingDesktopActions desktop;
    // The program's RT-DETR kit copy the controllers made here are given; none by default.
    std::optional<QString> kitResources;
    std::unique_ptr<TrainerController> trainer;
};

} // namespace scorvane::testing
