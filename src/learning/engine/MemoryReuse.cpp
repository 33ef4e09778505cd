#include "learning/engine/MemoryReuse.h"

#include <mutex>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace scorvane::learning::engine {

void keepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    static std::once_flag once;
    std::call_once(once, [] {
        // Blocks up to this size come from the heap, where a freed one is reused, rather than
        // from a fresh mapping each time.
        constexpr int mappingThreshold = 256 * 1024 * 1024;
        // Free memory at the top of the heap is kept up to this amount.
        constexpr int keptFreeMemory = 512 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, mappingThreshold);
        mallopt(M_TRIM_THRESHOLD, keptFreeMemory);
    });
#endif
}

} // namespace scorvane::learning::engine
