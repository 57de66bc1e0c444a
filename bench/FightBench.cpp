// The balance figures of 100 bot matches (the match frame against Box2D is in
// MatchFrameBench.cpp).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "RealGame.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/DrawList.h"
#include "game/bot/FightBot.h"
#include "game/bot/MatchReport.h"
#include "game/fight/FightStarter.h"

namespace {

using bench::FightScene;

void BM_HundredBotMatches(benchmark::State& state) {
    for (auto _ : state) {
        // Loading the scene happens inside the timed loop, so it counts towards the reported time;
        // all hundred matches then share this one engine.
        auto driver = FightScene();
        std::vector<ringside::MatchResult> results;
        for (int i = 0; i < 100; ++i)
            results.push_back(ringside::MatchReport::PlayOne(driver->engine()));
        std::printf("%s", ringside::MatchReport::Summary(results).c_str());
    }
}
// One iteration is fixed because each further one would load the scene again, play another hundred
// matches and print a second summary.
BENCHMARK(BM_HundredBotMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
