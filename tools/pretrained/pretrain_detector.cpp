// Trains the hole detector's starting network: the detector, started from EfficientNet-Lite0's
// ImageNet backbone, trained on generated targets of every kind the demo generator draws and on
// the training days of a real all-holes dataset, then written as a weight file that every user
// training fine-tunes. The real dataset is split by shooting day as a training run splits it, and
// its validation day is never trained on; --evaluate-on measures the network on a dataset's
// validation day (the real one, or another). --backbone also takes a detector written by an
// earlier run, which this run then trains further.
//
//   pretrain_detector --backbone FILE --output FILE [--real DIR] [--evaluate-on DIR]
//                     [--generated-per-day N] [--days N] [--iterations N] [--seed N]
#include "dataset/DetectorDataset.h"
#include "demo/DemoDataset.h"
#include "learning/DetectionAnnotations.h"
#include "learning/DetectionMetrics.h"
#include "learning/Job.h"
#include "learning/TrainingSession.h"
#include "learning/engine/AvailableCores.h"
#include "learning/engine/DetectorInference.h"
#include "learning/engine/DetectorTraining.h"
#include "learning/engine/WeightFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSysInfo>
#include <QTemporaryDir>

#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace scorvane;

namespace {

// Only the backbone and output paths are mandatory. An empty real or evaluateOn path makes main
// skip that dataset, and the numbers here apply when an option is not given.
struct Arguments {
    QString backbone, output, real, evaluateOn;
    int generatedPerDay = 6, days = 4;
    std::int64_t iterations = 12000;
    std::uint64_t seed = 1;
};

// Reads the command line as pairs of name and value. An unknown name, a missing value or an
// out-of-range number gives nullopt, which main turns into the usage text and exit code 2. When an
// option is repeated, the last value wins.
std::optional<Arguments> parse(const QStringList& arguments)
{
    Arguments parsed;
    for (int i = 1; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        if (i + 1 >= arguments.size())
            return std::nullopt;
        // Advancing i here consumes the value, so the loop's own increment lands on the next
        // option name.
        const QString value = arguments[++i];
        if (argument == QLatin1String("--backbone"))
            parsed.backbone = value;
        else if (argument == QLatin1String("--output"))
            parsed.output = value;
        else if (argument == QLatin1String("--real"))
            parsed.real = value;
        else if (argument == QLatin1String("--evaluate-on"))
            parsed.evaluateOn = value;
        else if (argument == QLatin1String("--generated-per-day"))
            parsed.generatedPerDay = value.toInt();
        else if (argument == QLatin1String("--days"))
            parsed.days = value.toInt();
        else if (argument == QLatin1String("--iterations"))
            parsed.iterations = value.toLongLong();
        else if (argument == QLatin1String("--seed"))
            parsed.seed = value.toULongLong();
        else
            return std::nullopt;
    }
    // The Qt conversions return 0 for text that is not a number, so "--days x" becomes 0 and is
    // refused by the lower bound of 1. Zero generated pictures per day is accepted, because main
    // then leaves the generator out.
    if (parsed.backbone.isEmpty() || parsed.output.isEmpty() || parsed.iterations < 1 || parsed.days < 1 ||
        parsed.generatedPerDay < 0)
        return std::nullopt;
    return parsed;
}

// Adds the pictures of one set behind those of another. The first non-empty class label is kept,
// so in main the generated set's label takes precedence over the real one's.
void append(learning::AnnotatedPictures& to, const learning::AnnotatedPictures& from)
{
    if (to.classLabel.isEmpty())
        to.classLabel = from.classLabel;
    to.pictures.insert(to.pictures.end(), from.pictures.begin(), from.pictures.end());
}

// Every picture of the demo generator's all-holes dataset, drawn in a folder below work.
learning::AnnotatedPictures generatedPictures(const Arguments& arguments, const QString& work)
{
    demo::DemoOptions options;
    options.seed = arguments.seed;
    options.days = arguments.days;
    // Only the all-holes root of the report is read below, so the pictures this count governs are
    // not used for training.
    options.perDay = 1;
    options.allHolesPerDay = arguments.generatedPerDay;
    QString error;
    const auto report = demo::generateDemoDatasets(
        options, demo::demoDatasetRoots(QDir(work).filePath(QStringLiteral("home"))), &error);
    // The optional result becomes an exception here, so the generator's own message reaches the
    // catch block in main.
    if (!report)
        throw std::runtime_error("the demo generator failed: " + error.toStdString());
    DatasetPreparationOptions preparation;
    preparation.allHolesRoot = report->roots.allHoles;
    const auto prepared = prepareDetectorDataset(preparation, std::nullopt, QDir(work).filePath(QStringLiteral("g")));
    // Both halves of the split are joined, since generated pictures serve for training only and
    // none of them has to be held out.
    auto pictures = learning::readDetectionAnnotations(prepared.train);
    append(pictures, learning::readDetectionAnnotations(prepared.validation));
    return pictures;
}

// The two halves stay apart so that main can take just one: the training half of the --real
// dataset, the validation half of the --evaluate-on dataset.
struct RealSplit {
    learning::AnnotatedPictures training, validation;
};

RealSplit realPictures(const QString& root, const QString& work)
{
    DatasetPreparationOptions preparation;
    preparation.allHolesRoot = root;
    // The preparation replaces earlier output in its working folder, so main passes a different
    // work folder for each call ("r" and "e"). The evaluation set thus lands in "e/r" and leaves
    // the training set's files alone.
    const auto prepared = prepareDetectorDataset(preparation, std::nullopt, QDir(work).filePath(QStringLiteral("r")));
    for (const auto& line : prepared.report)
        std::printf("  %s\n", qPrintable(line));
    return {learning::readDetectionAnnotations(prepared.train),
            learning::readDetectionAnnotations(prepared.validation)};
}

// Runs the training as a job and blocks until it has ended, then returns the network or rethrows
// the job's exception in the caller.
std::shared_ptr<const learning::engine::TrainedDetectorNetwork> train(const learning::AnnotatedPictures& pictures,
                                                                      const Arguments& arguments, const QString& work)
{
    learning::engine::DetectorTrainingOptions options;
    options.iterations = arguments.iterations;
    options.seed = arguments.seed;
    options.startingWeights = arguments.backbone;
    // A run that goes on from an earlier one pretrains further rather than fine-tunes, with the
    // batch the shipped starting network was made with.
    options.learningRate = learning::engine::backboneLearningRate;
    options.batchSize = 16;
    // main writes storedWeights to the output file after the training, so they have to be kept in
    // the result.
    options.keepStoredWeights = true;
    const learning::TrainingSessionParameters session{QDir(work).filePath(QStringLiteral("Session")), 100,
                                                      arguments.iterations, arguments.iterations};
    QElapsedTimer clock;
    clock.start();
    // The job captures the locals and parameters of this function by reference, so the function
    // must not return before the job is over; the wait below ensures that.
    auto job = learning::Job<learning::engine::TrainedDetectorNetwork>::start([&](learning::JobContext& context) {
        const learning::TrainingSession folder(session);
        std::int64_t printed = 0;
        return std::make_shared<const learning::engine::TrainedDetectorNetwork>(learning::engine::trainDetectorNetwork(
            pictures, options, folder, context, [&](const learning::engine::DetectorTrainingProgress& step) {
                // Prints at most one line per 500 iterations, counted from the last printed one.
                // With a report every 300 iterations, 600 is printed, 900 is skipped (below 1100)
                // and 1200 is printed.
                if (step.iterations < printed + 500)
                    return;
                printed = step.iterations;
                std::printf("  iteration %lld, %.0f s\n", static_cast<long long>(printed), clock.nsecsElapsed() / 1e9);
                std::fflush(stdout);
            }));
    });
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const learning::engine::TrainedDetectorNetwork> trained;
    std::exception_ptr failure;
    // The first callback only stores the network; the second marks the end, with a null exception
    // pointer on success. The network is stored without the lock, so it has to be delivered before
    // the second callback, whose lock then publishes it to the waiting thread.
    auto subscription = job->subscribe([&](auto value) { trained = std::move(value); },
                                       [&](std::exception_ptr error) {
                                           std::lock_guard lock(mutex);
                                           failure = error;
                                           finished = true;
                                           done.notify_all();
                                       });
    std::unique_lock lock(mutex);
    // The predicate covers spurious wake-ups and a job that finished before the wait began, whose
    // notification would otherwise be missed.
    done.wait(lock, [&] { return finished; });
    if (failure)
        std::rethrow_exception(failure);
    return trained;
}

// Compares the network's detections with the annotated boxes and prints the summary under the
// given heading.
void measure(const learning::ObjectDetector::Network& network, const learning::AnnotatedPictures& pictures,
             const char* what)
{
    const auto found = learning::engine::detectInPictures(
        network, pictures.pictures, learning::ObjectDetector::Thresholds{}.iou, 0.02, nullptr, {});
    // Truth is collected in the order of the pictures handed to the detector, so that both lists
    // correspond by index.
    std::vector<std::vector<learning::PixelBox>> truth;
    for (const auto& picture : pictures.pictures)
        truth.push_back(picture.boxes);
    std::printf("%s: %s\n", what, qPrintable(learning::measureDetections(truth, found).description()));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const auto arguments = parse(application.arguments());
    if (!arguments) {
        std::fprintf(stderr, "usage: pretrain_detector --backbone FILE --output FILE [--real DIR] "
                             "[--evaluate-on DIR] [--generated-per-day N] [--days N] [--iterations N] [--seed N]\n");
        return 2;
    }
    // Declared outside the try block, so the prepared datasets and the session folder last through
    // training and evaluation and are removed when main returns.
    QTemporaryDir work;
    QElapsedTimer clock;
    clock.start();
    try {
        learning::AnnotatedPictures training;
        if (arguments->generatedPerDay > 0)
            append(training, generatedPictures(*arguments, work.path()));
        // Counted before the real pictures are appended, because the summary and the weight file's
        // note give the two numbers separately.
        const auto generated = training.pictures.size();
        RealSplit real;
        if (!arguments->real.isEmpty()) {
            real = realPictures(arguments->real, work.filePath(QStringLiteral("r")));
            append(training, real.training);
        }
        // Prepared before the training, so an exception over this dataset ends the run before the
        // long part starts. Without --evaluate-on the split is empty and the measurement at the
        // end is skipped.
        const auto evaluated = arguments->evaluateOn.isEmpty()
                                   ? RealSplit{}
                                   : realPictures(arguments->evaluateOn, work.filePath(QStringLiteral("e")));
        std::printf("training on %zu generated and %zu real pictures (%lld boxes), %lld iterations, seed %llu, "
                    "%d threads on %s; data made in %.0f s\n",
                    generated, real.training.pictures.size(), static_cast<long long>(training.boxCount()),
                    static_cast<long long>(arguments->iterations), static_cast<unsigned long long>(arguments->seed),
                    learning::engine::availableCores(), qPrintable(QSysInfo::prettyProductName()),
                    clock.nsecsElapsed() / 1e9);
        std::fflush(stdout);
        // Restarted so that the training time printed below leaves out the making of the data.
        clock.restart();
        const auto trained = train(training, *arguments, work.path());
        for (const auto& note : trained->notes)
            std::printf("note: %s\n", qPrintable(note));
        std::printf("trained in %.0f s\n", clock.nsecsElapsed() / 1e9);
        // Written before the measurement, so an exception during the evaluation still leaves the
        // trained weights on disk. The note records the settings of the run.
        learning::engine::writeWeightFile(
            arguments->output, trained->storedWeights,
            QStringLiteral("hole detector pretrained by tools/pretrained/pretrain_detector: %1 generated pictures "
                           "(%2 days of %3 per target model), %4 real training pictures, %5 iterations, seed %6, "
                           "from EfficientNet-Lite0's ImageNet weights")
                .arg(generated)
                .arg(arguments->days)
                .arg(arguments->generatedPerDay)
                .arg(real.training.pictures.size())
                .arg(arguments->iterations)
                .arg(arguments->seed));
        std::printf("wrote %s\n", qPrintable(arguments->output));
        // The temporary string behind the heading lives until the end of the full expression,
        // which covers the whole call to measure.
        if (!evaluated.validation.pictures.empty())
            measure(trained->network, evaluated.validation,
                    qPrintable(QStringLiteral("on the validation day of %1").arg(arguments->evaluateOn)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pretrain_detector: %s\n", error.what());
        return 1;
    }
    return 0;
}
