#pragma once
// The interstitial adapter of the unit-based network; its shows report to the AdController.
#include <memory>
#include <vector>

#include "game/ads/IntersPlacement.h"

namespace ringside {

class AdmobInterstitial {
  public:
    using PlacementPtr = std::shared_ptr<IntersPlacement>;
    static inline std::vector<PlacementPtr> placements;
    static inline PlacementPtr savedPlacement;

    AdmobInterstitial() = delete;
    static PlacementPtr Init(const PlacementPtr& placement);
    // Loads a fresh interstitial into every listed placement.
    static void Request();
    static void Show(const PlacementPtr& placement);
    static void Destroy(const PlacementPtr& placement);
    // The saved placement, or a new empty one.
    static PlacementPtr GetSavedPlacement();
    static void ShowSavedPlacement() { Show(savedPlacement); }
    static void DestroySavedPlacement() { Destroy(savedPlacement); }

  private:
    static void RequestFor(IntersPlacement& placement);
};

}  // namespace ringside
