#pragma once

#include "dataset/DatasetPreparationOptions.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace scorvane {

class CreateMLJobHandle;
class RunReporter;

// What a Create ML run captures on the main thread when it starts.
struct CreateMLRunInputs {
    DatasetPreparationOptions options;
    QString selectedTarget;
    QString allTargetsLabel;
    qint64 iterations = 0; // already clamped to the pipeline's range
    std::shared_ptr<CreateMLJobHandle> handle;
    // Where a copy of the written model is saved; absent: no copy.
    std::optional<QString> modelCopyPath;
    // False: the model is only written (and copied), and nothing of the companion app is touched.
    bool installForCompanion = true;
};

// The body of a Create ML run, executed on the run's worker thread. It reports everything
// through the reporter and ends the run with exactly one of its three endings.
using CreateMLPipeline = std::function<void(RunReporter& reporter, const CreateMLRunInputs& inputs)>;

} // namespace scorvane
