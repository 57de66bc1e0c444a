#pragma once
// A limb node pinned each frame onto a reference node (set up in the template).
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace ringside {

struct JointClamp {
    eng::Ref<eng::Node> rect;   // the reference point
    eng::Ref<eng::Node> joint;  // a limb with a rigid body and a hinge or fixed joint
};

}  // namespace ringside
