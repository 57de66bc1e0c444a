#pragma once
// Counts heap allocations made on this thread while a counter is alive. Works in any binary
// that links exactly one translation unit including "support/ReplaceGlobalNew.h".
#include <cstdint>

namespace ringside::testing {

class AllocationCounter {
  public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    // Allocations (operator new of any form) on this thread since this counter was made.
    std::int64_t count() const;

  private:
    std::int64_t start_;
};

}  // namespace ringside::testing
