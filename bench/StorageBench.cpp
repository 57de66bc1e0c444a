// Cost of saving and loading the player record: XML text in memory, and whole files (which
// include the flush to disk that makes a save crash-safe). And the cost of a preference save on
// the frame's thread, in the file-backed store the game uses: the wheel's cool-down saves
// "fortune_data" once a second, so a save must stay far below a frame (goal: 50 us of the
// thread's CPU time and no allocation).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "game/progression/FortunesData.h"
#include "game/progression/PlayerData.h"
#include "game/storage/XmlPath.h"
#include "game/storage/XmlPrefs.h"
#include "game/storage/XmlReader.h"
#include "game/storage/XmlWriter.h"
#include "support/AllocationCounter.h"

namespace {

using ringside::PlayerData;

// A player well into a career: every slot with a dozen owned items.
PlayerData careerPlayer() {
    PlayerData p;
    p.name = "Player";
    p.sprNational = "flag_gb";
    p.critPrice = 1135;
    p.stunPrice = 757;
    p.critRate = 16;
    p.stunRate = 15;
    p.skin = 3;
    p.face = 7;
    for (auto slot : {&PlayerData::hair, &PlayerData::shirt, &PlayerData::glove, &PlayerData::pant,
                      &PlayerData::shoe}) {
        ringside::EquiptmentData e;
        for (int i = 0; i < 12; ++i) e.unlockeds.push_back(i * 2);
        e.equipted = 4;
        p.*slot = e;
    }
    return p;
}

// Saves go to a scratch folder for the whole run, removed at exit. The name lives in a plain
// array so that it outlives every static destructor.
char gScratch[4096];

void removeScratch() {
    std::error_code ec;
    std::filesystem::remove_all(gScratch, ec);
}

void useScratchFolder() {
    if (gScratch[0] != '\0') return;
    const std::string pattern =
        (std::filesystem::temp_directory_path() / "ringside-bench-XXXXXX").string();
    if (pattern.size() >= sizeof gScratch) std::abort();
    pattern.copy(gScratch, pattern.size());
    if (mkdtemp(gScratch) == nullptr) std::abort();
    std::atexit(removeScratch);
    eng::services().paths.persistentDataDir = std::string(gScratch) + "/";
}

void BM_PlayerWriteXml(benchmark::State& state) {
    const PlayerData p = careerPlayer();
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string xml = ringside::XmlWriter::Write(p, ringside::XmlEncoding::Utf8);
        bytes += xml.size();
        benchmark::DoNotOptimize(xml);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_PlayerWriteXml);

void BM_PlayerReadXml(benchmark::State& state) {
    const std::string xml = ringside::XmlWriter::Write(careerPlayer(), ringside::XmlEncoding::Utf8);
    for (auto _ : state) {
        PlayerData p = ringside::XmlReader::Read<PlayerData>(xml, "bench");
        benchmark::DoNotOptimize(p);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_PlayerReadXml);

void BM_PlayerSaveFile(benchmark::State& state) {
    useScratchFolder();
    const PlayerData p = careerPlayer();
    for (auto _ : state) ringside::XmlPath::SetByPlatform("player_data", p);
}
BENCHMARK(BM_PlayerSaveFile)->Unit(benchmark::kMicrosecond);

void BM_PlayerLoadFile(benchmark::State& state) {
    useScratchFolder();
    ringside::XmlPath::SetByPlatform("player_data", careerPlayer());
    for (auto _ : state) {
        PlayerData p;
        benchmark::DoNotOptimize(ringside::XmlPath::TryLoadByPlatform("player_data", p));
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(BM_PlayerLoadFile)->Unit(benchmark::kMicrosecond);

// One save of the wheel's cool-down into the store the game opens (prefs.db in the data folder),
// as the count-down makes it: the record changes, XmlPrefs writes it. "Time" is the wall time
// the frame waits, "CPU" the thread's own; allocs/save counts every call of the malloc family.
void BM_PreferenceSaveFile(benchmark::State& state) {
    useScratchFolder();
    auto& prefs = eng::services().prefs;
    auto saved = std::move(prefs);
    prefs = eng::SqlitePreferences::openOrMemory(std::string(gScratch) + "/prefs.db");
    ringside::FortunesData wheel{0, 300};
    ringside::XmlPrefs::TrySavePrefs("fortune_data", wheel);  // the store and buffer warm up
    std::int64_t allocations = 0;
    for (auto _ : state) {
        wheel.second = wheel.second > 1 ? wheel.second - 1 : 300;
        ringside::testing::AllocationCounter counter;
        benchmark::DoNotOptimize(ringside::XmlPrefs::TrySavePrefs("fortune_data", wheel));
        allocations += counter.count();
    }
    state.counters["allocs/save"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    prefs = std::move(saved);
}
BENCHMARK(BM_PreferenceSaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
