#include "app/ScorvaneAITrainerApp.h"
#include "ui/ButtonPaddingStyle.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("scorvane-ai-trainer"));
    QApplication::setOrganizationName(QStringLiteral("Scorvane"));
    scorvane::ButtonPaddingStyle::install();
    scorvane::ScorvaneAITrainerApp trainer(application);
    return trainer.run();
}
