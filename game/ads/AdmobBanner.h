#pragma once
// The banner adapter of the unit-based network. Its placements stay listed for the whole run.
#include <memory>
#include <vector>

#include "game/ads/BannerPlacement.h"

namespace ringside {

class AdmobBanner {
  public:
    using PlacementPtr = std::shared_ptr<BannerPlacement>;
    static inline std::vector<PlacementPtr> placements;
    static inline PlacementPtr savedPlacement;

    AdmobBanner() = delete;
    // Lists the placement unless it is absent or one with its unit identifier is listed.
    // Answers the listed one.
    static PlacementPtr Init(const PlacementPtr& placement);
    // Loads a fresh, hidden banner view into every listed placement.
    static void Request();
    static void Show(const PlacementPtr& placement);
    static void Hide(const PlacementPtr& placement);
    static void Destroy(const PlacementPtr& placement);
    static void ShowSavedPlacement() { Show(savedPlacement); }
    static void HideSavedPlacement() { Hide(savedPlacement); }
};

}  // namespace ringside
