#pragma once
// What a landed punch looks like: the stun stars on the struck head, the splash and the hit
// number where the glove touched, and the camera shake. The HUD plays it for the punches it
// hears while it is up.
#include "game/fight/FightEvents.h"

namespace ringside {

void ShowHitFeedback(PunchEvent* punch);

}  // namespace ringside
