#pragma once
// Counts heap allocations made while a counter is alive, on every thread of the process (the
// audio callback's, SDL's and the window system's too): each call of the malloc family
// (malloc, calloc, realloc, aligned and page-aligned forms), which every operator new goes
// through, so a block counts once whoever asks for it. Works in any binary that links exactly
// one translation unit including "support/ReplaceGlobalNew.h".
//
// Under the sanitizers, which own malloc themselves, only operator new is counted.
#include <cstdint>

namespace ringside::testing {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations on any thread since this counter was made.
    std::int64_t count() const;
    // Whether plain malloc calls are seen, not only operator new (false under the sanitizers).
    static bool seesMalloc();

  private:
    std::int64_t start_;
};

}  // namespace ringside::testing
