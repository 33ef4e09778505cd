// The dataset scan against reading the same label files with find and cat.
//
// Generates a dataset of <pictures> pictures (default 20000) in 5 target models, each with a
// label file (70 % with one to three boxes, 30 % empty) and every second one with a pre-shot
// picture, into a temporary folder removed at the end (--keep leaves it), or into the folder
// given with --root, which must not exist yet and is left in place.
// Pictures are a few placeholder bytes: the scan never opens them. Then, with a warm cache,
// it times five runs each of
//   - scanDatasetRoot(root),
//   - the baseline  find <root>/labels/train -name '*.txt' -exec cat {} + >/dev/null,
//   - for reference, a plain Qt loop (QDirIterator over images/train, QFile::readAll of each
//     label, QFileInfo::exists of each pre-shot path),
// and prints the medians and the scan's ratio to the baseline (goal: at most 0.5).
//
// Run by hand: bench_dataset_scan [pictures] [--root <folder>] [--keep]

#include "dataset/DatasetScan.h"
#include "dataset/LabeledImage.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int runs = 5;
constexpr int modelCount = 5;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Writes the dataset; false on the first file that cannot be written.
bool generateDataset(const QString& root, int pictures)
{
    const QStringList models{"Fox", "Deer", "Owl", "Boar", "Hare"};
    for (const QString& model : models) {
        for (const char* folder : {"images/train/", "labels/train/", "pre_shot/"}) {
            if (!QDir().mkpath(root + u'/' + QString::fromLatin1(folder) + model))
                return false;
        }
    }
    const QByteArray picture("\x89PNG placeholder");
    for (int i = 0; i < pictures; ++i) {
        const QString& model = models[i % modelCount];
        const QString stem = QStringLiteral("%1/shot_202503%2_%3_%4")
                                 .arg(model)
                                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                                 .arg(80000 + i % 40000, 6, 10, QLatin1Char('0'))
                                 .arg(i);
        QByteArray label;
        if (i % 10 < 7) {
            for (int box = 0; box <= i % 3; ++box)
                label += QByteArray("0 0.") + QByteArray::number(100 + (i * 7 + box * 131) % 800) + " 0.5 0.065 0.08\n";
        }
        if (!writeFile(root + QStringLiteral("/images/train/") + stem + QStringLiteral(".png"), picture) ||
            !writeFile(root + QStringLiteral("/labels/train/") + stem + QStringLiteral(".txt"), label))
            return false;
        if (i % 2 == 0 && !writeFile(root + QStringLiteral("/pre_shot/") + stem + QStringLiteral("_pre.png"), picture))
            return false;
    }
    return true;
}

// Runs body once to warm the cache, then `runs` times; returns the median in milliseconds.
double medianMilliseconds(const std::function<void()>& body, std::vector<double>* all = nullptr)
{
    body();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        body();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (all)
        *all = times;
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

std::string shellQuote(const QString& text)
{
    std::string quoted = "'";
    for (const char c : QFile::encodeName(text).toStdString()) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

// The plain Qt loop the POSIX walk replaced, for comparison.
qint64 qtScan(const QString& root)
{
    const QString images = root + QStringLiteral("/images/train");
    qint64 bytes = 0;
    QDirIterator it(images, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(images.size() + 1);
        const QString stem = relative.left(relative.lastIndexOf(u'.'));
        QFile label(root + QStringLiteral("/labels/train/") + stem + QStringLiteral(".txt"));
        if (label.open(QIODevice::ReadOnly))
            bytes += label.readAll().size();
        bytes += QFileInfo::exists(root + QStringLiteral("/pre_shot/") + stem + QStringLiteral("_pre.png")) ? 1 : 0;
    }
    return bytes;
}

void printRuns(const char* name, double median, const std::vector<double>& all)
{
    std::printf("  %-34s median %8.2f ms   runs:", name, median);
    for (const double t : all)
        std::printf(" %.2f", t);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    int pictures = 20000;
    QString rootArgument;
    bool keep = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--root" && i + 1 < argc)
            rootArgument = QFile::decodeName(argv[++i]);
        else if (argument == "--keep")
            keep = true;
        else if (const int n = argument.toInt(); n > 0)
            pictures = n;
        else {
            std::fprintf(stderr, "usage: %s [pictures] [--root <new folder>] [--keep]\n", argv[0]);
            return 2;
        }
    }

    std::unique_ptr<QTemporaryDir> temporary;
    QString root = rootArgument;
    if (root.isEmpty()) {
        temporary = std::make_unique<QTemporaryDir>();
        if (!temporary->isValid()) {
            std::fprintf(stderr, "cannot create a temporary folder\n");
            return 1;
        }
        temporary->setAutoRemove(!keep);
        root = temporary->path() + QStringLiteral("/dataset");
    } else if (QFileInfo::exists(root)) {
        std::fprintf(stderr, "%s exists already; give a new folder\n", qPrintable(root));
        return 2;
    }

    std::printf("Generating %d pictures in %d target models (label files, 50 %% pre-shot) in %s\n", pictures,
                modelCount, qPrintable(root));
    const auto generateStart = Clock::now();
    if (!generateDataset(root, pictures)) {
        std::fprintf(stderr, "cannot write the dataset\n");
        return 1;
    }
    std::printf("  generated in %.1f s\n", std::chrono::duration<double>(Clock::now() - generateStart).count());

    const auto counts = scorvane::scanDatasetRoot(root);
    if (!counts) {
        std::fprintf(stderr, "the scan did not find the dataset\n");
        return 1;
    }
    std::printf("Scan result: %lld pictures, %lld positive, %lld negative, %lld malformed, %lld pre-shot "
                "(%lld positive), %lld target models\n",
                static_cast<long long>(counts->total), static_cast<long long>(counts->positive),
                static_cast<long long>(counts->negative), static_cast<long long>(counts->malformed),
                static_cast<long long>(counts->preShot), static_cast<long long>(counts->preShotPositive),
                static_cast<long long>(counts->targetModels.size()));

    const std::string baselineCommand =
        "find " + shellQuote(root + QStringLiteral("/labels/train")) + " -name '*.txt' -exec cat {} + >/dev/null";
    int baselineStatus = 0;
    std::vector<double> scanRuns, baselineRuns, qtRuns, loadRuns;
    std::printf("Timing %d runs each after one warm-up run:\n", runs);
    const double scan = medianMilliseconds([&] { (void)scorvane::scanDatasetRoot(root); }, &scanRuns);
    const double baseline =
        medianMilliseconds([&] { baselineStatus = std::system(baselineCommand.c_str()); }, &baselineRuns);
    const double qt = medianMilliseconds([&] { (void)qtScan(root); }, &qtRuns);
    const double load =
        medianMilliseconds([&] { (void)scorvane::loadSamples(root, QStringLiteral("impact")); }, &loadRuns);
    if (baselineStatus != 0)
        std::fprintf(stderr, "warning: the baseline command exited with status %d\n", baselineStatus);

    printRuns("scanDatasetRoot", scan, scanRuns);
    printRuns("baseline find -exec cat", baseline, baselineRuns);
    printRuns("reference: QDirIterator loop", qt, qtRuns);
    printRuns("for information: loadSamples", load, loadRuns);
    std::printf("Ratio scan / baseline: %.3f (goal: at most 0.5)\n", scan / baseline);
    std::printf("Ratio QDirIterator loop / baseline: %.3f\n", qt / baseline);
    if (keep)
        std::printf("Dataset kept in %s\n", qPrintable(root));
    return 0;
}
