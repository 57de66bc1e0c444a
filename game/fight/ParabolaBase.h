#pragma once
// One flight of a parabola path: a node moving from where it was to endPosition.
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/fight/ParabolaKind.h"

namespace ringside {

struct ParabolaBase {
    PARABOLA_KIND kind = PARABOLA_KIND::UP_Y;
    eng::Ref<eng::Node> transformer;  // the node that moves
    eng::Vec3 startPosition;          // world position when the path was added
    eng::Vec3 endPosition;            // world position it flies to
    float time = 0;                   // progress, 0 at the start, 1 at the end
    float speed = 1;                  // progress per second
};

}  // namespace ringside
