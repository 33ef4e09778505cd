#pragma once

#include "cli/CommandLine.h"

namespace scorvane::cli {

// The three commands. Each prints its result on standard output (text, or one JSON object with
// --json) and its progress and errors on standard error, and returns the exit status. A
// UsageError thrown for a folder, file or target model the command line names is left to the
// caller.
ExitStatus runScan(const CommandLineRequest& request);
ExitStatus runTrain(const CommandLineRequest& request);
ExitStatus runEvaluate(const CommandLineRequest& request);

} // namespace scorvane::cli
