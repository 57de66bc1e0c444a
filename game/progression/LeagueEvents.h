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

// The last match day of a season is booked: where the player finished, before anything turns
// the season over. A listener that opens a summary sets `shown` and calls
// CharacterManager::TurnSeason when the player has read it; nobody showing one means the league
// goes on at once (to the season reward or the new season).
struct SeasonEndEvent {
    int rank = 0;   // 1-based place of the player's row in the final table
    int rows = 0;   // rows in the table, the player's included
    int win = 0;    // the player's wins this season
    int lose = 0;   // the player's losses this season
    int point = 0;  // the player's points this season
    bool shown = false;
};
template <>
inline constexpr EventCarried kEventCarried<SeasonEndEvent> = EventCarried::byRecord;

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
