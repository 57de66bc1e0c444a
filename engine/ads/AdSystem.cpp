/*
 * Looks up the ad system through the running engine and hands one reading of the frame time to
 * both services.
 */
#include "engine/ads/AdSystem.h"

#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

namespace eng {

AdSystem* AdSystem::current() {
    Engine* engine = Engine::current();
    return engine ? engine->system<AdSystem>() : nullptr;
}

void AdSystem::frameBegin(Engine&) {
    const float dt = time().realDeltaTime;
    video_.step(dt);
    units_.step(dt);
}

}  // namespace eng
