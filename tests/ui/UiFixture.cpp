/*
 * Builds the settings and the current localization on top of the temporary home, and takes them
 * down in an order that leaves no dangling reference.
 */
#include "UiFixture.h"

namespace scorvane::testing {
UiFixture::UiFixture()
    : settings(SettingsStore::openUserStore())
    , localization(std::make_unique<Localization>(*settings, [] { return QStringList{QStringLiteral("en")}; }))
{
    Localization::setCurrent(localization.get());
}

UiFixture::~UiFixture()
{
    // The controller was given references to the settings, localization and desktop, so it goes
    // before them.
    trainer.reset();
    Localization::setCurrent(nullptr);
}

TrainerController& UiFixture::makeController()
{
    // The kit location is read through the callback when asked for, so a test can still change
    // kitResources later.
    trainer = std::make_unique<TrainerController>(*settings, *localization, desktop, TrainingPipelines{},
                                                  [this] { return kitResources; });
    return *trainer;
}

} // namespace scorvane::testing
