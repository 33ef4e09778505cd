#include "learning/engine/MemoryReuse.h"

#include <algorithm>
#include <new>

#include <sys/mman.h>
#include <unistd.h>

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

void returnFreedMemory()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

namespace {

constexpr std::size_t alignment = 64;

std::size_t roundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

} // namespace

// One anonymous mapping, or heap memory where the system refuses a mapping.
struct LongLivedBuffers::Block {
    std::byte* address = nullptr;
    std::size_t size = 0;
    bool mapped = false;

    explicit Block(std::size_t bytes)
        : size(roundUp(bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE))))
    {
        void* mapping = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        mapped = mapping != MAP_FAILED;
        address = static_cast<std::byte*>(mapped ? mapping : ::operator new (size, std::align_val_t{alignment}));
    }
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
    ~Block()
    {
        if (mapped)
            munmap(address, size);
        else
            ::operator delete (address, std::align_val_t{alignment});
    }
};

std::shared_ptr<std::byte> LongLivedBuffers::allocate(std::size_t bytes)
{
    const std::size_t needed = roundUp(std::max<std::size_t>(bytes, 1), alignment);
    if (needed > blockBytes / 16) {
        auto own = std::make_shared<Block>(needed);
        return {own, own->address};
    }
    std::lock_guard lock(mutex_);
    if (!current_ || used_ + needed > current_->size) {
        current_ = std::make_shared<Block>(blockBytes);
        used_ = 0;
    }
    std::shared_ptr<std::byte> buffer(current_, current_->address + used_);
    used_ += needed;
    return buffer;
}

} // namespace scorvane::learning::engine
