#pragma once
// What the league announces on the event bus for the screens above it.
#include "game/core/Eventon.h"

namespace ringside {

// The records are loaded: the league table opens.
struct LeagueLoadedEvent {};
template <>
inline constexpr bool kEventByValue<LeagueLoadedEvent> = true;

// A new season's rows were drawn: an open league table redraws them.
struct LeagueRowsEvent {};
template <>
inline constexpr bool kEventByValue<LeagueRowsEvent> = true;

// The season ended with the player first. A listener that opens the reward dialog sets
// `shown`; the dialog turns the season over when it closes. Nobody showing it means the
// league turns the season over at once.
struct SeasonRewardEvent {
    bool shown = false;
};

// A new season started (the "New seasion started!" note).
struct NewSeasonEvent {};
template <>
inline constexpr bool kEventByValue<NewSeasonEvent> = true;

}  // namespace ringside
