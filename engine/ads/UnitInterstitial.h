#pragma once
// An interstitial of the unit-based network: a full-screen ad of interstitialSeconds.
#include "engine/ads/UnitFullScreenAd.h"

namespace eng {

class UnitInterstitial : public UnitFullScreenAd {
  public:
    using UnitFullScreenAd::UnitFullScreenAd;

  protected:
    float seconds() const override;
    const char* caption() const override { return "Interstitial"; }
};

}  // namespace eng
