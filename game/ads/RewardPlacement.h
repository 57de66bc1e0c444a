#pragma once
// The rewarded-video ad unit of the unit-based network; `reward` is the network's single
// rewarded-video object once requested.
#include <memory>
#include <string>

#include "engine/ads/UnitRewardedVideo.h"

namespace ringside {

class RewardPlacement {
  public:
    std::shared_ptr<eng::UnitRewardedVideo> reward;  // none until requested
    std::string id;                                  // ad-unit identifier
};

}  // namespace ringside
