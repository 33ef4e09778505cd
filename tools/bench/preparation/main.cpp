// The detector dataset preparation on a generated dataset of about 2,000 pictures, beside a plain
// copy of exactly the pictures it copies (cp -r of a folder of hard links to them, so the same
// files are read), measured in alternation in one run with a sync before every timed run; warm
// cache. Two cases: the working folder clean, and the previous preparation's output in place
// (the preparation removes it; the copy always goes to a clean folder).
//
//   bench_detector_preparation [--data folder] [--per-day N] [--rounds N]
//
// The dataset is generated into --data unless it already holds one (default: a temporary folder).
// Removals the preparation leaves running in the background are waited for, untimed, before the
// next timed run.
#include "dataset/DetectorDataset.h"
#include "demo/DemoDataset.h"
#include "support/Interleaved.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <unistd.h>

namespace {

using namespace scorvane;

// Hard links, below mirror, to the sources of the pictures a preparation copied into its split
// folders; the number of files linked.
int mirrorCopiedPictures(const QString& imagesFolder, const QStringList& splitFolders, const QString& mirror)
{
    // A copied name is "impact__" + model + "__" + file name (models of the demo have no "/").
    QHash<QString, QString> sourceOf;
    QDirIterator pictures(imagesFolder, QDir::Files, QDirIterator::Subdirectories);
    while (pictures.hasNext()) {
        const QString path = pictures.next();
        const QString model = QDir(imagesFolder).relativeFilePath(path).section(u'/', 0, 0);
        sourceOf.insert(QStringLiteral("impact__") + model + QStringLiteral("__") + QFileInfo(path).fileName(), path);
    }
    int linked = 0;
    for (const QString& split : splitFolders) {
        for (const QString& name : QDir(split).entryList({QStringLiteral("impact__*")}, QDir::Files)) {
            const QString source = sourceOf.value(name);
            const QString target = QDir(mirror).filePath(QDir(imagesFolder).relativeFilePath(source));
            QDir().mkpath(QFileInfo(target).absolutePath());
            if (source.isEmpty() ||
                ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) != 0) {
                std::fprintf(stderr, "cannot link the source of %s\n", qPrintable(name));
                return -1;
            }
            ++linked;
        }
    }
    return linked;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int perDay = 80;
    int rounds = 5;
    QString data;
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == u"--per-day")
            perDay = args[i + 1].toInt();
        else if (args[i] == u"--rounds")
            rounds = args[i + 1].toInt();
        else if (args[i] == u"--data")
            data = args[i + 1];
    }

    QTemporaryDir temporary;
    const QString home = data.isEmpty() ? temporary.path() : data;
    const demo::DemoRoots roots = demo::demoDatasetRoots(home);
    demo::DemoDatasetCounts counts;
    qint64 bytes = 0;
    if (!QFileInfo::exists(roots.newImpact)) {
        demo::DemoOptions options;
        options.days = 5;
        options.perDay = perDay;
        options.allHolesPerDay = 0;
        options.minSize = QSize(1600, 1200);
        options.maxSize = QSize(4000, 3000);
        QString error;
        const auto report = demo::generateDemoDatasets(options, roots, &error);
        if (!report) {
            std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
            return 1;
        }
        counts = report->newImpact;
        bytes = report->bytes;
    }

    DatasetPreparationOptions preparation;
    preparation.newImpactRoot = roots.newImpact;
    const QString working = temporary.filePath(QStringLiteral("work"));
    const QString output = QDir(working).filePath(QStringLiteral("Dataset"));
    QDir().mkpath(working);
    const PreparedDataset first = prepareDetectorDataset(preparation, std::nullopt, working);
    const QString images = roots.newImpact + QStringLiteral("/images/train");
    const QString mirror = temporary.filePath(QStringLiteral("mirror"));
    const int copied = mirrorCopiedPictures(images, {first.train, first.validation}, mirror);
    if (copied < 0)
        return 1;
    std::printf("dataset in %s: %lld samples (generated now: %lld pictures, %lld positive, %.0f MB); the "
                "preparation copies %d pictures\n",
                qPrintable(home), static_cast<long long>(first.info.images), static_cast<long long>(counts.pictures),
                static_cast<long long>(counts.positives), static_cast<double>(bytes) / 1e6, copied);
    std::printf("commands: cp -r <hard links to the %d copied pictures> <clean folder>; prepareDetectorDataset\n",
                copied);

    const QString copyTarget = temporary.filePath(QStringLiteral("copy"));
    const auto copyOnce = [&] {
        QDir(copyTarget).removeRecursively();
        waitForPreviousOutputRemoval();
        ::sync();
        return bench::secondsOf([&] {
            QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), mirror, copyTarget});
        });
    };
    const auto prepareOnce = [&] {
        waitForPreviousOutputRemoval();
        ::sync();
        return bench::secondsOf([&] { (void)prepareDetectorDataset(preparation, std::nullopt, working); });
    };
    (void)copyOnce(); // warms the cache for both

    bench::Pairing clean;
    bench::Pairing previous;
    for (int round = 0; round < rounds; ++round) {
        clean.baseline.push_back(copyOnce());
        QDir(output).removeRecursively();
        clean.step.push_back(prepareOnce());
        previous.baseline.push_back(copyOnce());
        previous.step.push_back(prepareOnce()); // the last round's output is in place
    }
    clean.print("preparation, clean folder", "cp -r", bench::Pairing::Ratio::time, "<= 1.10");
    previous.print("preparation, previous output in place", "cp -r", bench::Pairing::Ratio::time, "<= 1.10");
    waitForPreviousOutputRemoval(); // before the temporary folder is removed
    return 0;
}
