#pragma once

#include "FixtureDataset.h"
#include "controller/TrainerController.h"
#include "platform/DesktopActions.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "support/TemporaryHome.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace scorvane::testing {

// A desktop that records what it was asked and chooses nothing.
class RecordingDesktop : public DesktopActions {
public:
    bool openFolder(const QString& path) override
    {
        openedFolders.append(path);
        return true;
    }
    bool revealFile(const QString& path) override
    {
        revealedFiles.append(path);
        return true;
    }
    std::optional<QString> chooseFolder(const QString&, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseSaveFile(const QString&, const QString&, const QString&) override
    {
        return std::nullopt;
    }
    std::optional<QString> chooseOpenFile(const QString&, const QString&) override { return std::nullopt; }
    bool launchAnotherInstance() override { return false; }

    QStringList openedFolders;
    QStringList revealedFiles;
};

// A sandbox home with a real settings store, real string tables, a recording desktop and the
// controller. Write datasets before calling makeController(), or press Scan afterwards.
class UiFixture {
public:
    UiFixture();
    ~UiFixture();

    TrainerController& makeController();

    TemporaryHome home;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<Localization> localization;
    RecordingDesktop desktop;
    std::unique_ptr<TrainerController> trainer;
};

} // namespace scorvane::testing
