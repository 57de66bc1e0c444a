#pragma once
// What a landed punch looks like: the stun stars on the struck head, the splash and the hit
// number where the glove touched, and the camera shake. The HUD plays it for the punches it
// hears while it is up.
#include "engine/core/Math.h"
#include "game/fight/Character.h"
#include "game/fight/FightEvents.h"

namespace ringside {

// The hit number's colour says whose hit it was: the player's own hurt reads in the opponent's
// red, a punch the player landed in white (gold when critical).
eng::Color HitTextColor(Character struck, bool crit);

void ShowHitFeedback(PunchEvent* punch);

// Asks the renderer to get the hit numbers ready at every size they grow through on the hit
// layer (a critical one's word too), so the first hits of a match render nothing new: each
// size seen first would cost the font its glyphs. The sizes come from the hit texts' own
// templates (their font, their growth over their lifetime) and the hit layer's scale now.
void PrepareHitTexts();

}  // namespace ringside
