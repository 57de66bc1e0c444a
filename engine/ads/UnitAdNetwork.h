#pragma once
// Stand-in for a unit-based ad network: started with an application identifier, it makes
// banner views and interstitials for unit identifiers and owns the one rewarded-video
// object. Callers keep the objects they made (shared); the network steps every one still
// alive once per frame.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdConfig.h"
#include "engine/ads/UnitBanner.h"
#include "engine/ads/UnitInterstitial.h"
#include "engine/ads/UnitRewardedVideo.h"

namespace eng {

class UnitAdNetwork {
  public:
    explicit UnitAdNetwork(AdConfig config);
    UnitAdNetwork(const UnitAdNetwork&) = delete;
    UnitAdNetwork& operator=(const UnitAdNetwork&) = delete;

    void start(const std::string& appId);
    bool started() const { return started_; }
    int startCount() const { return startCount_; }
    const std::string& appId() const { return appId_; }

    std::shared_ptr<UnitBanner> createBanner(const std::string& unitId, AdSize size,
                                             AdPosition position);
    std::shared_ptr<UnitInterstitial> createInterstitial(const std::string& unitId);
    const std::shared_ptr<UnitRewardedVideo>& rewardedVideo() const { return rewarded_; }

    // Real seconds of this frame.
    void step(float dt);

    AdConfig& config() { return config_; }
    std::optional<bool> forcedFill() const { return forcedFill_; }
    void forceFill(std::optional<bool> fill) { forcedFill_ = fill; }

  private:
    AdConfig config_;
    bool started_ = false;
    int startCount_ = 0;
    std::string appId_;
    std::optional<bool> forcedFill_;
    std::shared_ptr<UnitRewardedVideo> rewarded_;
    std::vector<std::weak_ptr<UnitAd>> made_;
};

}  // namespace eng
