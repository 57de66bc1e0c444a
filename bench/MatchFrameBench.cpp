// Allocations per frame over a whole bot-played match, headless.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "engine/render/DrawList.h"
#include "engine/testing/TestDriver.h"
#include "game/bot/FightBot.h"
#include "tests/support/AllocationCounter.h"

namespace {

void BM_MatchFrameAllocations(benchmark::State& state) {
    double total = 0;
    std::int64_t worst = 0;
    int steadyFrames = 0, allocatingFrames = 0;
    for (auto _ : state) {
        auto driver = eng::TestDriver::withPhysics();
        eng::DrawList::recordSources = false;
        driver->engine().loadSceneNow("fight");
        driver->frames(3);
        ringside::FightBot bot;
        for (int i = 0; i < 3600; ++i) {
            bot.Step();
            ringside::testing::AllocationCounter count;
            driver->frames(1);
            total += static_cast<double>(count.count());
            if (i >= 60) {
                ++steadyFrames;
                worst = std::max(worst, count.count());
                if (count.count() > 0) ++allocatingFrames;
            }
        }
    }
    state.counters["allocs_per_frame"] = total / (static_cast<double>(state.iterations()) * 3600);
    state.counters["worst_steady"] = static_cast<double>(worst);
    state.counters["allocating_frames"] = allocatingFrames;
}
BENCHMARK(BM_MatchFrameAllocations)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
