#pragma once
// The start-up scene's behaviour: one second after the scene begins, the main scene replaces
// it. The main scene's name is a deployment setting ("mainScene" in Config/deployment), which
// the scene's own sceneName overrides when set.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ringside {

class UIStarting : public eng::Behaviour {
  public:
    static constexpr const char* kDeployment = "Config/deployment";
    static constexpr const char* kFallbackScene = "Main";
    static constexpr float kDelay = 1.0f;  // seconds, game time

    std::string sceneName;  // empty: the deployment's main scene

    static void describe(eng::Fields<UIStarting>& f);

    // The main scene named by the deployment settings, or "Main" without them.
    static std::string MainSceneName();

  protected:
    void onStarted() override;

  private:
    eng::Routine LoadLater();
};

}  // namespace ringside
