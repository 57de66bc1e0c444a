/*
 * Routes the replaced operator new forms through two helpers that count and allocate, and the
 * operator delete forms to free. A live AllocationCounter raises a per-thread depth, which turns
 * counting on, and reads its result as the difference from the running total at its start.
 */
#pragma once
// Replacement global operator new/delete that count allocations for AllocationCounter. Include
// this in exactly one translation unit of a binary. Memory comes from malloc and goes back to
// free, so the sanitizers still see every block; counting only happens on a thread with a live
// AllocationCounter, so the rest of the binary is unaffected.
#include <cstdlib>
#include <new>

#include "support/AllocationCounter.h"

namespace ringside::testing {
namespace {

// The number of live counters on this thread, so nested counters work. Constant initialisation
// matters because operator new can run before dynamic initialisation has.
constinit thread_local int tDepth = 0;
// A running total that is never reset. Each counter remembers where it started, so an inner one
// does not disturb an outer one.
constinit thread_local std::int64_t tCount = 0;

void* Allocate(std::size_t size) {
    if (tDepth > 0) ++tCount;
    // malloc may return null for size 0, which would look like a failure here, so at least one
    // byte is requested.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    if (tDepth > 0) ++tCount;
    const auto alignment = static_cast<std::size_t>(align);
    // Rounds up to a multiple of the alignment for aligned_alloc: 20 bytes at alignment 16 become
    // 35 / 16 * 16 = 32. Size 0 stays 0 and is replaced by one full alignment unit below.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    void* p = std::aligned_alloc(alignment, rounded == 0 ? alignment : rounded);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

}  // namespace

AllocationCounter::AllocationCounter() : start_(tCount) {
    ++tDepth;
}
// The depth is per thread, so a counter has to be destroyed on the thread that made it.
AllocationCounter::~AllocationCounter() {
    --tDepth;
}
std::int64_t AllocationCounter::count() const {
    return tCount - start_;
}

}  // namespace ringside::testing

void* operator new(std::size_t size) {
    return ringside::testing::Allocate(size);
}
void* operator new[](std::size_t size) {
    return ringside::testing::Allocate(size);
}
// The helper reports failure by throwing, which must not leave a noexcept function, so it is
// turned into null here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ringside::testing::Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
// Forwards to the single-object form, which does the counting, so the allocation is counted once.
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

// Blocks from malloc and aligned_alloc both go back through free, so the size and alignment
// arguments of the forms below are not needed. Releases do not change the count.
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
