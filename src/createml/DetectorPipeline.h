#pragma once

#include "run/CreateMLRun.h"

namespace scorvane {

class RunReporter;

// The Create ML hole detector run: prepares the detector dataset, trains the object detector,
// writes "BulletHoleDetector.mlmodel" with its training-data metadata and installs it for the
// companion app. Runs on the run's worker thread.
void runDetectorTraining(RunReporter& reporter, const CreateMLRunInputs& inputs);

// The checkpoint interval of a detector session: 50 below 500 iterations, else a tenth.
[[nodiscard]] qint64 detectorCheckpointInterval(qint64 iterations);

} // namespace scorvane
