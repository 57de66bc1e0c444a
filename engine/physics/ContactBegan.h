#pragma once
// One contact that began during a physics step, as the world hands it out after the step: the
// two colliders and their nodes, where they touch and how fast they met. Kept apart from the
// Box2D listener that writes it down (PhysicsEvents), so the world's header needs no Box2D.
#include "engine/core/Contact.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace eng {

class Collider;

struct ContactBegan {
    Ref<Collider> a, b;
    Ref<Node> nodeA, nodeB;
    ContactPoints points;       // world, game units; empty when a trigger is involved
    Vec2 normal;                // from a toward b
    Vec2 relativeVelocity;      // b minus a, units/s
    Vec2 positionA, positionB;  // the colliders' world places, game units
    bool trigger = false;
};

}  // namespace eng
