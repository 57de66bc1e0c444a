#pragma once
// The game put together as the ringside binary does it (app/main.cpp), for the benchmarks
// that measure what a player runs: a data folder of its own on disk, where the saves and the
// SQLite preferences are written as a player's are; the bundled content; the deployment's ad
// settings; the same systems in the same order, and the same wiring on the bus. Headless
// unless given a window's backend.
#include <memory>
#include <string>

#include "engine/core/Backend.h"
#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/Engine.h"
#include "game/screens/ScreenWiring.h"

namespace bench {

class RealGame {
  public:
    // window: an SDL backend (its sound on the SDL mixer too), or nullptr for the headless
    // one. bot: a system that plays, added where the game adds its bot (may be null).
    explicit RealGame(std::unique_ptr<eng::Backend> window = nullptr,
                      std::unique_ptr<eng::System> bot = nullptr);
    ~RealGame();
    RealGame(const RealGame&) = delete;
    RealGame& operator=(const RealGame&) = delete;

    eng::Engine& engine() { return *engine_; }
    // What the last frame drew (built only while something wants it: a window, or
    // setListWanted on the RenderSystem).
    const eng::DrawList& drawList() const;
    bool load(const std::string& scene) { return engine_->loadSceneNow(scene); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->runFrame();
    }
    const std::string& dataDir() const { return dataDir_; }

  private:
    std::string dataDir_;
    // What app/main.cpp wires before the first scene; declared before the engine, so it
    // outlives it.
    ringside::ScreenWiring wiring_;
    std::unique_ptr<eng::Engine> engine_;
};

// The fight scene (what `ringside --scene fight` opens), headless, three frames in.
std::unique_ptr<RealGame> FightScene();

}  // namespace bench
