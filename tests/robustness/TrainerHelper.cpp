// Helper process of the many-trainers test: one trainer's road from slot to installed model.
//   trainer_helper DATASET TAG BARRIER
// Claims an instance slot and prints "slot N"; waits until the file BARRIER exists, so that all
// trainers hold their slots at once; prepares the detector dataset of DATASET in its own working
// folder, writes a model holding TAG there and installs it through the install lock, checking
// inside the lock that the installed model is its own. Prints
// "done SLOT WORKING-FOLDER PICTURES" and exits 0; on any fault prints it and exits 1.
#include "dataset/DetectorDataset.h"
#include "install/ModelInstaller.h"
#include "platform/InstanceSlots.h"
#include "run/CreateMLWorkingFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: trainer_helper DATASET TAG BARRIER\n");
        return 1;
    }
    const qint64 slot = scorvane::claimInstanceSlot();
    std::printf("slot %lld\n", static_cast<long long>(slot));
    std::fflush(stdout);
    for (int i = 0; i < 6000 && !QFile::exists(args.at(3)); ++i)
        QThread::msleep(10);

    try {
        scorvane::DatasetPreparationOptions options;
        options.newImpactRoot = args.at(1);
        const QString work = scorvane::createMLWorkingFolder();
        const scorvane::PreparedDataset prepared = scorvane::prepareDetectorDataset(options, std::nullopt, work);
        const qsizetype pictures = QDir(prepared.train).entryList(QDir::Files).size() +
                                   QDir(prepared.validation).entryList(QDir::Files).size() - 2;
        const QString model = QDir(work).filePath(QStringLiteral("BulletHoleDetector.mlmodel"));
        QFile file(model);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(args.at(2).toUtf8()) < 0 ||
            !file.flush())
            throw std::runtime_error("cannot write the model");
        file.close();
        bool ownModel = false;
        scorvane::installModelExclusively(
            model, QStringLiteral("BulletHoleDetector.mlmodel"), QStringLiteral("CreateML-Detector"),
            [&](const scorvane::InstalledModel& installed) {
                QFile placed(installed.path);
                ownModel = placed.open(QIODevice::ReadOnly) && placed.readAll() == args.at(2).toUtf8();
            });
        if (!ownModel)
            throw std::runtime_error("the installed model is another trainer's");
        std::printf("done %lld %s %lld\n", static_cast<long long>(slot), qPrintable(work),
                    static_cast<long long>(pictures));
        return 0;
    } catch (const std::exception& error) {
        std::printf("fault %s\n", error.what());
        return 1;
    }
}
