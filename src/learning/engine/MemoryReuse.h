#pragma once

namespace scorvane::learning::engine {

// Makes the C allocator keep freed tensor buffers for reuse instead of returning them to the
// system after every step. Each training step frees and reallocates the same few dozen
// megabyte-sized activations; handing them back and faulting them in again cost a third of
// the step. Takes effect once per process; later calls do nothing.
void keepFreedMemoryForReuse();

} // namespace scorvane::learning::engine
