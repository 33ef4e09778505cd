#include "learning/engine/MemoryReuse.h"

#include <c10/core/Allocator.h>
#include <c10/core/CPUAllocator.h>

#include <algorithm>
#include <atomic>
#include <new>
#include <unordered_map>

#include <sys/mman.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace scorvane::learning::engine {

namespace {

constexpr std::size_t alignment = 64;

std::size_t roundUp(std::size_t bytes, std::size_t unit)
{
    return (bytes + unit - 1) / unit * unit;
}

// A CPU allocator for libtorch that keeps large buffers by size once freed, up to a bound, and
// hands them out again for a request of the same size. Each buffer's size sits in the alignment
// unit before its data, so the deleter needs the data pointer alone, as libtorch's raw
// allocations demand.
class ReusingTensorAllocator final : public c10::Allocator {
public:
    // Smaller buffers go back to the C heap, which serves them well.
    static constexpr std::size_t smallestKept = std::size_t{4} << 20;
    static constexpr std::size_t mostKept = std::size_t{768} << 20;

    c10::DataPtr allocate(std::size_t bytes) const override
    {
        if (bytes == 0)
            return {nullptr, nullptr, &giveBack, c10::Device(c10::DeviceType::CPU)};
        const std::size_t size = roundUp(bytes, alignment) + alignment;
        auto* block = size >= smallestKept ? static_cast<std::byte*>(take(size)) : nullptr;
        if (!block) {
            block = static_cast<std::byte*>(::operator new (size, std::align_val_t{alignment}));
            *reinterpret_cast<std::size_t*>(block) = size;
        }
        void* data = block + alignment;
        return {data, data, &giveBack, c10::Device(c10::DeviceType::CPU)};
    }

    c10::DeleterFnPtr raw_deleter() const override { return &giveBack; }

    void release() const
    {
        std::unordered_multimap<std::size_t, void*> idle;
        {
            std::lock_guard lock(mutex_);
            idle.swap(idle_);
            idleBytes_ = 0;
        }
        for (const auto& [size, block] : idle)
            ::operator delete (block, std::align_val_t{alignment});
    }

    static void giveBack(void* data);

private:
    void* take(std::size_t size) const
    {
        std::lock_guard lock(mutex_);
        const auto found = idle_.find(size);
        if (found == idle_.end())
            return nullptr;
        void* block = found->second;
        idle_.erase(found);
        idleBytes_ -= size;
        return block;
    }

    bool keep(void* block, std::size_t size) const
    {
        std::lock_guard lock(mutex_);
        if (idleBytes_ + size > mostKept)
            return false;
        idle_.emplace(size, block);
        idleBytes_ += size;
        return true;
    }

    mutable std::mutex mutex_;
    mutable std::unordered_multimap<std::size_t, void*> idle_;
    mutable std::size_t idleBytes_ = 0;
};

std::atomic<ReusingTensorAllocator*> installedAllocator{nullptr};

void ReusingTensorAllocator::giveBack(void* data)
{
    if (!data)
        return;
    auto* block = static_cast<std::byte*>(data) - alignment;
    const std::size_t size = *reinterpret_cast<const std::size_t*>(block);
    if (size < smallestKept || !installedAllocator.load()->keep(block, size))
        ::operator delete (block, std::align_val_t{alignment});
}

} // namespace

void keepFreedMemoryForReuse()
{
    static std::once_flag once;
    std::call_once(once, [] {
#ifdef __GLIBC__
        // Blocks up to this size come from the heap, where a freed one is reused, rather than
        // from a fresh mapping each time.
        constexpr int mappingThreshold = 256 * 1024 * 1024;
        // Free memory at the top of the heap is kept up to this amount.
        constexpr int keptFreeMemory = 512 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, mappingThreshold);
        mallopt(M_TRIM_THRESHOLD, keptFreeMemory);
#endif
        // Never destroyed: a tensor held by a static object may be freed after every destructor
        // has run. The buffers it keeps stay reachable through it, so no leak checker counts them.
        auto* allocator = new ReusingTensorAllocator;
        c10::SetCPUAllocator(allocator, 1);
        installedAllocator.store(allocator);
    });
}

void returnFreedMemory()
{
    if (const auto* allocator = installedAllocator.load())
        allocator->release();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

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
