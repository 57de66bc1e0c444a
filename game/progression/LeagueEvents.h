#pragma once
// What the league announces on the event bus for the screens above it.
#include "game/core/Eventon.h"

namespace ringside {

// The records are loaded: the league table opens.
struct LeagueLoadedEvent {};
template <>
inline constexpr EventCarried kEventCarried<LeagueLoadedEvent> = EventCarried::byValue;

// A new season's rows were drawn: an open league table redraws them.
struct LeagueRowsEvent {};
template <>
inline constexpr EventCarried kEventCarried<LeagueRowsEvent> = EventCarried::byValue;

// The season ended with the player first. A listener that opens the reward dialog sets
// `shown`; the dialog turns the season over when it closes. Nobody showing it means the
// league turns the season over at once.
struct SeasonRewardEvent {
    bool shown = false;
};
template <>
inline constexpr EventCarried kEventCarried<SeasonRewardEvent> = EventCarried::byRecord;

// A new season started (the "New seasion started!" note).
struct NewSeasonEvent {};
template <>
inline constexpr EventCarried kEventCarried<NewSeasonEvent> = EventCarried::byValue;

}  // namespace ringside
