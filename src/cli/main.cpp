// The trainer without a window: scan, train, evaluate and install from a terminal.
#include "cli/CommandLine.h"
#include "cli/CommandOutput.h"
#include "cli/Commands.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace scorvane::cli;
    QCoreApplication application(argc, argv);
    // The same name as the window's program, so both share the settings and working folders.
    QCoreApplication::setApplicationName(QStringLiteral("scorvane-ai-trainer"));
    QCoreApplication::setOrganizationName(QStringLiteral("Scorvane"));

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    try {
        const CommandLineRequest request = parseCommandLine(arguments);
        switch (request.command) {
        case Command::help:
            std::fputs(helpText().toUtf8().constData(), stdout);
            return static_cast<int>(ExitStatus::success);
        case Command::scan:
            return static_cast<int>(runScan(request));
        case Command::train:
            return static_cast<int>(runTrain(request));
        case Command::evaluate:
            return static_cast<int>(runEvaluate(request));
        }
    } catch (const UsageError& error) {
        printError(QString::fromUtf8(error.what()));
    }
    return static_cast<int>(ExitStatus::badArguments);
}
