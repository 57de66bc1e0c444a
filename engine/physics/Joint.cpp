/*
 * Enters and leaves the physics world with activation, and works out where the two anchors lie in
 * the world.
 */
#include "engine/physics/Joint.h"

#include "engine/core/Node.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

Joint::~Joint() {
    if (world_) world_->removeJoint(*this);
}

void Joint::onActivated() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addJoint(*this);
}

void Joint::onDeactivated() {
    if (world_) world_->removeJoint(*this);
}

namespace {
Vec2 scaled(Vec2 v, Vec2 s) {
    return {v.x * s.x, v.y * s.y};
}
}  // namespace

Vec2 Joint::worldAnchor() const {
    if (!node()) return anchor;
    const RigidBody* own = node()->get<RigidBody>();
    if (!own) return node()->transformPoint(anchor);
    // The body's pose carries no scale, so the node's is applied first: anchor (1, 0) at scale 2
    // on an unrotated body at (5, 5) gives (7, 5).
    return own->position() + rotate(scaled(anchor, node()->lossyScale()), own->rotation());
}

Vec2 Joint::connectedWorldAnchor() const {
    const RigidBody* other = connectedBody.get();
    if (!other || !other->node()) return connectedAnchor;
    return other->position() +
           rotate(scaled(connectedAnchor, other->node()->lossyScale()), other->rotation());
}

}  // namespace eng
