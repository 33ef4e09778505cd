#pragma once

#include "cli/CommandLine.h"
#include "cli/HeadlessDesktopActions.h"
#include "cli/SettingsSnapshot.h"
#include "controller/TrainingPipelines.h"
#include "platform/Localization.h"

#include <memory>

namespace scorvane {
class TrainerController;
}

namespace scorvane::cli {

// The composition root of the command-line program: the instance slot, a private copy of the
// settings, the interface language, and the one controller, built as the window's is but on a
// desktop without a window. Main thread only.
class HeadlessTrainer {
public:
    explicit HeadlessTrainer(TrainingPipelines pipelines = {});
    ~HeadlessTrainer();
    HeadlessTrainer(const HeadlessTrainer&) = delete;
    HeadlessTrainer& operator=(const HeadlessTrainer&) = delete;

    [[nodiscard]] TrainerController& controller() { return *controller_; }
    [[nodiscard]] SettingsSnapshot& settings() { return settings_; }

    // Sets the dataset choices of the command line on the controller (only the private copy of
    // the settings changes) and scans the dataset. Throws UsageError for a folder that does not
    // exist or a target model the dataset does not have.
    void applyDatasetChoices(const DatasetChoices& choices);

private:
    SettingsSnapshot settings_;
    std::unique_ptr<Localization> localization_;
    HeadlessDesktopActions desktop_;
    std::unique_ptr<TrainerController> controller_;
};

} // namespace scorvane::cli
