/*
 * Builds a runnable game by resetting process-wide state first and adding systems to a new engine
 * second. The constructor points the global services at a fresh temporary folder and the bundled
 * assets before it recovers saves, reads the config or creates a system. Since services, assets
 * and input are global, a second instance takes over the paths and preferences of one still alive,
 * so keep one at a time.
 */
#include "RealGame.h"

#include <filesystem>
#include <random>

#include "engine/ads/AdSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Services.h"
#include "engine/platform/SqlitePreferences.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "game/core/GameConfig.h"
#include "game/storage/XmlPath.h"
#include "support/BuildPaths.h"

namespace fs = std::filesystem;

namespace bench {

RealGame::RealGame(std::unique_ptr<eng::Backend> window, std::unique_ptr<eng::System> bot) {
    eng::DrawList::recordSources = false;  // as the game runs: no node names on commands
    std::random_device rd;
    const fs::path dir =
        fs::temp_directory_path() / ("ringside-bench-game-" + std::to_string(rd()));
    fs::create_directories(dir);
    dataDir_ = dir.string();
    eng::Services& services = eng::services();
    // Joining an empty path adds a trailing separator: /tmp/x becomes /tmp/x/.
    services.paths.persistentDataDir = (dir / "").string();
    services.paths.installDataDir = testsupport::bundledAssets();
    services.paths.assetDir = testsupport::bundledAssets();
    services.prefs = eng::SqlitePreferences::openOrMemory((dir / "prefs.db").string());
    // A fixed seed starts this generator alike for each instance; only the folder name is random.
    services.random.seed(1);
    services.clock.setSource({});
    services.online = {};
    eng::assets().setRoot(testsupport::bundledAssets());
    if (!window) eng::screen() = eng::Screen{};
    eng::input() = eng::Input{};
    ringside::XmlPath::RecoverSaves();
    try {
        const eng::Json config = eng::assets().loadJson("Config/deployment");
        if (auto it = config.find("storeLink"); it != config.end() && it->is_string())
            ringside::GameConfig::storeLink = it->get<std::string>();
    } catch (const eng::AssetError&) {
    }
    // Taken before the move below, which leaves window null in both cases.
    const bool headless = !window;
    engine_ = std::make_unique<eng::Engine>(window ? std::move(window)
                                                   : std::make_unique<eng::HeadlessBackend>());
    engine_->addSystem(std::make_unique<eng::PhysicsWorld>());
    auto* drawing = engine_->addSystem(std::make_unique<eng::RenderSystem>());
    drawing->setListWanted(!headless);
    engine_->addSystem(
        std::make_unique<eng::AudioSystem>(headless ? nullptr : eng::makeSdlAudioDevice()));
    if (bot) engine_->addSystem(std::move(bot));
    engine_->addSystem(std::make_unique<eng::UiSystem>());
    engine_->addSystem(std::make_unique<eng::AdSystem>(eng::AdConfig::loadDeployment()));
}

RealGame::~RealGame() {
    // The engine goes first, so its systems are destroyed while the folder still exists.
    engine_.reset();
    std::error_code ec;
    // The error_code overload reports failure without throwing a filesystem error out of the
    // destructor.
    fs::remove_all(dataDir_, ec);
}

// The reference is into the RenderSystem, so it must not outlive this game.
const eng::DrawList& RealGame::drawList() const {
    return engine_->system<eng::RenderSystem>()->drawList();
}

std::unique_ptr<RealGame> FightScene() {
    auto game = std::make_unique<RealGame>();
    game->load("fight");
    game->frames(3);
    return game;
}

}  // namespace bench
