#pragma once
// The game's side of the placement-based video service, through which every ad the game
// shows goes: the banner (shown when the scene begins, retried every second of game time
// until ready), interstitials and rewarded videos. It is also the service's listener: the
// reports are logged, and the outcome of a rewarded video is passed on to the AdController
// (showed when it starts, then finished, skipped or failed), since the revive offer waits
// for it on the bus.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/EventListener.h"
#include "game/fight/FightEvents.h"
#include "game/screens/ScreenEvents.h"

namespace eng {
enum class VideoFinish;
}

namespace ringside {

class Admanager : public eng::Behaviour {
  public:
    static constexpr const char* kBanner = "Banner_Android";
    static constexpr const char* kInterstitial = "Interstitial_Android";
    static constexpr const char* kRewarded = "Rewarded_Android";
    static constexpr float kBannerRetry = 1.0f;  // game seconds

    std::string gameId;  // empty: the deployment setting

    static void describe(eng::Fields<Admanager>& f);

    // The scene's ad manager once it has begun, else nullptr (requests are then dropped).
    static Admanager* instance() { return mInstance.get(); }

    void PlayAd();
    void PlayRewardedAd();
    void ShowBaner();

    // The service's reports.
    void OnReady(const std::string& placement);
    void OnError(const std::string& message);
    void OnVideoStart(const std::string& placement);
    void OnVideoFinish(const std::string& placement, eng::VideoFinish result);

  protected:
    void onStarted() override;
    void onDestroyed() override;

  private:
    eng::Routine RetryBanner();
    // The scene's manager plays what the match and the screens ask for: an interstitial after
    // every few finished matches, a rewarded video loaded when the result opens, and one
    // whenever a screen offers a reward for watching it (the revive offer, more spins of the
    // wheel).
    void OnInterstitialDue(InterstitialDueEvent);
    void OnResultShown(ResultShownEvent);
    void OnRewardedVideoWanted(RewardedVideoWantedEvent);

    EventListener<InterstitialDueEvent> interstitialDue_{this, &Admanager::OnInterstitialDue};
    EventListener<ResultShownEvent> resultShown_{this, &Admanager::OnResultShown};
    EventListener<RewardedVideoWantedEvent> rewardedVideoWanted_{this,
                                                                 &Admanager::OnRewardedVideoWanted};

    static inline eng::Ref<Admanager> mInstance;
};

}  // namespace ringside
