#pragma once
// The game's fixed balancing constants, plus the one deployment setting the rating panel needs.
#include <cstdint>
#include <string>

namespace ringside {

class GameConfig {
  public:
    GameConfig() = delete;

    // Address of the game's store listing, opened by the rating panel. A deployment setting:
    // whoever loads the deployment config at start-up (before the first screen opens) assigns
    // it; it is not written afterwards. The built-in value keeps the rating panel working when
    // no config sets one.
    static inline std::string storeLink =
        "https://play.google.com/store/apps/details?id=studio.ringside.game";

    static constexpr float revivalTime = 10.0f;        // seconds of the revive offer's countdown
    static constexpr float originTime = 1.0f;          // the normal time scale
    static constexpr float maxValue = 100.0f;          // cap of summed equipment hp and power
    static constexpr float startRange = 15.5f;         // units from the controller to each spawn
    static constexpr float playerPower = 35.0f;        // player body speed, units per second
    static constexpr float enemyPower = 350.0f;        // enemy lunge speed, units per second
    static constexpr float collisionPower = 25.0f;     // knock-back direction -> velocity factor
    static constexpr float collisionDuration = 0.25f;  // seconds a knocked body ignores steering
    static constexpr float matchDuration = 60.0f;      // match clock, seconds

    static constexpr std::int32_t upgradePercent = 1;   // rate points per gym upgrade
    static constexpr std::int32_t minStoreRate = 5;     // stars from which the store page opens
    static constexpr std::int32_t matchReward = 50;     // coins for a won match
    static constexpr std::int32_t leagueReward = 2000;  // coins for the league reward
    static constexpr std::int32_t matchPoint = 3;       // league points for a won match
    static constexpr std::int32_t matchShowAds = 3;     // finished matches per interstitial

    // A coin amount in the short number form shown by every screen (12345 -> "12.3K").
    static std::string GetCurrency(double num);
};

}  // namespace ringside
