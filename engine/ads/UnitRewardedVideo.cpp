/*
 * Takes the video's length from the network's settings and passes a default AdReward to the reward
 * handlers.
 */
#include "engine/ads/UnitRewardedVideo.h"

#include "engine/ads/UnitAdNetwork.h"

namespace eng {

float UnitRewardedVideo::seconds() const {
    return network().config().videoSeconds;
}

void UnitRewardedVideo::watched() {
    const AdReward reward;
    const auto handlers = onRewarded_;
    for (const auto& h : handlers) h(reward);
}

}  // namespace eng
