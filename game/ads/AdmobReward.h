#pragma once
// The rewarded-video adapter of the unit-based network; its shows report to the AdController.
#include <memory>
#include <vector>

#include "game/ads/RewardPlacement.h"

namespace ringside {

class AdmobReward {
  public:
    using PlacementPtr = std::shared_ptr<RewardPlacement>;
    static inline std::vector<PlacementPtr> placements;
    static inline PlacementPtr savedPlacement;

    AdmobReward() = delete;
    static PlacementPtr Init(const PlacementPtr& placement);
    // Takes the network's rewarded-video object into every listed placement and loads it.
    static void Request();
    // Not loaded: requests it again and opens the no-ad notice.
    static void Show(const PlacementPtr& placement);
    static PlacementPtr GetSavedPlacement();
    static bool IsLoaded(const PlacementPtr& placement);

  private:
    static void RequestFor(RewardPlacement& placement);
};

}  // namespace ringside
