// Trains a tiny object detector on generated pictures and writes it, with known metadata,
// as <folder>/model.mlmodel for the check against the official Core ML schema.
#include "SyntheticHoles.h"

#include "learning/ObjectDetector.h"

#include <QCoreApplication>
#include <QDir>

#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace scorvane;

// Puts everything under the one folder given: the pictures, the session and the model. Returns 2
// for wrong usage, 1 when a step fails and 0 once the model is written.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    // The || stops at the first failure, so no validation pictures are written when the training
    // pictures could not be.
    if (!bench::writeSyntheticHoleDataset(folder.filePath(QStringLiteral("train")), 3, {256, 256}, {256, 256}, 2, 3,
                                          1) ||
        !bench::writeSyntheticHoleDataset(folder.filePath(QStringLiteral("validation")), 2, {256, 256}, {256, 256}, 2,
                                          3, 2)) {
        std::fprintf(stderr, "could not write the pictures\n");
        return 1;
    }
    using learning::ObjectDetector;
    ObjectDetector::ModelParameters parameters;
    parameters.validation =
        ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(folder.filePath(QStringLiteral("validation")));
    parameters.maxIterations = 5;
    parameters.batchSize = 4;
    parameters.readingScale = 2; // the grid of a detector for small holes
    auto job = ObjectDetector::train(
        ObjectDetector::DataSource::directoryWithImagesAndJsonAnnotation(folder.filePath(QStringLiteral("train"))), {},
        parameters, {folder.filePath(QStringLiteral("session")), 5, 5, 5});
    // The callbacks below hold references to these locals. They are declared before the
    // subscription so that it is destroyed first.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::shared_ptr<const ObjectDetector> model;
    std::exception_ptr error;
    // The model is stored without the lock. That relies on the value arriving before the
    // completion callback, whose locked write to finished hands the model over to main.
    auto subscription = job->subscribe([&](std::shared_ptr<const ObjectDetector> value) { model = std::move(value); },
                                       [&](std::exception_ptr failure) {
                                           std::lock_guard lock(mutex);
                                           error = failure;
                                           finished = true;
                                           // Notifying while the lock is held keeps main from
                                           // leaving the wait, and so from destroying the
                                           // condition variable, before this call is done.
                                           done.notify_all();
                                       });
    {
        std::unique_lock lock(mutex);
        // No event loop runs here, so completion has to come from another thread or from within
        // subscribe. The predicate covers both a completion that came before the wait and a
        // spurious wake-up.
        done.wait(lock, [&] { return finished; });
    }
    if (!model) {
        try {
            // The completion callback also runs with a null pointer on success, and rethrowing a
            // null exception_ptr is undefined, hence the check.
            if (error)
                std::rethrow_exception(error);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "training failed: %s\n", failure.what());
        }
        return 1;
    }
    learning::ModelMetadata metadata;
    metadata.author = QStringLiteral("Scorvane test author");
    metadata.shortDescription = QStringLiteral("Hole detector written by the schema test.");
    metadata.license = QStringLiteral("No licence: test model");
    metadata.version = QStringLiteral("1.0");
    metadata.additional = {{QStringLiteral("scorvane.training.images"), QStringLiteral("5")},
                           {QStringLiteral("scorvane.training.targets"), QStringLiteral("Pistol/25m: 3 ✓")}};
    try {
        model->write(folder.filePath(QStringLiteral("model.mlmodel")), metadata);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
    return 0;
}
