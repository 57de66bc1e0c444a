#pragma once
// What a behaviour learns when one of its node's colliders starts touching another.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {

class Node;
class Component;

struct Contact {
    Ref<Node> other;               // node that carries the other collider
    Ref<Component> otherCollider;  // the other collider itself
    Ref<Component> ownCollider;    // the collider of this node that was touched
    std::vector<Vec2> points;      // world contact points, game units
    Vec2 normal;                   // from this collider toward the other
    Vec2 relativeVelocity;         // other minus own, game units per second
};

}  // namespace eng
