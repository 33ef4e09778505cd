// Run by hand, not by CTest: builds a very large dataset and measures how long the scan, the
// sample loading and both preparations take and how much memory each needs at its peak.
//   robustness_large_datasets [PICTURES]            (default 100000; needs a few GB of disk)
// Each step runs in a process of its own, so the peak resident size is that step's alone ("idle"
// shows what the process needs before any step: the loaded libraries). The
// dataset: PICTURES tiny pictures in 20 target models, 60 % with one box, the rest background,
// one in 50 with a pre-shot picture, over 10 shooting days, and one more picture whose label
// file is 100 MB of valid box lines (larger than any label file is read: malformed).
#include "createml/ConfirmerDataset.h"
#include "dataset/DatasetScan.h"
#include "dataset/DetectorDataset.h"
#include "dataset/LabeledImage.h"
#include "support/DatasetFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>
#include <exception>

namespace {

using scorvane::testing::DatasetFixture;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

int generate(const QString& root, int pictures)
{
    const QByteArray picture = DatasetFixture::imageBytes(QSize(320, 240), "PNG");
    const QByteArray box = "0 0.5 0.5 0.1 0.1\n";
    for (int model = 0; model < 20; ++model) {
        for (const char* folder : {"images/train", "labels/train", "pre_shot"})
            QDir().mkpath(QStringLiteral("%1/%2/Model%3").arg(root, QLatin1String(folder)).arg(model));
    }
    for (int i = 0; i < pictures; ++i) {
        // Ten days, each picture at its own valid time of day, the counter keeping names apart.
        const QString stem = QStringLiteral("Model%1/shot_202503%2_09%3%4_n%5")
                                 .arg(i % 20)
                                 .arg(10 + i / 7 % 10)
                                 .arg(i / 60 % 60, 2, 10, QChar(u'0'))
                                 .arg(i % 60, 2, 10, QChar(u'0'))
                                 .arg(i);
        bool ok = writeFile(QStringLiteral("%1/images/train/%2.png").arg(root, stem), picture) &&
                  writeFile(QStringLiteral("%1/labels/train/%2.txt").arg(root, stem), i % 5 < 3 ? box : QByteArray());
        if (i % 50 == 0)
            ok = ok && writeFile(QStringLiteral("%1/pre_shot/%2_pre.png").arg(root, stem), picture);
        if (!ok)
            return 1;
    }
    // One label file of 100 MB.
    QByteArray huge;
    huge.reserve(100 * 1024 * 1024 + box.size());
    while (huge.size() < 100 * 1024 * 1024)
        huge += box;
    return writeFile(root + QStringLiteral("/images/train/Model0/huge.png"), picture) &&
                   writeFile(root + QStringLiteral("/labels/train/Model0/huge.txt"), huge)
               ? 0
               : 1;
}

int runStep(const QString& step, const QString& root, const QString& work)
{
    scorvane::DatasetPreparationOptions options;
    options.newImpactRoot = root;
    QElapsedTimer clock;
    clock.start();
    QString result;
    try {
        if (step == u"idle") {
            result = QStringLiteral("the process alone, for comparison");
        } else if (step == u"scan") {
            const auto counts = scorvane::scanDatasetRoot(root);
            result = counts ? QStringLiteral("total %1, positive %2, negative %3, malformed %4, pre-shot %5/%6")
                                  .arg(counts->total)
                                  .arg(counts->positive)
                                  .arg(counts->negative)
                                  .arg(counts->malformed)
                                  .arg(counts->preShot)
                                  .arg(counts->preShotPositive)
                            : QStringLiteral("absent");
        } else if (step == u"load") {
            result = QStringLiteral("%1 samples").arg(scorvane::loadSamples(root, QStringLiteral("impact")).size());
        } else if (step == u"detector") {
            const auto prepared = scorvane::prepareDetectorDataset(options, std::nullopt, work);
            result = prepared.report.join(u' ') + QStringLiteral(" malformed %1").arg(prepared.info.malformed);
        } else if (step == u"confirmer") {
            result = scorvane::prepareConfirmerDataset(options, std::nullopt, work).report.join(u' ');
        } else {
            return 1;
        }
    } catch (const std::exception& error) {
        result = QStringLiteral("error: ") + QString::fromUtf8(error.what());
    }
    std::printf("%-9s %8.2f s  peak %7.1f MB  %s\n", qPrintable(step), double(clock.elapsed()) / 1000.0,
                double(peakKilobytes()) / 1024.0, qPrintable(result));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 5 && args.at(1) == u"step")
        return runStep(args.at(2), args.at(3), args.at(4));

    const int pictures = args.size() > 1 ? args.at(1).toInt() : 100000;
    QTemporaryDir folder;
    const QString root = folder.filePath(QStringLiteral("dataset"));
    QElapsedTimer clock;
    clock.start();
    if (generate(root, pictures) != 0) {
        std::fprintf(stderr, "cannot write the dataset\n");
        return 1;
    }
    std::printf("generated %d pictures and a 100 MB label file in %.1f s\n", pictures,
                double(clock.elapsed()) / 1000.0);
    std::fflush(stdout);
    for (const char* step : {"idle", "scan", "scan", "load", "detector", "confirmer"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("step"), QLatin1String(step), root, folder.filePath(QStringLiteral("work"))});
        child.waitForFinished(-1);
    }
    return 0;
}
