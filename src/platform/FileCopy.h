#pragma once

#include <sys/types.h>

namespace scorvane {

// Whether a copy must be on the disk when copyToNewFile returns.
enum class CopySync {
    // The system writes the bytes when it likes: for working copies that a crash may lose.
    none,
    // The bytes are on the disk before it returns, so that a rename can give the copy a name that
    // is loaded and a power loss cannot leave that name pointing to missing data.
    file,
};

// Copies the regular file open at input, from its first byte whatever its position, to a new file
// at target (in the file-system encoding), which must not exist yet, with the given permission
// bits (less the umask), letting the kernel copy the bytes where it can. Returns 0, or the errno
// of the failure; a partly written target is removed. input stays open. Any thread.
[[nodiscard]] int copyToNewFile(int input, const char* target, mode_t permissions, CopySync sync);

} // namespace scorvane
