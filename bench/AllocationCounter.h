#pragma once

#include <cstdint>

namespace junction::bench {

// Heap allocations made since the program started, by every thread: every
// call of a form of operator new and, with the GNU C library and no
// sanitizer, of malloc, calloc and realloc, whoever makes it. The program
// that links AllocationCounter.cpp replaces the global operator new and
// delete (and those functions) to count them.
std::uint64_t AllocationCount();

}  // namespace junction::bench
