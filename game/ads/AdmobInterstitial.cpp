/*
 * Loads and shows interstitials for the listed placements and passes their reports to the
 * AdController as AdState values. Each placement holds one interstitial at a time; Show plays the
 * one held and requests its successor at once, so showing also refills the placement.
 */
#include "game/ads/AdmobInterstitial.h"

#include <algorithm>

#include "engine/ads/AdSystem.h"
#include "game/ads/AdController.h"

namespace ringside {

// Matches by pointer or by identifier, so two placements with the same identifier end up sharing
// the entry listed first.
AdmobInterstitial::PlacementPtr AdmobInterstitial::Init(const PlacementPtr& placement) {
    if (!placement) return nullptr;
    for (const PlacementPtr& p : placements)
        if (p == placement || p->id == placement->id) return p;
    placements.push_back(placement);
    return placement;
}

// Replaces the placement's interstitial with a new one; without an ad system the placement keeps
// what it had.
void AdmobInterstitial::RequestFor(IntersPlacement& placement) {
    eng::AdSystem* ads = eng::AdSystem::current();
    if (!ads) return;
    const eng::AdRequest request;
    placement.inters = ads->units().createInterstitial(placement.id);
    placement.inters->loadAd(request);
}

void AdmobInterstitial::Request() {
    for (const PlacementPtr& p : placements)
        if (p) RequestFor(*p);
}

void AdmobInterstitial::Show(const PlacementPtr& placement) {
    AdController::OnAdState(AdState::showed);
    if (!placement || !placement->inters) return;
    savedPlacement = placement;
    // Has to run before RequestFor, which overwrites inters: the other way round, the newly
    // requested ad would be shown instead of the one loaded earlier.
    placement->inters->show();
    // The next one loads while this one plays; its reports are the ones listened to.
    RequestFor(*placement);
    if (!placement->inters) return;
    placement->inters->addOnClosed([] { AdController::OnAdState(AdState::skipped); });
    placement->inters->addOnFailedToLoad(
        [](const std::string&) { AdController::OnAdState(AdState::failed); });
}

void AdmobInterstitial::Destroy(const PlacementPtr& placement) {
    if (!placement || !placement->inters) return;
    std::erase(placements, placement);
    placement->inters->destroy();
}

// The empty placement is not saved or listed, so two calls without a saved one answer different
// objects.
AdmobInterstitial::PlacementPtr AdmobInterstitial::GetSavedPlacement() {
    return savedPlacement ? savedPlacement : std::make_shared<IntersPlacement>();
}

}  // namespace ringside
