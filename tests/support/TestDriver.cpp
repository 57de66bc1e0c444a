/*
 * Builds a headless engine on freshly reset process-wide state: services, asset root, screen and
 * input are overwritten before the engine and its systems are made. The destructor deletes the
 * temporary folder but does not put those globals back, so a second driver made while one is alive
 * takes them over.
 */
#include "support/TestDriver.h"

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/ads/AdSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace eng {

TestDriver::TestDriver(std::string assetRoot, bool withPhysics) {
    DrawList::recordSources = true;  // tests look drawings up by the node that drew them
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path() /
                      ("ringside-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(base / "data");
    std::filesystem::create_directories(base / "install" / "Resources");
    dataDir_ = base.string();
    Services& s = services();
    s.paths.persistentDataDir = (base / "data").string();
    s.paths.installDataDir = (base / "install").string();
    s.paths.assetDir = assetRoot;
    s.prefs = std::make_unique<MemoryPreferences>();
    // A fixed seed gives each test the same random sequence.
    s.random.seed(12345);
    s.clock.setSource({});
    s.online = {};
    // Moves the string away, so the copy into assetDir above has to come first.
    assets().setRoot(std::move(assetRoot));
    screen() = Screen{};
    input() = Input{};  // no key or drag of an earlier test steers this one
    engine_ = std::make_unique<Engine>(std::make_unique<HeadlessBackend>());
    if (withPhysics) engine_->addSystem(std::make_unique<PhysicsWorld>());
    engine_->addSystem(std::make_unique<RenderSystem>());
    engine_->addSystem(std::make_unique<AudioSystem>());
    engine_->addSystem(std::make_unique<UiSystem>());
    // Default settings, not the deployment file: tests set their own timings and fill.
    engine_->addSystem(std::make_unique<AdSystem>());
}

const std::vector<PlayedSound>& TestDriver::sounds() const {
    static const std::vector<PlayedSound> none;
    const AudioSystem* audio = engine_->system<AudioSystem>();
    return audio ? audio->played() : none;
}

TestDriver::~TestDriver() {
    // The engine goes before its folder, so its systems shut down while the data directory still
    // exists.
    engine_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
}

void TestDriver::frames(int n) {
    for (int i = 0; i < n; ++i) engine_->runFrame();
}

void TestDriver::seconds(float s) {
    // Rounds up to whole frames: 0.51 s is 30.6 frames, so 31 run. The 1e-3 absorbs float error
    // that could otherwise turn an exact 30 into 31.
    const int n = static_cast<int>(std::ceil(s * 60.0f - 1e-3f));
    frames(n);
}

}  // namespace eng
