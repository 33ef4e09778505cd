#pragma once

#include "run/CreateMLRun.h"

namespace scorvane {

class RunReporter;

// The shot-confirmer run: builds the before/after pictures, trains the image classifier, writes
// "BulletHoleConfirmer.mlmodel" with its training-data metadata and installs it for the companion
// app under the detector's loaded name. Runs on the run's worker thread.
void runConfirmerTraining(RunReporter& reporter, const CreateMLRunInputs& inputs);

// The checkpoint interval of a shot-confirmer session: 10 below 50 iterations, else a fifth.
[[nodiscard]] qint64 confirmerCheckpointInterval(qint64 iterations);
// An accuracy (1 - classification error) as a percentage with the given decimals: "96.6%".
[[nodiscard]] QString accuracyText(double classificationError, int decimals);

} // namespace scorvane
