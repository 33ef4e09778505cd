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
    resetTrainingValidation();
    const quint64 number = evaluationNumber_;
    // The reports come from the evaluation's thread; each is queued to this thread, and those of
    // an evaluation that was replaced change nothing.
    auto progress = [this, number](std::int64_t done, std::int64_t total) {
        QMetaObject::invokeMethod(
            this,
            [this, number, done, total] {
                if (number != evaluationNumber_)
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
                evaluations_.erase(number);
                if (number != evaluationNumber_)
                    return;
                validationResults_ = made;
                validationResultsError_ = error;
                notify();
            },
            Qt::QueuedConnection);
    };
    evaluations_.emplace(number, std::make_unique<results::ValidationEvaluation>(
                                     model, trainingCurves_, std::move(progress), std::move(finished)));
    notify();
}

void TrainerController::resetTrainingValidation()
{
    if (const auto current = evaluations_.find(evaluationNumber_); current != evaluations_.end())
        current->second->cancel();
    ++evaluationNumber_;
    validationResults_.reset();
    validationResultsError_.clear();
    validationCheckProgress_ = {0, 0};
}

void TrainerController::resetTrainingResults()
{
    resetTrainingValidation();
    trainingCurves_ = {};
}

} // namespace scorvane
