// Test helper process for the concurrent installs.
//   install_helper WORK TAG COUNT file|package
// Installs COUNT models tagged "TAG-0", "TAG-1", ... through the install lock (model files or
// model packages made in WORK). Inside the lock, after each install, it checks that the installed
// model, the active record and its library entry are this install's; exits 1 at the first fault.
#include "InstallFixtures.h"
#include "install/ModelInstaller.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <exception>

namespace {

using scorvane::InstalledModel;
using scorvane::InstallLocations;
using scorvane::testing::modelTag;

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// Empty when the install left what it should; otherwise what is wrong.
QString faultAfterInstall(const InstalledModel& installed, const QByteArray& tag)
{
    const InstallLocations locations = InstallLocations::standard();
    if (modelTag(installed.path) != tag)
        return QStringLiteral("installed model is not %1").arg(QString::fromUtf8(tag));
    QFile record(locations.activeModelRecord());
    if (!record.open(QIODevice::ReadOnly))
        return QStringLiteral("no active-model record after %1").arg(QString::fromUtf8(tag));
    const QString entry =
        QJsonDocument::fromJson(record.readAll()).object().value(QStringLiteral("fileName")).toString();
    if (modelTag(QDir(locations.libraryFolder).filePath(entry)) != tag)
        return QStringLiteral("active entry %1 is not %2").arg(entry, QString::fromUtf8(tag));
    if (!QDir(locations.modelFolder).entryList({QStringLiteral("*-installing.*")}, QDir::AllEntries).isEmpty())
        return QStringLiteral("temporary left after %1").arg(QString::fromUtf8(tag));
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5 || (args.at(4) != u"file" && args.at(4) != u"package"))
        return fail(QStringLiteral("usage: install_helper WORK TAG COUNT file|package"));
    const QDir work(args.at(1));
    const QString tagPrefix = args.at(2);
    const int count = args.at(3).toInt();
    const bool package = args.at(4) == u"package";
    const QString source = work.filePath(package ? QStringLiteral("BulletHoleDetector.mlpackage")
                                                 : QStringLiteral("BulletHoleDetector.mlmodel"));
    const QString exportName = package ? QStringLiteral("BulletHoleDetector-RTDETR-Float16.mlpackage")
                                       : QStringLiteral("BulletHoleDetector.mlmodel");
    const QString label = package ? QStringLiteral("RTDETR-Float16") : QStringLiteral("CreateML-Detector");

    for (int i = 0; i < count; ++i) {
        const QByteArray tag = (tagPrefix + u'-' + QString::number(i)).toUtf8();
        scorvane::testing::writeModel(source, tag);
        QString fault;
        try {
            scorvane::installModelExclusively(source, exportName, label, [&](const InstalledModel& installed) {
                fault = faultAfterInstall(installed, tag);
            });
        } catch (const std::exception& error) {
            fault =
                QStringLiteral("install %1 failed: %2").arg(QString::fromUtf8(tag), QString::fromUtf8(error.what()));
        }
        if (!fault.isEmpty())
            return fail(fault);
    }
    return 0;
}
