/*
 * Sets up the window's menus around the content view and keeps them in step with the controller.
 * The actions are created without texts, which retranslate() supplies at the start and on each
 * languageChanged signal. The changed signal drives render(), which enables the demo command and
 * opens, updates and closes the progress window.
 */
#include "ui/MainWindow.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/ContentView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QProgressDialog>

namespace scorvane {

const QString MainWindow::displayName = QStringLiteral("ScorvaneLive AI Trainer");

MainWindow::MainWindow(TrainerController& trainer, SettingsStore& settings, qint64 slot, QWidget* parent)
    : QMainWindow(parent)
    , trainer_(trainer)
    , content_(new ContentView(trainer, settings, slot, this))
{
    setWindowTitle(displayName);
    setCentralWidget(content_);
    content_->setMinimumSize(620, 460);

    fileMenu_ = menuBar()->addMenu(QString());
    // The action triggers this window's own signal, so whoever owns the window decides how another
    // trainer is opened.
    openAnotherAction_ = fileMenu_->addAction(QString(), this, &MainWindow::openAnotherTrainerRequested);
    openAnotherAction_->setShortcut(QKeySequence::New);
    createDemoAction_ = fileMenu_->addAction(QString(), this, [this] { trainer_.createDemoDataset(); });
    createDemoAction_->setObjectName(QStringLiteral("createDemoDataset"));
    fileMenu_->addSeparator();
    // Quitting goes through closing the windows, so a window can still refuse in its close event.
    quitAction_ = fileMenu_->addAction(QString(), qApp, &QApplication::closeAllWindows);
    quitAction_->setShortcut(QKeySequence::Quit);
    // The role is given explicitly because Qt would otherwise guess it from the action's text,
    // which is empty here and translated later.
    quitAction_->setMenuRole(QAction::QuitRole);

    helpMenu_ = menuBar()->addMenu(QString());
    aboutAction_ = helpMenu_->addAction(QString(), this, &MainWindow::aboutRequested);
    aboutAction_->setMenuRole(QAction::AboutRole);

    connect(&trainer_, &TrainerController::languageChanged, this, &MainWindow::retranslate);
    connect(&trainer_, &TrainerController::changed, this, &MainWindow::render);
    retranslate();
}

void MainWindow::render()
{
    const bool creating = trainer_.isCreatingDemoDataset();
    createDemoAction_->setEnabled(!creating && !trainer_.isTraining());
    // The first render() during a creation builds the window; later ones find it in demoProgress_
    // and just move the bar.
    if (creating && !demoProgress_) {
        demoProgress_ = new QProgressDialog(this);
        demoProgress_->setObjectName(QStringLiteral("demoDatasetProgress"));
        demoProgress_->setWindowTitle(localized("Create Demo Dataset…"));
        demoProgress_->setLabelText(localized("Creating the demo dataset…"));
        // Writing cannot be undone halfway in a useful way, so there is nothing to cancel.
        demoProgress_->setCancelButton(nullptr);
        demoProgress_->setRange(0, 100);
        demoProgress_->setMinimumDuration(0);
        demoProgress_->setWindowModality(Qt::WindowModal);
        // Without these two the dialog would close and reset itself at 100, while the controller
        // may still report that it is creating.
        demoProgress_->setAutoClose(false);
        demoProgress_->setAutoReset(false);
        demoProgress_->show();
    }
    // A progress of 0.42 is shown as 42. On a modal dialog setValue() also processes waiting
    // events, so render() can be entered again from within this call.
    if (creating)
        demoProgress_->setValue(qRound(trainer_.demoDatasetProgress() * 100));
    else if (demoProgress_) {
        demoProgress_->close();
        // The deletion is deferred because a setValue() call on the dialog may still be running.
        // Clearing the pointer lets the next creation build a new dialog.
        demoProgress_->deleteLater();
        demoProgress_ = nullptr;
    }
}

void MainWindow::retranslate()
{
    fileMenu_->setTitle(localized("File"));
    openAnotherAction_->setText(localized("Open Another AI Trainer"));
    createDemoAction_->setText(localized("Create Demo Dataset…"));
    quitAction_->setText(localizedFormat("Quit %@", {displayName}));
    helpMenu_->setTitle(localized("Help"));
    aboutAction_->setText(localizedFormat("About %@", {displayName}));
}

} // namespace scorvane
