#pragma once
// Replacement allocation functions that count allocations for AllocationCounter. Include this
// in exactly one translation unit of a binary.
//
// The malloc family is replaced for the whole process (the C library lets a program do that:
// every library's calls then come here), each call handed to the C library's own allocator,
// so blocks from either side can be freed by the other. Global operator new and delete go
// through malloc and free. Counting only happens while a counter is alive, on any thread.
//
// The sanitizers replace malloc themselves; there only operator new is counted, and its
// memory comes from their malloc, so they still see every block.
#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include "support/AllocationCounter.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define RINGSIDE_COUNT_MALLOC 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define RINGSIDE_COUNT_MALLOC 0
#endif
#endif
#if !defined(RINGSIDE_COUNT_MALLOC) && defined(__GLIBC__)
#define RINGSIDE_COUNT_MALLOC 1
#endif
#if !defined(RINGSIDE_COUNT_MALLOC)
#define RINGSIDE_COUNT_MALLOC 0
#endif

namespace ringside::testing {
namespace {

constinit std::atomic<int> gCounters{0};
constinit std::atomic<std::int64_t> gCount{0};

inline void Seen() {
    if (gCounters.load(std::memory_order_relaxed) > 0)
        gCount.fetch_add(1, std::memory_order_relaxed);
}

void* Allocate(std::size_t size) {
#if !RINGSIDE_COUNT_MALLOC
    Seen();  // malloc below counts itself otherwise
#endif
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
#if !RINGSIDE_COUNT_MALLOC
    Seen();
#endif
    const auto alignment = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

AllocationCounter::AllocationCounter() : start_(gCount.load()) {
    gCounters.fetch_add(1);
}
AllocationCounter::~AllocationCounter() {
    gCounters.fetch_sub(1);
}
std::int64_t AllocationCounter::count() const {
    return gCount.load() - start_;
}
bool AllocationCounter::seesMalloc() {
    return RINGSIDE_COUNT_MALLOC != 0;
}

}  // namespace ringside::testing

#if RINGSIDE_COUNT_MALLOC
// The C library's own allocator, under the names it exports for programs that wrap it.
extern "C" {
void* __libc_malloc(std::size_t size) noexcept;
void* __libc_calloc(std::size_t count, std::size_t size) noexcept;
void* __libc_realloc(void* p, std::size_t size) noexcept;
void* __libc_memalign(std::size_t alignment, std::size_t size) noexcept;
void* __libc_valloc(std::size_t size) noexcept;
void* __libc_pvalloc(std::size_t size) noexcept;
void __libc_free(void* p) noexcept;

void* malloc(std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
    // Growing or moving a block is an allocation; shrinking to nothing frees it.
    if (size > 0) ringside::testing::Seen();
    return __libc_realloc(p, size);
}
void* reallocarray(void* p, std::size_t count, std::size_t size) noexcept {
    std::size_t bytes = 0;
    if (__builtin_mul_overflow(count, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(p, bytes);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0) return EINVAL;
    ringside::testing::Seen();
    void* p = __libc_memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_valloc(size);
}
void* pvalloc(std::size_t size) noexcept {
    ringside::testing::Seen();
    return __libc_pvalloc(size);
}
void free(void* p) noexcept {
    __libc_free(p);
}
}
#endif

void* operator new(std::size_t size) {
    return ringside::testing::Allocate(size);
}
void* operator new[](std::size_t size) {
    return ringside::testing::Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ringside::testing::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return operator new(size, std::nothrow);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return ringside::testing::AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return ringside::testing::AllocateAligned(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    try {
        return ringside::testing::AllocateAligned(size, align);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return operator new(size, align, std::nothrow);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
