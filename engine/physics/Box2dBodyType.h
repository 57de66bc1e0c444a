#pragma once
// Our body kinds as Box2D's, for the world (creating bodies) and the body (changing its kind).
#include <box2d/b2_body.h>

#include "engine/physics/RigidBody.h"

namespace eng {

inline b2BodyType box2dType(BodyType t) {
    switch (t) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace eng
