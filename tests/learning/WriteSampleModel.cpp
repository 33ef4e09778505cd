// Trains a tiny classifier on generated pictures and writes it, with known metadata, as
// <folder>/model.mlmodel for the check against the official Core ML schema.
#include "SyntheticBeforeAfter.h"

#include "learning/ImageClassifier.h"

#include <QCoreApplication>
#include <QDir>

#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace scorvane;

// Training runs as a job that reports through callbacks, so main subscribes, sleeps until
// completion and only then writes the model. Exit codes are 2 for wrong usage, 1 for a failed step
// and 0 for success.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!bench::writeSyntheticDataset(folder.filePath(QStringLiteral("train")), 12, 3) ||
        !bench::writeSyntheticDataset(folder.filePath(QStringLiteral("validation")), 8, 4)) {
        std::fprintf(stderr, "could not write the pictures\n");
        return 1;
    }
    using learning::ImageClassifier;
    ImageClassifier::ModelParameters parameters;
    parameters.validation =
        ImageClassifier::DataSource::labeledDirectories(folder.filePath(QStringLiteral("validation")));
    parameters.maxIterations = 10;
    auto job = ImageClassifier::train(
        ImageClassifier::DataSource::labeledDirectories(folder.filePath(QStringLiteral("train"))), parameters,
        {folder.filePath(QStringLiteral("session")), 5, 5, 10});
    // Captured by reference in the callbacks, so these must outlive the subscription declared
    // after them.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const ImageClassifier> model;
    // Only the completion callback takes the mutex. Main looks at model after seeing finished
    // under that mutex, so the value has to be delivered first.
    auto subscription = job->subscribe([&](std::shared_ptr<const ImageClassifier> value) { model = std::move(value); },
                                       [&](std::exception_ptr) {
                                           std::lock_guard lock(mutex);
                                           finished = true;
                                           done.notify_all();
                                       });
    {
        std::unique_lock lock(mutex);
        // Tests finished before sleeping, so a job that completed before this point does not leave
        // main waiting for a notification already sent.
        done.wait(lock, [&] { return finished; });
    }
    // The completion callback ignores its exception pointer, which leaves a null model as the one
    // sign of failure.
    if (!model) {
        std::fprintf(stderr, "training failed\n");
        return 1;
    }
    learning::ModelMetadata metadata;
    metadata.author = QStringLiteral("Scorvane test author");
    metadata.shortDescription = QStringLiteral("Shot confirmer written by the schema test.");
    metadata.license = QStringLiteral("No licence: test model");
    metadata.version = QStringLiteral("1.0");
    // Fixed text, not taken from the run. The tick in the next entry is outside ASCII, so the
    // model file has to carry Unicode metadata.
    metadata.additional = {{QStringLiteral("scorvane.training.images"), QStringLiteral("20")},
                           {QStringLiteral("scorvane.training.targets"), QStringLiteral("Pistol/25m: 3 ✓")}};
    try {
        model->write(folder.filePath(QStringLiteral("model.mlmodel")), metadata);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
