// The allocation counter the frame tests and benchmarks rely on sees what the libraries
// allocate, on any thread, and nothing outside its life.
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace ringside::testing {
namespace {

// Kept out of the optimiser's sight, so that a malloc and free pair is not folded away.
void* volatile gSink = nullptr;

TEST(AllocationCounterTest, CountsTheMallocFamilyOnEveryThreadWhileAlive) {
    if (!AllocationCounter::seesMalloc())
        GTEST_SKIP() << "the sanitizers own malloc: only operator new is counted here";
    {
        AllocationCounter count;
        gSink = std::malloc(24);
        std::free(gSink);
        gSink = std::calloc(3, 8);
        gSink = std::realloc(gSink, 4096);
        std::free(gSink);
        gSink = std::aligned_alloc(64, 128);
        std::free(gSink);
        EXPECT_EQ(count.count(), 4);
    }
    {
        // A library's own allocations (SDL's strdup goes to the C library's malloc) on a
        // thread of its own.
        AllocationCounter count;
        std::thread other([] {
            gSink = SDL_strdup("a text SDL keeps");
            SDL_free(gSink);
            gSink = new std::string(64, 'x');
            delete static_cast<std::string*>(gSink);
        });
        other.join();
        // The string's block and its characters, and at least the thread's own start-up.
        EXPECT_GE(count.count(), 3);
    }
    gSink = std::malloc(16);
    AllocationCounter after;
    std::free(gSink);  // freeing is not an allocation
    EXPECT_EQ(after.count(), 0);
}

TEST(AllocationCounterTest, CountsOperatorNewOnceWhateverItGoesThrough) {
    AllocationCounter count;
    gSink = new int(7);
    delete static_cast<int*>(gSink);
    gSink = ::operator new[](32, std::align_val_t{64});
    ::operator delete[](gSink, std::align_val_t{64});
    EXPECT_EQ(count.count(), 2);
}

}  // namespace
}  // namespace ringside::testing
