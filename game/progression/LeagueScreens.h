#pragma once
// The screens the league opens. The screens install these when they are linked in; a missing
// one is skipped, like any missing screen.
namespace ringside {

struct LeagueScreens {
    static inline void (*showLeague)() = nullptr;         // open the league screen
    static inline void (*redrawLeague)() = nullptr;       // the league screen redraws its rows
    static inline bool (*showReward)() = nullptr;         // open the reward dialog; false if it did not open
    static inline void (*showNewSeasonNote)() = nullptr;  // the "New seasion started!" note
};

}  // namespace ringside
