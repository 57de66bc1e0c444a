#pragma once
// The fight scene loaded as the game loads it, with physics, for the match benchmarks.
#include <memory>

#include "engine/render/DrawList.h"
#include "support/TestDriver.h"

namespace bench {

inline std::unique_ptr<eng::TestDriver> FightScene() {
    auto driver = eng::TestDriver::withPhysics();
    eng::DrawList::recordSources = false;  // as in the game: no node names on draw commands
    driver->engine().loadSceneNow("fight");
    driver->frames(3);
    return driver;
}

}  // namespace bench
