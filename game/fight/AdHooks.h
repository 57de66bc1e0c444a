#pragma once
// The two advertisements the fight asks for. The ad code installs these when it is linked in;
// an empty hook is skipped, like any missing manager.
namespace ringside {

struct AdHooks {
    static inline void (*playInterstitial)() = nullptr;  // after every third finished match
    static inline void (*requestRewarded)() = nullptr;   // when the result screen opens
};

}  // namespace ringside
