#pragma once
// The screens' side of a match's start: the match announces, these screens follow
// (ScreenWiring hands them the events).
#include "game/fight/FightEvents.h"

namespace ringside {

struct MatchScreens {
    // The HUD, then the fight intro over it.
    static void OnMatchOpening(MatchOpeningEvent);
    // The league table closes under a match started by the fight scene's own starter.
    static void OnMatchStarting(MatchStartingEvent);
};

}  // namespace ringside
