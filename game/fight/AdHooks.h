#pragma once
// The ad requests the match makes (an interstitial after every third finished match, a
// rewarded video when the result screen opens), as plain function pointers so the match
// code includes nothing of the ad services. The ad manager installs them when it begins;
// while they are empty the requests are dropped.
namespace ringside {

struct AdHooks {
    static inline void (*playInterstitial)() = nullptr;
    static inline void (*requestRewarded)() = nullptr;
};

}  // namespace ringside
