#include "ui/MainWindow.h"

#include "controller/TrainerController.h"
#include "platform/Localization.h"
#include "ui/ContentView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>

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
    openAnotherAction_ = fileMenu_->addAction(QString(), this, &MainWindow::openAnotherTrainerRequested);
    openAnotherAction_->setShortcut(QKeySequence::New);
    fileMenu_->addSeparator();
    quitAction_ = fileMenu_->addAction(QString(), qApp, &QApplication::closeAllWindows);
    quitAction_->setShortcut(QKeySequence::Quit);
    quitAction_->setMenuRole(QAction::QuitRole);

    helpMenu_ = menuBar()->addMenu(QString());
    aboutAction_ = helpMenu_->addAction(QString(), this, &MainWindow::aboutRequested);
    aboutAction_->setMenuRole(QAction::AboutRole);

    connect(&trainer_, &TrainerController::languageChanged, this, &MainWindow::retranslate);
    retranslate();
}

void MainWindow::retranslate()
{
    fileMenu_->setTitle(localized("File"));
    openAnotherAction_->setText(localized("Open Another AI Trainer"));
    quitAction_->setText(localizedFormat("Quit %@", {displayName}));
    helpMenu_->setTitle(localized("Help"));
    aboutAction_->setText(localizedFormat("About %@", {displayName}));
}

} // namespace scorvane
