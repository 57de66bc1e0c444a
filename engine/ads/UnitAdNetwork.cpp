/*
 * Makes the unit ads and steps them. The network keeps only weak pointers in made_, so banners and
 * interstitials live as long as someone else holds them; the rewarded video is the exception, held
 * in rewarded_ and listed in made_ to be stepped like the rest.
 */
#include "engine/ads/UnitAdNetwork.h"

#include "engine/core/Scratch.h"

#include <algorithm>

namespace eng {

UnitAdNetwork::UnitAdNetwork(AdConfig config)
    : config_(std::move(config)), rewarded_(std::make_shared<UnitRewardedVideo>(*this)) {
    made_.push_back(rewarded_);
}

// A repeated call is not refused: it counts again and replaces the identifier.
void UnitAdNetwork::start(const std::string& appId) {
    started_ = true;
    ++startCount_;
    appId_ = appId;
}

std::shared_ptr<UnitBanner> UnitAdNetwork::createBanner(const std::string& unitId, AdSize size,
                                                        AdPosition position) {
    auto banner = std::make_shared<UnitBanner>(*this, unitId, size, position);
    made_.push_back(banner);
    return banner;
}

std::shared_ptr<UnitInterstitial> UnitAdNetwork::createInterstitial(const std::string& unitId) {
    auto inters = std::make_shared<UnitInterstitial>(*this, unitId);
    made_.push_back(inters);
    return inters;
}

void UnitAdNetwork::step(float dt) {
    std::erase_if(made_, [](const std::weak_ptr<UnitAd>& w) { return w.expired(); });
    // A handler may make new objects: step a snapshot.
    Scratch<std::shared_ptr<UnitAd>> alive;
    for (const auto& w : made_)
        if (auto a = w.lock()) alive->push_back(std::move(a));
    // The snapshot's shared pointers keep an ad alive even if a handler drops its last outside
    // reference.
    for (const auto& a : *alive) a->step(dt);
}

}  // namespace eng
