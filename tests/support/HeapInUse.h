#pragma once

#include <cstddef>

// JUNCTION_ASAN is defined in a build under AddressSanitizer, with GCC or Clang.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define JUNCTION_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) && !defined(JUNCTION_ASAN)
#define JUNCTION_ASAN 1
#endif

#if defined(JUNCTION_ASAN)
#include <sanitizer/allocator_interface.h>
#else
#include <malloc.h>
#endif
#if defined(_WIN32)
#include "HeapInUseWindows.h"
#endif

namespace junction {

// Bytes of the heap handed out and not yet freed. Without the sanitizer
// glibc counts its main arena only, so a test that measures other threads
// keeps them in that arena.
inline std::size_t HeapInUse()
{
#if defined(JUNCTION_ASAN)
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    return HeapInUseWindows();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace junction
