// Measures the image classifier on before/after pictures beside a simple baseline (a threshold on
// the mean absolute difference of the two halves, tuned on the training pictures). The pictures
// are built by the shot confirmer's own preparation from a generated demo dataset (camera shift,
// exposure change, old holes, missed shots), or painted directly with --synthetic. Run by hand:
//
//   bench_classifier [--synthetic] [--keep folder] [samples per day and target model...]
//   bench_classifier --head-speed rows passes
//
// Each number gives one demo dataset (3 shooting days, every target model); the default 4 and 30
// give about 300 and 3000 pictures. --keep leaves the prepared pictures in folder. --head-speed
// trains the classifier's head alone on random feature rows and prints its pictures per second,
// to compare with head_reference.py, the same network in PyTorch's Python front end.
#include "SyntheticBeforeAfter.h"

#include "createml/ConfirmerDataset.h"
#include "demo/DemoDataset.h"
#include "learning/FeatureLayout.h"
#include "learning/ImageClassifier.h"
#include "learning/LabeledDirectories.h"
#include "learning/Picture.h"
#include "learning/engine/HeadNetwork.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>

using namespace scorvane;

namespace {

// Linux reports ru_maxrss in KiB, hence the division. It is the high-water mark of the whole
// process and does not fall again, so a later figure also covers the work done before it.
double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Result of one training run. Accuracies are fractions from 0 to 1, and featureSeconds stays 0 if
// the waiting loop did not see the fraction reach its mark before the job finished.
struct Run {
    double seconds = 0;
    double trainingAccuracy = 0;
    double validationAccuracy = 0;
    double featureSeconds = 0; // until the fraction passed the feature share
};

// Trains one classifier and blocks until its job has finished, turning the job's callbacks into a
// plain return value or an exception. The time runs from just before the start of training to the
// moment this thread sees the end.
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
    // The callbacks capture the locals above by reference. The subscription is declared after them
    // and so is destroyed before them, also when the error is rethrown.
    auto subscription = job->subscribe([&](std::shared_ptr<const ImageClassifier> value) { model = std::move(value); },
                                       [&](std::exception_ptr failure) {
                                           // The lock publishes error and finished to the waiting
                                           // thread. The value callback takes no lock, so model
                                           // has to be set before this completion callback runs.
                                           std::lock_guard lock(mutex);
                                           error = failure;
                                           finished = true;
                                           done.notify_all();
                                       });
    Run run;
    std::unique_lock lock(mutex);
    while (!finished) {
        // Waiting releases the mutex so that the completion callback can enter. The 20 ms limit
        // also wakes the loop to poll the progress, which makes featureSeconds accurate to about
        // 20 ms. Early wake-ups do no harm because finished is checked again.
        done.wait_for(lock, std::chrono::milliseconds(20));
        // Zero means not recorded yet, so only the first sight of 0.9 or more is kept.
        if (run.featureSeconds == 0 && job->fractionCompleted() >= 0.9)
            run.featureSeconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    }
    run.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    // Must come before model is read, which can still be null after a failure.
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

// Accuracies are fractions as in Run; seconds covers decoding both folders and the search for the
// threshold.
struct Baseline {
    double seconds = 0, trainingAccuracy = 0, validationAccuracy = 0;
};

// Reduces each picture to its mean difference, picks the threshold that sorts the training
// pictures best and applies it unchanged to the validation pictures, which have no part in the
// choice.
Baseline runBaseline(const QString& trainFolder, const QString& validationFolder)
{
    QElapsedTimer timer;
    timer.start();
    auto measure = [](const QString& folder) {
        const auto pictures = learning::scanLabeledDirectories(folder);
        // Index of the positive class among the labels. If the class is absent this is one past
        // the last index, so the rows count as negative.
        const int positive = static_cast<int>(
            std::find(pictures.classLabels.begin(), pictures.classLabels.end(), QStringLiteral("bullet_hole")) -
            pictures.classLabels.begin());
        std::vector<std::pair<double, bool>> rows;
        for (std::size_t i = 0; i < pictures.files.size(); ++i)
            rows.emplace_back(meanAbsoluteDifference(*learning::loadInputPicture(pictures.files[i])),
                              pictures.labels[i] == positive);
        return rows;
    };
    // Counts hits in both classes: a positive above the threshold and a negative at or below it.
    // The rows must not be empty, since the share would be 0 / 0.
    auto accuracy = [](const std::vector<std::pair<double, bool>>& rows, double threshold) {
        int right = 0;
        for (const auto& [value, positive] : rows)
            right += (value > threshold) == positive ? 1 : 0;
        return static_cast<double>(right) / static_cast<double>(rows.size());
    };
    const auto training = measure(trainFolder);
    double bestThreshold = 0, best = -1;
    // Each training value is tried as the threshold, so the work grows with the square of the
    // count: 3000 pictures take 9 million comparisons. For the negatives 2 and 5 and the positive
    // 9, the candidates score 2/3, 3/3 and 2/3, and 5 wins. On a tie the earlier candidate stays.
    for (const auto& [candidate, unused] : training) {
        const double score = accuracy(training, candidate);
        if (score > best) {
            best = score;
            bestThreshold = candidate;
        }
    }
    const auto validation = measure(validationFolder);
    // Braces evaluate from left to right, so the time is read before the validation pictures are
    // scored.
    return {static_cast<double>(timer.nsecsElapsed()) / 1e9, best, accuracy(validation, bestThreshold)};
}

// Times trainPass alone: data and network are built before the timer starts. The labels alternate
// regardless of the random values, so there is nothing to learn and only the speed counts.
void measureHeadSpeed(int rows, int passes)
{
    namespace f = learning::features;
    std::mt19937_64 random(1);
    std::normal_distribution<double> normal;
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<double> values(static_cast<std::size_t>(rows) * f::count);
    for (double& value : values)
        value = normal(random);
    std::vector<int> labels(static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i] = static_cast<int>(i % 2);
    learning::engine::HeadNetwork network(f::count, 2, learning::engine::HeadNetwork::Settings{});
    QElapsedTimer timer;
    timer.start();
    for (int pass = 0; pass < passes; ++pass)
        network.trainPass(values, labels);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    std::printf("head (C++, one thread): %d rows x %d passes in %.3f s = %.0f pictures/s\n", rows, passes, seconds,
                static_cast<double>(rows) * passes / seconds);
}

int countPictures(const QString& folder)
{
    return static_cast<int>(learning::scanLabeledDirectories(folder).files.size());
}

// Generates a demo dataset below folder and prepares the shot confirmer's pictures from it.
bool prepareFromDemo(const QString& folder, int perDay, QString* train, QString* validation)
{
    demo::DemoOptions options;
    options.perDay = perDay;
    // Half the daily number but at least one: 4 gives 2, 30 gives 15 and 1 gives 1.
    options.allHolesPerDay = std::max(1, perDay / 2);
    const demo::DemoRoots roots = demo::demoDatasetRoots(folder);
    QString error;
    QElapsedTimer timer;
    timer.start();
    if (!demo::generateDemoDatasets(options, roots, &error)) {
        std::fprintf(stderr, "demo dataset: %s\n", qPrintable(error));
        return false;
    }
    // The timer runs on, so the preparation time printed below is the total minus this value.
    const double generated = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    DatasetPreparationOptions preparation;
    preparation.newImpactRoot = roots.newImpact;
    preparation.allHolesRoot = roots.allHoles;
    try {
        const PreparedDataset prepared = prepareConfirmerDataset(preparation, std::nullopt, folder);
        *train = prepared.train;
        *validation = prepared.validation;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "preparation: %s\n", failure.what());
        return false;
    }
    std::printf("demo dataset (%d per day and target model) generated in %.1f s, pictures prepared in %.1f s\n", perDay,
                generated, static_cast<double>(timer.nsecsElapsed()) / 1e9 - generated);
    return true;
}

