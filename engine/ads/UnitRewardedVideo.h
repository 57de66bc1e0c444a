#pragma once
// The unit-based network's single rewarded-video object: loaded for a unit identifier, it
// plays a video of videoSeconds; watched to its end the reward handlers run, then (as for an
// early close) the closed handlers.
#include <functional>
#include <string>
#include <vector>

#include "engine/ads/UnitFullScreenAd.h"

namespace eng {

struct AdReward {
    std::string type = "coins";
    double amount = 1;
};

class UnitRewardedVideo : public UnitFullScreenAd {
  public:
    explicit UnitRewardedVideo(UnitAdNetwork& network) : UnitFullScreenAd(network, "") {}

    void loadAd(const AdRequest& request, const std::string& unitId) {
        setUnitId(unitId);
        UnitAd::loadAd(request);
    }
    void addOnRewarded(std::function<void(const AdReward&)> handler) {
        onRewarded_.push_back(std::move(handler));
    }

  protected:
    float seconds() const override;
    const char* caption() const override { return "Rewarded video"; }
    void watched() override;

  private:
    std::vector<std::function<void(const AdReward&)>> onRewarded_;
};

}  // namespace eng
