/*
 * Wires the application's long-lived objects together by reference, in dependency order, and takes
 * them apart in reverse. Sounds travel by signal from the controller to the player, and menu
 * commands come back from the window as signals handled here. The QApplication is only borrowed
 * and must outlive this object, and run() enters its event loop once construction has finished.
 */
#include "app/ScorvaneAITrainerApp.h"

#include "app/AboutText.h"
#include "app/SoundPlayer.h"
#include "app/WindowFrameMemory.h"
#include "controller/TrainerController.h"
#include "createml/ConfirmerPipeline.h"
#include "createml/DetectorPipeline.h"
#include "platform/InstanceSlots.h"
#include "platform/Localization.h"
#include "platform/SettingsStore.h"
#include "ui/MainWindow.h"
#include "ui/SystemDesktopActions.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

namespace scorvane {

ScorvaneAITrainerApp::ScorvaneAITrainerApp(QApplication& application)
    : application_(application)
{
    // Comes first because the window and its frame memory read the slot below.
    claimInstanceSlot();
    application_.setApplicationVersion(QStringLiteral(SCORVANE_VERSION));

    settings_ = SettingsStore::openUserStore();
    localization_ = std::make_unique<Localization>(*settings_);
    Localization::setCurrent(localization_.get());
    loadPlatformTranslations();

    desktop_ = std::make_unique<SystemDesktopActions>();
    sounds_ = std::make_unique<SoundPlayer>();
    trainer_ = std::make_unique<TrainerController>(*settings_, *localization_, *desktop_,
                                                   TrainingPipelines{&runDetectorTraining, &runConfirmerTraining});
    QObject::connect(trainer_.get(), &TrainerController::soundRequested, sounds_.get(), &SoundPlayer::play);

    window_ = std::make_unique<MainWindow>(*trainer_, *settings_, instanceSlot());
    WindowFrameMemory::attach(*window_, *settings_, instanceSlot());
    // The controller needs the desktop actions before a window exists, so the dialog parent is
    // supplied afterwards.
    desktop_->setDialogParent(window_.get());
    // With the window as context object, both connections end with it, so neither lambda can run
    // on a half-destroyed application object.
    QObject::connect(window_.get(), &MainWindow::aboutRequested, window_.get(), [this] { showAboutPanel(); });
    QObject::connect(window_.get(), &MainWindow::openAnotherTrainerRequested, window_.get(),
                     [this] { openAnotherTrainer(); });
}

ScorvaneAITrainerApp::~ScorvaneAITrainerApp()
{
    // The window holds a reference to the controller and must go first. The current localization
    // is a bare pointer, cleared before the member that owns it is destroyed.
    window_.reset();
    trainer_.reset();
    Localization::setCurrent(nullptr);
}

int ScorvaneAITrainerApp::run()
{
    window_->show();
    return application_.exec();
}

void ScorvaneAITrainerApp::loadPlatformTranslations()
{
    // Qt's own dialogs follow the language chosen in the trainer after a restart.
    const QString language = localization_->platformLanguage();
    if (language.isEmpty())
        return;
    // Language "de" can find qtbase_de.qm. The translator is a member because Qt keeps only a
    // pointer to it; if loading fails, none is installed.
    if (platformTranslator_.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application_.installTranslator(&platformTranslator_);
}

void ScorvaneAITrainerApp::showAboutPanel()
{
    const QString version = aboutVersionText(QStringLiteral(SCORVANE_VERSION), QStringLiteral(SCORVANE_BUILD));
    window_->raise();
    window_->activateWindow();
    // The text is HTML, so inserted values are escaped. The single arg() call fills all three
    // places at once, leaving any "%1" inside a value untouched.
    QMessageBox::about(
        window_.get(), localizedFormat("About %@", {MainWindow::displayName}),
        QStringLiteral("<h3>%1</h3><p>%2</p><p><small>%3</small></p>")
            .arg(MainWindow::displayName.toHtmlEscaped(), version.toHtmlEscaped(),
                 localized("The hole detector starts from the ImageNet weights of EfficientNet-Lite0 (Apache License "
                           "2.0, by the timm authors, from the Hugging Face hub as timm/efficientnet_lite0.ra_in1k). "
                           "Its starting network was trained on generated targets and on the Shootsoft target "
                           "photographs (CC BY 4.0, by the Shootsoft authors).")
                     .toHtmlEscaped()));
}

void ScorvaneAITrainerApp::openAnotherTrainer()
{
    if (!desktop_->launchAnotherInstance())
        sounds_->play(SoundRequest::alert);
}

} // namespace scorvane