// Seeds 1 and 2 start the two sets at picture seeds 1000003 and 2000006, so they share no picture
// seed until a set exceeds a million pictures. Validation gets a third of size but at least 100:
// 300 gives 100, 3000 gives 1000.
bool paintSynthetic(const QString& folder, int size, QString* train, QString* validation)
{
    *train = QDir(folder).filePath(QStringLiteral("train"));
    *validation = QDir(folder).filePath(QStringLiteral("validation"));
    if (bench::writeSyntheticDataset(*train, size, 1) &&
        bench::writeSyntheticDataset(*validation, std::max(100, size / 3), 2))
        return true;
    std::fprintf(stderr, "Could not write the generated pictures.\n");
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to happen before the QGuiApplication is constructed, which loads the platform plugin.
    // Offscreen lets the benchmark run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    bool synthetic = false;
    QString keep;
    std::vector<int> sizes;
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args[1] == u"--head-speed") {
        measureHeadSpeed(args[2].toInt(), args[3].toInt());
        return 0;
    }
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--synthetic")
            synthetic = true;
        else if (args[i] == u"--keep" && i + 1 < args.size())
            keep = args[++i];
        else
            sizes.push_back(args[i].toInt());
    }
    // A number means training pictures with --synthetic, but samples per day and target model
    // otherwise, hence the different defaults.
    if (sizes.empty())
        sizes = synthetic ? std::vector<int>{300, 3000} : std::vector<int>{4, 30};
    for (const int size : sizes) {
        // Created anew for each size and deleted at the end of the pass. With --keep the pictures
        // go to a subfolder named after the number instead, so sizes do not mix.
        QTemporaryDir temporary;
        const QString folder = keep.isEmpty() ? temporary.path() : QDir(keep).filePath(QString::number(size));
        QString train;
        QString validation;
        if (!(synthetic ? paintSynthetic(folder, size, &train, &validation)
                        : prepareFromDemo(folder, size, &train, &validation)))
            return 1;
        std::printf("== %d training pictures, %d validation pictures ==\n", countPictures(train),
                    countPictures(validation));
        const Run short50 = trainOnce(train, validation, QDir(folder).filePath(QStringLiteral("session50")), 50);
        const Run long500 = trainOnce(train, validation, QDir(folder).filePath(QStringLiteral("session500")), 500);
        // Subtracting the runs cancels the costs they share, such as decoding, and leaves 500 - 50
        // = 450 iterations: 12 s and 21 s give 9 / 450 = 20 ms each. Timing noise could make the
        // difference negative, hence the lower bound of 0.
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
        // Output to a pipe or file is buffered, so this shows the finished size before the next
        // long one starts.
        std::fflush(stdout);
    }
    return 0;
}
