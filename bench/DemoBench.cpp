// The demo scene (floor, two jointed ragdolls, a screen with a button, a slider and a ring)
// run headless for a minute of frames (3600 at 60 Hz) through the whole frame loop — behaviours,
// physics, nodes following bodies, sprite and screen drawing — beside the same Box2D world
// stepped alone for the same number of steps. The ratio is what everything but Box2D costs.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "support/TestDriver.h"

namespace {

constexpr int kFrames = 3600;

struct DemoRun {
    eng::TestDriver driver;
    eng::PhysicsWorld* world = driver.engine().addSystem(std::make_unique<eng::PhysicsWorld>());
    DemoRun() {
        eng::DrawList::recordSources = false;  // as in the game: no node names on draw commands
        driver.engine().loadSceneNow("demo");
        driver.frames(1);  // bodies enter the world
    }
};

double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_DemoSceneOverBox2dAlone(benchmark::State& state) {
    double engineTime = 0, box2dTime = 0;
    int bodies = 0;
    for (auto _ : state) {
        // One engine at a time: the running engine is process-wide.
        state.PauseTiming();
        auto run = std::make_unique<DemoRun>();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        run->driver.frames(kFrames);
        engineTime += since(t0);
        state.PauseTiming();
        run.reset();
        run = std::make_unique<DemoRun>();
        b2World& raw = run->world->box2d();
        bodies = raw.GetBodyCount();
        state.ResumeTiming();
        t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) raw.Step(1.0f / 60.0f, 8, 3);
        box2dTime += since(t0);
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bodies"] = bodies;
    state.counters["frame_us"] = 1e6 * engineTime / n / kFrames;
    state.counters["box2d_step_us"] = 1e6 * box2dTime / n / kFrames;
    state.counters["ratio"] = box2dTime > 0 ? engineTime / box2dTime : 0;
}
BENCHMARK(BM_DemoSceneOverBox2dAlone)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
