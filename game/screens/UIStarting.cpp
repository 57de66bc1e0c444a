/*
 * Waits a moment after its scene starts, then picks a scene name, its own or the configured one,
 * and asks the engine to load it.
 */
#include "game/screens/UIStarting.h"

#include "engine/assets/AssetStore.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"

namespace ringside {

void UIStarting::describe(eng::Fields<UIStarting>& f) {
    f.add("sceneName", &UIStarting::sceneName);
}
ENG_REGISTER_COMPONENT(UIStarting);

// An AssetError, or a missing, non-string or empty entry, is logged as a warning and ends in
// kFallbackScene.
std::string UIStarting::MainSceneName() {
    try {
        const eng::Json config = eng::assets().loadJson(kDeployment);
        if (auto it = config.find("mainScene");
            it != config.end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
        eng::logWarning(std::string(kDeployment) + ": no \"mainScene\"; loading " + kFallbackScene);
    } catch (const eng::AssetError& e) {
        eng::logWarning(std::string(e.what()) + "; loading " + kFallbackScene);
    }
    return kFallbackScene;
}

void UIStarting::onStarted() {
    startRoutine(LoadLater());
}

eng::Routine UIStarting::LoadLater() {
    co_await eng::Wait{kDelay};
    // Resolved after the wait, and the settings are read only if sceneName is still empty by then.
    const std::string name = sceneName.empty() ? MainSceneName() : sceneName;
    if (eng::Engine* engine = eng::Engine::current()) engine->loadScene(name);
}

}  // namespace ringside
