// A full 60-second match played headless by the bot (3,600 frames), against Box2D stepping the
// same two ragdolls (and the ring's walls) alone; and the balance figures of 100 bot matches.
#include <benchmark/benchmark.h>
#include <box2d/b2_world.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "game/bot/FightBot.h"
#include "game/bot/MatchReport.h"
#include "game/fight/FightStarter.h"
#include "support/TestDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<eng::TestDriver> FightScene() {
    auto driver = eng::TestDriver::withPhysics();
    eng::DrawList::recordSources = false;  // as in the game: no node names on draw commands
    driver->engine().loadSceneNow("fight");
    driver->frames(3);
    return driver;
}

void BM_FullMatchVersusBox2D(benchmark::State& state) {
    double matchSeconds = 0, box2dSeconds = 0;
    for (auto _ : state) {
        auto driver = FightScene();
        ringside::FightBot bot;
        const auto t0 = Clock::now();
        for (int i = 0; i < 3600; ++i) {
            bot.Step();
            driver->frames(1);
        }
        matchSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        // The same two ragdolls and walls at the start of another match, stepped by Box2D alone
        // (after the first match the fighters are back in their pools, outside the world).
        auto bare = FightScene();
        bare->frames(120);
        b2World& world = eng::PhysicsWorld::current()->box2d();
        world.SetAllowSleeping(false);  // in a match the fighters never rest
        const auto t1 = Clock::now();
        for (int i = 0; i < 3600; ++i) world.Step(1.0f / 60.0f, 8, 3);
        box2dSeconds += std::chrono::duration<double>(Clock::now() - t1).count();
    }
    const double n = static_cast<double>(state.iterations()) * 3600;
    state.counters["frame_us"] = matchSeconds / n * 1e6;
    state.counters["box2d_step_us"] = box2dSeconds / n * 1e6;
    state.counters["ratio"] = box2dSeconds > 0 ? matchSeconds / box2dSeconds : 0;
}
BENCHMARK(BM_FullMatchVersusBox2D)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredBotMatches(benchmark::State& state) {
    for (auto _ : state) {
        auto driver = FightScene();
        std::vector<ringside::MatchResult> results;
        for (int i = 0; i < 100; ++i)
            results.push_back(ringside::MatchReport::PlayOne(driver->engine()));
        std::printf("%s", ringside::MatchReport::Summary(results).c_str());
    }
}
BENCHMARK(BM_HundredBotMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
