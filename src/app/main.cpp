#include "app/ScorvaneAITrainerApp.h"
#include "ui/ButtonPaddingStyle.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scorvane-ai-trainer"));
    QApplication::setOrganizationName(QStringLiteral("Scorvane"));
    // The window and the task bar show the application icon; the desktop matches the window to
    // the installed application-menu entry by this name.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/ScorvaneLogo.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("scorvane-ai-trainer"));
    scorvane::ButtonPaddingStyle::install();
    scorvane::ScorvaneAITrainerApp trainer(application);
    return trainer.run();
}
