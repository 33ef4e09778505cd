#include "learning/engine/MemoryReuse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

using scorvane::learning::engine::LongLivedBuffers;

namespace {

struct Filled {
    std::shared_ptr<std::byte> buffer;
    std::size_t size = 0;
    unsigned char pattern = 0;
};

} // namespace

// Buffers taken at once from several threads, small ones sharing blocks and large ones with
// blocks of their own, each filled with its own pattern: after the store is gone every buffer
// still holds exactly what was written, so none overlaps another or is released early.
TEST(LongLivedBuffers, BuffersAreAlignedApartAndOutliveTheStore)
{
    constexpr int threads = 4;
    constexpr int perThread = 40;
    // Mostly training-region sized, a few at the edge of the shared blocks and a few above it;
    // together more than one shared block.
    auto sizeOf = [](int i) -> std::size_t {
        switch (i % 10) {
        case 0:
            return 1;
        case 1:
            return 63;
        case 7:
            return LongLivedBuffers::blockBytes / 16;
        case 8:
            return LongLivedBuffers::blockBytes / 16 + 1;
        case 9:
            return 5'000'000;
        default:
            return 602112;
        }
    };
    std::vector<std::vector<Filled>> filled(threads);
    {
        LongLivedBuffers store;
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&, t] {
                for (int i = 0; i < perThread; ++i) {
                    Filled f;
                    f.size = sizeOf(i);
                    f.pattern = static_cast<unsigned char>(t * perThread + i);
                    f.buffer = store.allocate(f.size);
                    std::memset(f.buffer.get(), f.pattern, f.size);
                    filled[static_cast<std::size_t>(t)].push_back(std::move(f));
                }
            });
        for (auto& worker : workers)
            worker.join();
    }
    for (const auto& perWorker : filled)
        for (const auto& f : perWorker) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(f.buffer.get()) % 64, 0u);
            std::vector<std::byte> expected(f.size, std::byte{f.pattern});
            ASSERT_EQ(std::memcmp(f.buffer.get(), expected.data(), f.size), 0) << f.size << " bytes";
        }
}
