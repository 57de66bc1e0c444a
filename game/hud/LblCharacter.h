#pragma once
// Which fighter a hit-point label of the HUD shows.
#include "engine/core/Object.h"
#include "game/fight/Character.h"
#include "game/hud/LblHp.h"

namespace ringside {

struct LblCharacter {
    Character character = Character::None;
    eng::Ref<LblHp> lblHp;
};

}  // namespace ringside
