#pragma once
// A banner ad unit of the unit-based network and its view once requested.
#include <memory>
#include <string>

#include "engine/ads/UnitBanner.h"

namespace ringside {

class BannerPlacement {
  public:
    std::shared_ptr<eng::UnitBanner> banner;  // none until requested
    std::string id;                           // ad-unit identifier
    eng::AdSize size = eng::AdSize::Banner;
    eng::AdPosition position = eng::AdPosition::Bottom;
};

}  // namespace ringside
