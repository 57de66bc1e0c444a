// Bundled JSON content from arbitrary bytes: a template (checked and built), the three data sets
// and the deployment settings. Every problem must come out as an AssetError or a logged
// fallback, never as a crash or an escaped exception.
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ads/AdConfig.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Services.h"
#include "game/progression/EnemyDataset.h"
#include "game/progression/EquiptmentDataset.h"

namespace {

namespace fs = std::filesystem;

const std::string& root() {
    static const std::string dir = [] {
        const fs::path d =
            fs::temp_directory_path() / ("ringside-fuzz-" + std::to_string(getpid()));
        fs::create_directories(d / "Dataset");
        fs::create_directories(d / "Prefab");
        fs::create_directories(d / "Config");
        eng::setLogSink([](eng::LogLevel, std::string_view) {});
        eng::services().paths.assetDir = d.string();
        return d.string();
    }();
    return dir;
}

void put(const std::string& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream(root() + "/" + file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& dir = root();
    for (const char* file :
         {"Prefab/Fuzz.json", "Dataset/Enemy Dataset.json", "Dataset/League Dataset.json",
          "Dataset/Equiptment Dataset.json", "Config/deployment.json"})
        put(file, data, size);
    eng::assets().setRoot(dir);  // also empties the template cache
    try {
        if (auto t = eng::assets().loadTemplate("Prefab/Fuzz")) eng::assets().build(*t);
    } catch (const eng::AssetError&) {
    }
    ringside::EnemyDataset::Load();
    ringside::LeagueDataset::Load();
    ringside::EquiptmentDataset::Load();
    eng::AdConfig::load(dir + "/Config/deployment.json");
    return 0;
}
