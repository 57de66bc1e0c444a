/*
 * Keeps a shared list of banner placements and drives the view each one holds. Init lists a
 * placement, Request gives the listed ones a new hidden view, and Show and Hide then only toggle
 * that view, so they do nothing for a placement that no Request has filled yet.
 */
#include "game/ads/AdmobBanner.h"

#include <algorithm>

#include "engine/ads/AdSystem.h"

namespace ringside {

// Callers must go on with the answered pointer: when the identifier is already listed, the
// placement passed in is not added and Request will not fill it.
AdmobBanner::PlacementPtr AdmobBanner::Init(const PlacementPtr& placement) {
    if (!placement) return nullptr;
    for (const PlacementPtr& p : placements)
        if (p == placement || p->id == placement->id) return p;
    placements.push_back(placement);
    return placement;
}

void AdmobBanner::Request() {
    eng::AdSystem* ads = eng::AdSystem::current();
    if (!ads) return;
    for (const PlacementPtr& p : placements) {
        if (!p) continue;
        const eng::AdRequest request;
        // A repeated Request, as after an offline spell, finds the previous view here and destroys
        // it before the pointer is replaced.
        if (p->banner) p->banner->destroy();
        p->banner = ads->units().createBanner(p->id, p->size, p->position);
        p->banner->loadAd(request);
        p->banner->hide();  // kept loaded and out of sight
    }
}

void AdmobBanner::Show(const PlacementPtr& placement) {
    if (!placement || !placement->banner) return;
    savedPlacement = placement;
    placement->banner->show();
}

void AdmobBanner::Hide(const PlacementPtr& placement) {
    if (placement && placement->banner) placement->banner->hide();
}

void AdmobBanner::Destroy(const PlacementPtr& placement) {
    if (!placement || !placement->banner) return;
    std::erase(placements, placement);
    placement->banner->destroy();
}

}  // namespace ringside
