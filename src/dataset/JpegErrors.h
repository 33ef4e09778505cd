#pragma once

// libjpeg's error handling for readers that use the library directly: a fatal error jumps back
// to the setjmp of the reading function (error_exit must not return), and warnings and messages
// are dropped, as the image readers drop them. The reading function must hold no object with a
// destructor, since the jump would skip it. Any thread; one manager per decompression.

#include <csetjmp>
#include <cstdio>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace scorvane::jpegerrors {

struct Manager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] inline void exitByJump(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<Manager*>(info->err)->jump, 1);
}

inline void dropMessage(j_common_ptr) {}

// Sets the manager up and attaches it to the decompression; then call setjmp(manager.jump).
inline void attach(jpeg_decompress_struct& info, Manager& manager)
{
    info.err = jpeg_std_error(&manager.base);
    manager.base.error_exit = exitByJump;
    manager.base.output_message = dropMessage;
}

} // namespace scorvane::jpegerrors
