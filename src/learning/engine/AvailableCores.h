#pragma once

namespace scorvane::learning::engine {

// The number of cores this process may run on (its processor affinity, so taskset counts);
// the engine's thread count.
int availableCores();

} // namespace scorvane::learning::engine
