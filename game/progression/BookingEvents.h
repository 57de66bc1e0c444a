#pragma once
// What the bookkeeper announces on the event bus once a booking is committed, for the screens
// that show it (coins flying to the wallet label, the result's bonus texts). Each is raised after
// its commit, with what was booked; a listener never books anything itself.
#include <cstdint>

#include "game/core/Eventon.h"
#include "game/core/QuestKind.h"

namespace ringside {

// A match result was booked: the coins and league points it paid (0 for a defeat) and the
// league rows of the matchday.
struct MatchBookedEvent {
    bool victory = false;
    std::int32_t coins = 0;   // paid into the wallet
    std::int32_t points = 0;  // added to the player's league row
};
template <>
inline constexpr EventCarried kEventCarried<MatchBookedEvent> = EventCarried::byValue;

// The season reward was paid and the new season drawn.
struct SeasonRewardBookedEvent {
    std::int32_t coins = 0;
};
template <>
inline constexpr EventCarried kEventCarried<SeasonRewardBookedEvent> = EventCarried::byValue;

// A daily reward was claimed and paid.
struct DailyRewardBookedEvent {
    int index = -1;  // the calendar entry claimed
    std::int32_t coins = 0;
};
template <>
inline constexpr EventCarried kEventCarried<DailyRewardBookedEvent> = EventCarried::byValue;

// A finished spin of the wheel used its turn and paid the slot it stopped on.
struct SpinBookedEvent {
    int slot = -1;
    std::int32_t coins = 0;
};
template <>
inline constexpr EventCarried kEventCarried<SpinBookedEvent> = EventCarried::byValue;

// Coins were spent in the gym or the shop, together with what they bought.
struct PurchaseBookedEvent {
    double price = 0;  // coins taken from the wallet
};
template <>
inline constexpr EventCarried kEventCarried<PurchaseBookedEvent> = EventCarried::byValue;

// Every reached quest of a kind was claimed and paid (coins: all of them together).
struct QuestRewardBookedEvent {
    QUEST_KIND kind = QUEST_KIND::NONE;
    std::int32_t coins = 0;
};
template <>
inline constexpr EventCarried kEventCarried<QuestRewardBookedEvent> = EventCarried::byValue;

}  // namespace ringside
