#pragma once
// What the screens announce on the event bus for the layers above them (the advertising).
#include "game/core/Eventon.h"

namespace ringside {

// The result screen opened: a rewarded video is asked for, ready for the next revive offer.
struct ResultShownEvent {};
template <>
inline constexpr EventCarried kEventCarried<ResultShownEvent> = EventCarried::byValue;

// A screen offers a reward for a video (the revive offer, more spins of the wheel): the
// advertiser plays a rewarded video now. The outcome comes back as an AdOutcomeEvent
// (AdState.h), which the asking screen waits for once.
struct RewardedVideoWantedEvent {};
template <>
inline constexpr EventCarried kEventCarried<RewardedVideoWantedEvent> = EventCarried::byValue;

}  // namespace ringside
