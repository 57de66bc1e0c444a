#pragma once
// One podium of the pre-match show: where a fighter stands and what its plate says.
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/RoundSide.h"

namespace ringside {

struct ShowBase {
    RoundSide side = RoundSide::none;  // which podium this is
    eng::Ref<eng::Node> root;          // where the fighter stands
    eng::Ref<eng::UiText> txtName, txtRank, txtWin, txtLose;
    eng::Ref<eng::UiImage> imgHp;      // hit points, filled hp / 100
    eng::Ref<eng::UiImage> imgDamage;  // power, filled power / 100
    eng::Ref<eng::UiImage> imgFlag;    // the fighter's flag
};

}  // namespace ringside
