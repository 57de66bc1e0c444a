/*
 * Requests and shows rewarded videos and passes their results to the AdController as AdState
 * values. Show plays a loaded video and requests the next one when it is closed; with none loaded
 * it requests one and opens the no-ad notice, and closing that notice raises failed.
 */
#include "game/ads/AdmobReward.h"

#include "engine/ads/AdSystem.h"
#include "game/ads/AdController.h"
#include "game/ads/UINoAd.h"

namespace ringside {

AdmobReward::PlacementPtr AdmobReward::Init(const PlacementPtr& placement) {
    if (!placement) return nullptr;
    for (const PlacementPtr& p : placements)
        if (p == placement || p->id == placement->id) return p;
    placements.push_back(placement);
    return placement;
}

// Unlike the interstitial adapter, this creates nothing: each placement takes the network's one
// object, and the identifier only goes in with the load.
void AdmobReward::RequestFor(RewardPlacement& placement) {
    eng::AdSystem* ads = eng::AdSystem::current();
    if (!ads) return;
    const eng::AdRequest request;
    placement.reward = ads->units().rewardedVideo();
    placement.reward->loadAd(request, placement.id);
}

void AdmobReward::Request() {
    for (const PlacementPtr& p : placements)
        if (p) RequestFor(*p);
}

void AdmobReward::Show(const PlacementPtr& placement) {
    AdController::OnAdState(AdState::showed);
    if (!placement || !placement->reward) return;
    // The closed handler below captures nothing, so this is how it finds the placement to load
    // again.
    savedPlacement = placement;
    if (!placement->reward->isLoaded()) {
        RequestFor(*placement);
        UINoAd::Show();
        return;
    }
    placement->reward->show();
    // Added on every show, as the network keeps them: the relay gate passes the first only.
    placement->reward->addOnRewarded(
        [](const eng::AdReward&) { AdController::OnAdState(AdState::finished); });
    placement->reward->addOnClosed([] {
        // Reported on every close, rewarded or not; after a finished, the relay gate holds it
        // back.
        AdController::OnAdState(AdState::skipped);
        if (savedPlacement) RequestFor(*savedPlacement);
    });
}

AdmobReward::PlacementPtr AdmobReward::GetSavedPlacement() {
    return savedPlacement ? savedPlacement : std::make_shared<RewardPlacement>();
}

// Also false for a null placement and for one not requested yet.
bool AdmobReward::IsLoaded(const PlacementPtr& placement) {
    return placement && placement->reward && placement->reward->isLoaded();
}

}  // namespace ringside
