#pragma once
// What a fighter's knock-out leads to: the revive offer (the player's first knock-out in a
// match) or the result. ScreenWiring (ScreenWiring.h) hands it the match's deaths.
#include "game/core/Events.h"

namespace ringside {

struct KnockOut {
    // Opens the revive offer or the result for a fighter standing in the ring; a death while
    // the result is up, or of a fighter that is not out, leads to nothing.
    static void OnUnitDeath(UnitDeathEvent* death);
};

}  // namespace ringside
