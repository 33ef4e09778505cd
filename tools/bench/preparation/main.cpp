// The detector dataset preparation on a generated dataset of about 2,000 pictures, beside a
// plain copy of the same pictures (cp -r) in the same run; warm cache, median of three runs.
//
//   bench_detector_preparation [pictures-per-model-and-day]
#include "dataset/DetectorDataset.h"
#include "demo/DemoDataset.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

template <typename Work> double medianSeconds(Work work)
{
    std::vector<double> seconds;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        seconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[1];
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();

    QTemporaryDir home;
    scorvane::demo::DemoOptions options;
    options.days = 5;
    options.perDay = args.size() > 1 ? args.at(1).toInt() : 80;
    options.allHolesPerDay = 0;
    options.minSize = QSize(1600, 1200);
    options.maxSize = QSize(4000, 3000);
    const scorvane::demo::DemoRoots roots = scorvane::demo::demoDatasetRoots(home.path());
    QString error;
    const auto report = scorvane::demo::generateDemoDatasets(options, roots, &error);
    if (!report) {
        std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("dataset: %lld pictures (%lld positive), %.0f MB\n", static_cast<long long>(report->newImpact.pictures),
                static_cast<long long>(report->newImpact.positives), static_cast<double>(report->bytes) / 1e6);

    scorvane::DatasetPreparationOptions preparation;
    preparation.newImpactRoot = roots.newImpact;
    const QString working = QDir(home.path()).filePath(QStringLiteral("work"));
    QDir().mkpath(working);
    const QString copyTarget = QDir(home.path()).filePath(QStringLiteral("copy"));

    // Warm the cache once.
    QProcess::execute(QStringLiteral("cp"),
                      {QStringLiteral("-r"), roots.newImpact + QStringLiteral("/images/train"), copyTarget});
    const double copy = medianSeconds([&] {
        QDir(copyTarget).removeRecursively();
        QProcess::execute(QStringLiteral("cp"),
                          {QStringLiteral("-r"), roots.newImpact + QStringLiteral("/images/train"), copyTarget});
    });
    const double prepare =
        medianSeconds([&] { (void)scorvane::prepareDetectorDataset(preparation, std::nullopt, working); });
    std::printf("cp -r of the pictures: %.3f s\nprepareDetectorDataset: %.3f s\nratio: %.2f\n", copy, prepare,
                prepare / copy);
    return 0;
}
