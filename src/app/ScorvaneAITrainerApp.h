#pragma once

#include <QTranslator>

#include <memory>

class QApplication;

namespace scorvane {

class Localization;
class MainWindow;
class SettingsStore;
class SoundPlayer;
class SystemDesktopActions;
class TrainerController;

// The composition root: claims the instance slot, opens the settings, loads the translations,
// builds the one controller and the one main window, and carries the menu commands.
class ScorvaneAITrainerApp {
public:
    explicit ScorvaneAITrainerApp(QApplication& application);
    ~ScorvaneAITrainerApp();
    ScorvaneAITrainerApp(const ScorvaneAITrainerApp&) = delete;
    ScorvaneAITrainerApp& operator=(const ScorvaneAITrainerApp&) = delete;

    // Shows the window and runs the event loop until Quit.
    int run();

    void showAboutPanel();
    void openAnotherTrainer();

private:
    void loadPlatformTranslations();

    QApplication& application_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Localization> localization_;
    QTranslator platformTranslator_;
    std::unique_ptr<SystemDesktopActions> desktop_;
    std::unique_ptr<SoundPlayer> sounds_;
    std::unique_ptr<TrainerController> trainer_;
    std::unique_ptr<MainWindow> window_;
};

} // namespace scorvane
