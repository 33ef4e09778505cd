// Helper process of the installation fault tests: one install that is interrupted at a chosen
// step, as a crashing or killed trainer would be, or that meets a folder turned read-only there.
//   install_fault_helper ROOT SOURCE STEP kill|readonly|none [FOLDER]
// ROOT holds the install locations (see locationsIn); STEP names an InstallStep, optionally as
// "STEP#N" for its Nth time ("none": no fault). "kill" ends the process with SIGKILL when the step is first reached;
// "readonly" makes FOLDER read-only there and lets the install go on. Exit status: 0 installed, 2 the install failed
// (its message on standard error), 1 wrong arguments.
#include "InstallFaultFixtures.h"
#include "install/ModelInstaller.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <exception>
#include <map>

namespace {

using scorvane::InstallStep;

const std::map<QString, InstallStep>& stepNames()
{
    static const std::map<QString, InstallStep> names = {
        {QStringLiteral("foldersCreated"), InstallStep::foldersCreated},
        {QStringLiteral("temporaryCopied"), InstallStep::temporaryCopied},
        {QStringLiteral("oldModelMoved"), InstallStep::oldModelMoved},
        {QStringLiteral("modelInPlace"), InstallStep::modelInPlace},
        {QStringLiteral("libraryEntryCopied"), InstallStep::libraryEntryCopied},
        {QStringLiteral("recordWritten"), InstallStep::recordWritten},
        {QStringLiteral("exported"), InstallStep::exported},
    };
    return names;
}

int usage()
{
    std::fprintf(stderr, "usage: install_fault_helper ROOT SOURCE STEP kill|readonly|none [FOLDER]\n");
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5)
        return usage();
    const QString action = args.at(4);
    // "STEP#N" interrupts at the Nth time the step is reached.
    const QStringList stepAndCount = args.at(3).split(u'#');
    const int occurrence = stepAndCount.size() > 1 ? stepAndCount.at(1).toInt() : 1;
    const auto step = stepNames().find(stepAndCount.at(0));
    if (action != u"none" && (step == stepNames().end() || (action != u"kill" && action != u"readonly") ||
                              (action == u"readonly" && args.size() < 6)))
        return usage();

    int seen = 0;
    const auto onStep = [&](InstallStep reached) {
        if (action == u"none" || reached != step->second || ++seen != occurrence)
            return;
        if (action == u"kill")
            std::raise(SIGKILL);
        QFile::setPermissions(args.at(5), QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    };
    try {
        const scorvane::InstalledModel installed = scorvane::installModel(
            scorvane::robustness::locationsIn(args.at(1)), args.at(2), QStringLiteral("BulletHoleDetector.mlmodel"),
            QStringLiteral("CreateML-Detector"), &QDateTime::currentDateTime, onStep);
        std::printf("%s\n", qPrintable(installed.path));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
