#pragma once

#include "learning/ImageClassifier.h"
#include "learning/ObjectDetector.h"
#include "results/ValidationResults.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

namespace scorvane::results {

// A trained model and where its validation pictures are: the prepared validation folder
// ("annotations.json" with the pictures for a detector, one folder per class for the shot
// confirmer) and the run's working folder, which receives the results files.
struct TrainedModel {
    std::shared_ptr<const learning::ObjectDetector> detector;
    std::shared_ptr<const learning::ImageClassifier> classifier;
    QString validationFolder;
    QString workingFolder;
};

// Runs the model over every validation picture, one picture in memory at a time. Returns nothing
// when cancelled; throws TrainingError (or TrainerError) when the pictures cannot be read.
using EvaluationProgress = std::function<void(std::int64_t done, std::int64_t total)>;
[[nodiscard]] std::shared_ptr<const ValidationResults> evaluateTrainedModel(const TrainedModel& model,
                                                                            TrainingCurves curves,
                                                                            const std::atomic<bool>& cancelled,
                                                                            const EvaluationProgress& progress);

// One evaluation on its own thread, followed by writing the results files. The handlers run on
// that thread, and finished always comes last; destroying the object cancels the work and waits
// for the thread.
class ValidationEvaluation {
public:
    // Results (null after an error or a cancel) and the error text, or the text of a file that
    // could not be written beside good results.
    using Finished = std::function<void(std::shared_ptr<const ValidationResults> results, QString error)>;

    ValidationEvaluation(TrainedModel model, TrainingCurves curves, EvaluationProgress progress, Finished finished);
    ~ValidationEvaluation();
    // Asks the work to stop after the picture at hand; finished follows with no results.
    void cancel() { cancelled_ = true; }
    ValidationEvaluation(const ValidationEvaluation&) = delete;
    ValidationEvaluation& operator=(const ValidationEvaluation&) = delete;

private:
    std::atomic<bool> cancelled_{false};
    std::thread thread_;
};

} // namespace scorvane::results
