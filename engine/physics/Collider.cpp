/*
 * Ties a collider to the physics world and resolves the settings its shapes are made with.
 * Activation joins the current world, while leaving goes through world_, the world actually
 * joined. Trigger, friction and bounciness are written straight to the live fixtures; a change of
 * mask only refilters, and a change of density rebuilds the shapes.
 */
#include "engine/physics/Collider.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollGroup.h"
#include "engine/physics/RigidBody.h"

namespace eng {

Collider::~Collider() {
    if (world_) world_->removeCollider(*this);
}

void Collider::onActivated() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addCollider(*this);
}

void Collider::onDeactivated() {
    if (world_) world_->removeCollider(*this);
}

// Null returns the choice to the layer matrix. An empty list is different: it sets an override of
// 0, which names no layer. Layers 1 and 3 give binary 1010, or 10.
void Collider::readMask(Collider& c, const Json& j, BuildContext& ctx) {
    if (j.is_null()) {
        c.collidesWith_.reset();
        return;
    }
    if (j.is_number_unsigned() || j.is_number_integer()) {
        c.collidesWith_ = static_cast<unsigned>(j.get<long long>());
        return;
    }
    if (!j.is_array()) fields::fail(ctx, "a list of layer names or a layer mask number");
    unsigned mask = 0;
    for (const Json& name : j) {
        const int layer = name.is_string() ? layerIndex(name.get<std::string>()) : -1;
        if (layer < 0) fields::fail(ctx, "names of defined layers");
        mask |= layerBit(layer);
    }
    c.collidesWith_ = mask;
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    for (b2Fixture* f : fixtures_) f->SetSensor(trigger);
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    for (b2Fixture* f : fixtures_) f->SetFriction(friction);
}

void Collider::setBounciness(float bounciness) {
    bounciness_ = bounciness;
    for (b2Fixture* f : fixtures_) f->SetRestitution(bounciness);
}

void Collider::setDensity(float kgPerSquareUnit) {
    density_ = kgPerSquareUnit;
    refresh();
}

void Collider::setCollidesWith(std::optional<unsigned> layerMask) {
    collidesWith_ = layerMask;
    if (world_) world_->refilter(*this);
}

// The collider's own mask wins, even when it is 0; then the world's matrix row for the layer; with
// no world, every layer.
unsigned Collider::collisionMask() const {
    if (collidesWith_) return *collidesWith_;
    const PhysicsWorld* w = world_ ? world_ : PhysicsWorld::current();
    return w ? w->layerMask(collisionLayer()) : ~0u;
}

// A body's non-zero group takes precedence over an enabled ragdoll's; 0 leaves the decision to the
// masks.
int Collider::collisionGroup() const {
    if (!node()) return 0;
    if (const RigidBody* rb = node()->getInParent<RigidBody>(); rb && rb->group() != 0)
        return rb->group();
    if (const RagdollGroup* g = node()->getInParent<RagdollGroup>(); g && g->enabled())
        return g->group();
    return 0;
}

void Collider::refresh() {
    if (world_) world_->rebuildCollider(*this);
}

}  // namespace eng
