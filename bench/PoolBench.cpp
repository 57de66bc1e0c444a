// Cost of taking an instance from the pool when the registry holds 1,000 entries.
#include <benchmark/benchmark.h>

#include <string>

#include "game/core/ObjectManager.h"
#include "support/TestDriver.h"

namespace {

const std::string kFixtures = std::string(RINGSIDE_BENCH_SOURCE_DIR) + "/tests/fixtures/assets";

void BM_PoolCallOver1000Entries(benchmark::State& state) {
    eng::TestDriver driver(kFixtures);
    eng::Node* pool = driver.scene().createNode("pool");
    // 999 instances in use, one free: every Call walks the whole registry.
    for (int i = 0; i < 999; ++i) ringside::ObjectManager::Call(pool, {}, "Prefab/Test/plain");
    eng::Node* spare = ringside::ObjectManager::Call(pool, {}, "Prefab/Test/plain");
    spare->get<ringside::ObjectPooling>()->Return();
    for (auto _ : state) {
        eng::Node* n = ringside::ObjectManager::Call(pool, {1, 2, 0}, "Prefab/Test/plain");
        benchmark::DoNotOptimize(n);
        n->get<ringside::ObjectPooling>()->Return();
    }
    state.counters["registry"] = static_cast<double>(ringside::ObjectManager::objs().size());
}
BENCHMARK(BM_PoolCallOver1000Entries);

}  // namespace
