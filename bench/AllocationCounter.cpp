#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::uint64_t> Allocations{0};

void Count() { Allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace

// A sanitizer brings an allocator of its own, which must stay in charge of
// malloc: there only operator new is counted.
#if defined(__SANITIZE_ADDRESS__)
#define JUNCTION_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
#define JUNCTION_SANITIZED 1
#endif
#endif

#if defined(__GLIBC__) && !defined(JUNCTION_SANITIZED)
// Qt's strings, lists and images take their memory from malloc, not from
// operator new, so with the GNU C library every call of the malloc family
// is counted, operator new's own included. The library's allocator stays the
// one that serves them all, so any block may go to any of them.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);

void* malloc(std::size_t size)
{
    Count();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size)
{
    Count();
    return __libc_calloc(count, size);
}
void* realloc(void* block, std::size_t size)
{
    Count();
    return __libc_realloc(block, size);
}
void free(void* block) { __libc_free(block); }
}
#define JUNCTION_COUNT_IN_NEW()
#else
#define JUNCTION_COUNT_IN_NEW() Count()
#endif

namespace {

void* Allocate(std::size_t size)
{
    JUNCTION_COUNT_IN_NEW();
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
    Count();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    if (void* block = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return block;
    throw std::bad_alloc();
}

}  // namespace

namespace junction::bench {

std::uint64_t AllocationCount() { return Allocations.load(std::memory_order_relaxed); }

}  // namespace junction::bench

// Every block comes from malloc or aligned_alloc, so every form of delete
// hands it to free.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAligned(size, alignment); }

void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
