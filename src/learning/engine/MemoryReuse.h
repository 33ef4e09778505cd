#pragma once

#include <cstddef>
#include <memory>
#include <mutex>

namespace scorvane::learning::engine {

// Makes freed tensor buffers stay for reuse instead of going back to the system after every
// step. Each training step and each picture read frees and takes again the same few dozen
// megabyte-sized layer outputs; handing them back and faulting them in again cost a third of a
// training step and half of a picture's reading. The C allocator keeps what its heaps free, and
// libtorch's buffers of several megabytes are kept apart by size, since the heap of a thread
// other than the first hands every buffer above 64 MB straight back. Takes effect once per
// process; later calls do nothing.
void keepFreedMemoryForReuse();

// Hands the free memory of every heap of the C allocator, and the tensor buffers kept for
// reuse, back to the system: after many threads have decoded pictures and gone, or when a
// training or a reading is done.
void returnFreedMemory();

// Room for buffers that stay while many large short-lived ones come and go beside them (the
// training pictures kept while the rest of each decoded picture is dropped). Taken from the C
// heap, every kept buffer would sit among the freed picture buffers of its decoder's heap, which
// then can neither shrink nor fit the next picture there, so the process grew with the number
// of pictures decoded. Here buffers are cut from large blocks mapped apart from the heaps; a
// block goes back to the system when the last buffer cut from it is released. Safe to use from
// several threads; buffers outlive the store.
class LongLivedBuffers {
public:
    // Room for bytes, aligned to 64, valid while the returned pointer or a copy of it lives.
    std::shared_ptr<std::byte> allocate(std::size_t bytes);

    // Side of the blocks shared by small buffers; a buffer above a sixteenth of it gets a block
    // of its own, so at most that much of a block stays unused.
    static constexpr std::size_t blockBytes = std::size_t{64} << 20;

private:
    struct Block;
    std::mutex mutex_;
    std::shared_ptr<Block> current_;
    std::size_t used_ = 0; // bytes of current_ handed out
};

} // namespace scorvane::learning::engine
