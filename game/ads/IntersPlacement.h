#pragma once
// An interstitial ad unit of the unit-based network and its interstitial once requested.
#include <memory>
#include <string>

#include "engine/ads/UnitInterstitial.h"

namespace ringside {

class IntersPlacement {
  public:
    std::shared_ptr<eng::UnitInterstitial> inters;  // none until requested
    std::string id;                                 // ad-unit identifier
};

}  // namespace ringside
