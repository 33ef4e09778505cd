// Measures the image classifier on generated before/after pictures beside a simple
// baseline (a threshold on the mean absolute difference of the two halves, tuned on the
// training pictures). Run by hand: bench_classifier [training pictures...]
#include "SyntheticBeforeAfter.h"

#include "learning/ImageClassifier.h"
#include "learning/LabeledDirectories.h"
#include "learning/Picture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace scorvane;

namespace {

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

struct Run {
    double seconds = 0;
    double trainingAccuracy = 0;
    double validationAccuracy = 0;
    double featureSeconds = 0; // until the fraction passed the feature share
};

Run trainOnce(const QString& trainFolder, const QString& validationFolder, const QString& session, int iterations)
{
    using learning::ImageClassifier;
    ImageClassifier::ModelParameters parameters;
    parameters.validation = ImageClassifier::DataSource::labeledDirectories(validationFolder);
    parameters.maxIterations = iterations;
    learning::TrainingSessionParameters sessionParameters{session, 5, std::max(10, iterations / 5), iterations};

    QElapsedTimer timer;
    timer.start();
    auto job = ImageClassifier::train(ImageClassifier::DataSource::labeledDirectories(trainFolder), parameters,
                                      sessionParameters);
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const ImageClassifier> model;
    std::exception_ptr error;
    auto subscription = job->subscribe([&](std::shared_ptr<const ImageClassifier> value) { model = std::move(value); },
                                       [&](std::exception_ptr failure) {
                                           std::lock_guard lock(mutex);
                                           error = failure;
                                           finished = true;
                                           done.notify_all();
                                       });
    Run run;
    std::unique_lock lock(mutex);
    while (!finished) {
        done.wait_for(lock, std::chrono::milliseconds(20));
        if (run.featureSeconds == 0 && job->fractionCompleted() >= 0.9)
            run.featureSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (error)
        std::rethrow_exception(error);
    run.trainingAccuracy = 1.0 - model->trainingMetrics().classificationError;
    run.validationAccuracy = 1.0 - model->validationMetrics().classificationError;
    return run;
}

// Mean absolute difference of the grey content of the two halves.
double meanAbsoluteDifference(const QImage& picture)
{
    double sum = 0;
    for (int y = 80; y < 240; ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < 160; ++x) {
            const auto grey = [&](int column) {
                return 0.299 * row[3 * column] + 0.587 * row[3 * column + 1] + 0.114 * row[3 * column + 2];
            };
            sum += std::abs(grey(x + 160) - grey(x));
        }
    }
    return sum / (160.0 * 160.0);
}

struct Baseline {
    double seconds = 0, trainingAccuracy = 0, validationAccuracy = 0;
};

Baseline runBaseline(const QString& trainFolder, const QString& validationFolder)
{
    QElapsedTimer timer;
    timer.start();
    auto measure = [](const QString& folder) {
        const auto pictures = learning::scanLabeledDirectories(folder);
        const int positive = static_cast<int>(
            std::find(pictures.classLabels.begin(), pictures.classLabels.end(), QStringLiteral("bullet_hole")) -
            pictures.classLabels.begin());
        std::vector<std::pair<double, bool>> rows;
        for (std::size_t i = 0; i < pictures.files.size(); ++i)
            rows.emplace_back(meanAbsoluteDifference(*learning::loadInputPicture(pictures.files[i])),
                              pictures.labels[i] == positive);
        return rows;
    };
    auto accuracy = [](const std::vector<std::pair<double, bool>>& rows, double threshold) {
        int right = 0;
        for (const auto& [value, positive] : rows)
            right += (value > threshold) == positive ? 1 : 0;
        return static_cast<double>(right) / static_cast<double>(rows.size());
    };
    const auto training = measure(trainFolder);
    double bestThreshold = 0, best = -1;
    for (const auto& [candidate, unused] : training) {
        const double score = accuracy(training, candidate);
        if (score > best) {
            best = score;
            bestThreshold = candidate;
        }
    }
    const auto validation = measure(validationFolder);
    return {static_cast<double>(timer.nsecsElapsed()) / 1e9, best, accuracy(validation, bestThreshold)};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::vector<int> sizes{300, 3000};
    if (argc > 1) {
        sizes.clear();
        for (int i = 1; i < argc; ++i)
            sizes.push_back(std::atoi(argv[i]));
    }
    for (const int size : sizes) {
        QTemporaryDir folder;
        const QString train = folder.filePath(QStringLiteral("train"));
        const QString validation = folder.filePath(QStringLiteral("validation"));
        const int validationSize = std::max(100, size / 3);
        if (!bench::writeSyntheticDataset(train, size, 1) ||
            !bench::writeSyntheticDataset(validation, validationSize, 2)) {
            std::fprintf(stderr, "Could not write the generated pictures.\n");
            return 1;
        }
        std::printf("== %d training pictures, %d validation pictures ==\n", size, validationSize);
        const Run short50 = trainOnce(train, validation, folder.filePath(QStringLiteral("session50")), 50);
        const Run long500 = trainOnce(train, validation, folder.filePath(QStringLiteral("session500")), 500);
        const double iterationSeconds = std::max(0.0, (long500.seconds - short50.seconds) / 450.0);
        std::printf("classifier: features/decoding %.2f s, iteration %.2f ms, total %.2f s (50 it), %.2f s (500 it), "
                    "peak memory %.0f MiB\n",
                    short50.featureSeconds, iterationSeconds * 1000.0, short50.seconds, long500.seconds,
                    peakMemoryMiB());
        std::printf("classifier: training accuracy %.2f %% / %.2f %%, validation accuracy %.2f %% / %.2f %% "
                    "(50 / 500 it)\n",
                    100.0 * short50.trainingAccuracy, 100.0 * long500.trainingAccuracy,
                    100.0 * short50.validationAccuracy, 100.0 * long500.validationAccuracy);
        const Baseline baseline = runBaseline(train, validation);
        std::printf("baseline:   decoding and threshold %.2f s total, training accuracy %.2f %%, validation accuracy "
                    "%.2f %%, peak memory %.0f MiB\n",
                    baseline.seconds, 100.0 * baseline.trainingAccuracy, 100.0 * baseline.validationAccuracy,
                    peakMemoryMiB());
        std::printf("validation error: classifier %.2f %% (50 it), baseline %.2f %%\n",
                    100.0 * (1.0 - short50.validationAccuracy), 100.0 * (1.0 - baseline.validationAccuracy));
        std::fflush(stdout);
    }
    return 0;
}
