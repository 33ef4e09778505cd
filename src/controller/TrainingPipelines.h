#pragma once

#include "run/CreateMLRun.h"

namespace scorvane {

// The run bodies the controller starts; the composition root supplies them, tests supply doubles.
struct TrainingPipelines {
    CreateMLPipeline detector;
    CreateMLPipeline confirmer;
};

} // namespace scorvane
