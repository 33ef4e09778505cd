/*
 * Counts the cores in the process's affinity mask on Linux, and otherwise, or if that query fails,
 * the hardware's threads, returning at least 1.
 */
#include "learning/engine/AvailableCores.h"

#include <algorithm>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace scorvane::learning::engine {

int availableCores()
{
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(1, CPU_COUNT(&set));
#endif
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

} // namespace scorvane::learning::engine
