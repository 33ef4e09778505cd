#pragma once

// How the engine's sources report a failure of libtorch itself. Included by those sources
// only, as it reads libtorch's headers.

#include "learning/TrainingError.h"

#include <torch/torch.h>

#include <string>

namespace scorvane::learning::engine {

[[noreturn]] inline void engineFailed(const c10::Error& error)
{
    throw TrainingError(TrainingError::Kind::internal,
                        std::string("The numeric engine failed: ") + error.what_without_backtrace());
}

} // namespace scorvane::learning::engine
