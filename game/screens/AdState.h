#pragma once
// How an ad ended, as the ad adapters report it and the AdController publishes it on the bus
// (as an AdOutcomeEvent). Declared with the screens, which wait for it; the advertiser above
// them raises it.
#include <cstdint>

#include "game/core/Eventon.h"

namespace ringside {

enum class AdState : std::int32_t {
    none = 0,      // never reported
    showed = 1,    // an ad is about to show: re-arms the relay gate, never published
    finished = 2,  // a rewarded video was watched to its end: the reward is due
    skipped = 3,   // the ad was closed (after finished too, then the gate drops it)
    loaded = 4,    // never reported
    failed = 5,    // no ad could be shown or loaded
};

// An ad ended this way (published by the AdController a tenth of a second after the adapter's
// report, or failed when the no-ad notice closes). Screens waiting for a video listen once.
struct AdOutcomeEvent {
    AdState state = AdState::none;
};
template <>
inline constexpr EventCarried kEventCarried<AdOutcomeEvent> = EventCarried::byValue;

}  // namespace ringside
