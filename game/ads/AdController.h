#pragma once
// The relay between the ad adapters and the screens: adapters report every outcome to
// OnAdState; a gate lets at most one outcome through per shown ad, and that one is raised
// as an AdState payload on the bus a tenth of a second of real time later (so it also
// arrives while the game is paused). Also the ad adapters' connectivity test (the screens that
// offer a video ask the platform the same way before they raise RewardedVideoWantedEvent).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/screens/AdState.h"

namespace ringside {

class AdController : public eng::Behaviour {
  public:
    static constexpr float kPublishDelay = 0.1f;  // real seconds

    static void describe(eng::Fields<AdController>&) {}

    // The one entry point of the adapters: showed re-opens the gate; any other state is
    // published if the gate is open (and closes it), else dropped.
    static void OnAdState(AdState state);
    // The platform's reachability right now (mobile data or local network); no probe sent.
    static bool IsConnecting();
    // The scene's controller, without searching.
    static AdController* Instance() { return mInstance.get(); }

    // The gate lives for the whole run; a fresh run (a test) starts it open again.
    static void ResetGate() { isEvent = false; }
    static bool GateClosed() { return isEvent; }

  protected:
    void onActivated() override;

  private:
    eng::Routine Publish(AdState state);

    static inline eng::Ref<AdController> mInstance;
    static inline bool isEvent = false;  // an outcome went through since the last showed
};

}  // namespace ringside
