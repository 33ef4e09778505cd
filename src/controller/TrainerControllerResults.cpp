// The training curves and validation results of TrainerController: the curve points the runs
// report, and the background evaluation of a trained model on its validation pictures.
#include "controller/TrainerController.h"

#include "results/ValidationEvaluation.h"

namespace scorvane {

void TrainerController::addTrainingProgress(const std::vector<learning::TrainingProgressEntry>& entries)
{
    for (const auto& entry : entries)
        trainingCurves_.add(entry);
    notify();
}

void TrainerController::addValidationPass(qint64 pass, std::optional<double> recall,
                                          std::optional<double> falseAcceptRate)
{
    trainingCurves_.addPass(pass, recall, falseAcceptRate);
    notify();
}

void TrainerController::evaluateTrainedModel(const results::TrainedModel& model)
{
    evaluation_.reset();
    validationResults_.reset();
    validationResultsError_.clear();
    validationCheckProgress_ = {0, 0};
    const quint64 number = ++evaluationNumber_;
    // The reports come from the evaluation's thread; each is queued to this thread and dropped
    // when a newer evaluation has replaced this one.
    auto progress = [this, number](std::int64_t done, std::int64_t total) {
        QMetaObject::invokeMethod(
            this,
            [this, number, done, total] {
                if (number != evaluationNumber_ || !evaluation_)
                    return;
                validationCheckProgress_ = {done, total};
                notify();
            },
            Qt::QueuedConnection);
    };
    auto finished = [this, number](std::shared_ptr<const results::ValidationResults> made, QString error) {
        QMetaObject::invokeMethod(
            this,
            [this, number, made = std::move(made), error = std::move(error)] {
                if (number != evaluationNumber_)
                    return;
                evaluation_.reset();
                validationResults_ = made;
                validationResultsError_ = error;
                notify();
            },
            Qt::QueuedConnection);
    };
    evaluation_ = std::make_unique<results::ValidationEvaluation>(model, trainingCurves_, std::move(progress),
                                                                  std::move(finished));
    notify();
}

void TrainerController::resetTrainingResults()
{
    ++evaluationNumber_;
    evaluation_.reset();
    trainingCurves_ = {};
    validationResults_.reset();
    validationResultsError_.clear();
    validationCheckProgress_ = {0, 0};
}

} // namespace scorvane
