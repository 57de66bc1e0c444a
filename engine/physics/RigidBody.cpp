/*
 * Keeps a body's settings in fields and mirrors them onto a Box2D body while one exists. Most
 * setters store the value first and then pass it on; changes that Box2D forbids during a step are
 * not passed while its world is locked. Velocities differ: with a body they live in Box2D, without
 * one in the pending fields. Activation asks the current world to add the body, and deactivation
 * or destruction asks the stored world to remove it. Values are converted between game units and
 * Box2D's at each crossing.
 */
#include "engine/physics/RigidBody.h"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/core/Node.h"
#include "engine/physics/Box2dBodyType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonMath.h"

namespace eng {

using namespace units;

void RigidBody::describe(Fields<RigidBody>& f) {
    f.addEnum("type", &RigidBody::type_,
              EnumNames<BodyType>{{"Dynamic", BodyType::Dynamic},
                                  {"Kinematic", BodyType::Kinematic},
                                  {"Static", BodyType::Static}});
    f.add("mass", &RigidBody::mass_);
    f.add("linearDamping", &RigidBody::linearDamping_);
    f.add("angularDamping", &RigidBody::angularDamping_);
    f.add("gravityScale", &RigidBody::gravityScale_);
    f.add("fixedRotation", &RigidBody::fixedRotation_);
    f.add("bullet", &RigidBody::bullet_);
    f.add("simulated", &RigidBody::simulated_);
    f.add("group", &RigidBody::group_);
    // These two are the pending values, which the getters report only while there is no body.
    f.add("velocity", &RigidBody::pendingVelocity_);
    f.add("angularVelocity", &RigidBody::pendingAngularVelocity_);
}
ENG_REGISTER_COMPONENT(RigidBody);

RigidBody::~RigidBody() {
    if (world_) world_->removeBody(*this);
}

void RigidBody::onActivated() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->addBody(*this);
}

void RigidBody::onDeactivated() {
    if (world_) world_->removeBody(*this);
}

void RigidBody::onDestroyed() {
    // Colliders that hung on this body now hang on the next body above them, or stand alone.
    PhysicsWorld* w = PhysicsWorld::current();
    Node* n = node();
    // When the whole node is going or inactive, its colliders need no new place.
    if (!w || !n || n->isDestroying() || !n->activeInHierarchy()) return;
    for (Collider* c : n->getAllInChildren<Collider>())
        if (c->isActiveAndEnabled() && !c->inWorld()) w->addCollider(*c);
}

namespace {
bool locked(const b2Body* b) {
    return b->GetWorld()->IsLocked();
}
}  // namespace

void RigidBody::setType(BodyType type) {
    type_ = type;
    if (!body_ || locked(body_)) return;
    // Box2D recomputes the mass from the shapes when the type changes, so applyMass must follow to
    // restore the chosen one.
    body_->SetType(box2dType(type));
    applyMass();
}

void RigidBody::setMass(float kg) {
    // Zero means "take the mass from the shapes"; negative, infinite and NaN input ends up there
    // too.
    mass_ = std::isfinite(kg) && kg > 0 ? kg : 0;
    applyMass();
}

float RigidBody::currentMass() const {
    return body_ ? body_->GetMass() : 0.0f;
}

void RigidBody::applyMass() {
    if (!body_ || type_ != BodyType::Dynamic || locked(body_)) return;
    // Going back to the shapes' own mass first keeps repeated calls from compounding. With shapes
    // of 2 kg and mass_ 6 the ratio is 3 and the inertia triples; the next call starts from 2
    // again.
    body_->ResetMassData();
    b2MassData md;
    body_->GetMassData(&md);
    if (mass_ <= 0) {
        // Box2D leaves a body without weighty shapes massless, and a massless dynamic body
        // ignores gravity and every push: give it a kilogram.
        if (md.mass <= 0) {
            md.mass = 1;
            md.I = 0;
            body_->SetMassData(&md);
        }
        return;
    }
    // Same shape, other weight: inertia scales with the mass.
    const float ratio = md.mass > 0 ? mass_ / md.mass : 0.0f;
    // Box2D reads and writes this inertia about the body's origin, so the share from an off-centre
    // mass scales along correctly.
    md.I *= ratio;
    md.mass = mass_;
    body_->SetMassData(&md);
}

void RigidBody::setLinearDamping(float perSecond) {
    linearDamping_ = perSecond;
    if (body_) body_->SetLinearDamping(perSecond);
}

void RigidBody::setAngularDamping(float perSecond) {
    angularDamping_ = perSecond;
    if (body_) body_->SetAngularDamping(perSecond);
}

void RigidBody::setGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void RigidBody::setFixedRotation(bool fixed) {
    fixedRotation_ = fixed;
    if (body_ && !locked(body_)) {
        // This also makes Box2D recompute the mass from the shapes, so the chosen mass is applied
        // again.
        body_->SetFixedRotation(fixed);
        applyMass();
    }
}

void RigidBody::setBullet(bool bullet) {
    bullet_ = bullet;
    if (body_) body_->SetBullet(bullet);
}

void RigidBody::setSimulated(bool on) {
    simulated_ = on;
    // Enabling or disabling adds or removes the body's collision proxies, which Box2D does not
    // allow during a step.
    if (body_ && !locked(body_)) body_->SetEnabled(on);
}

void RigidBody::setGroup(int group) {
    if (group_ == group) return;
    group_ = group;
    // Colliders on child nodes can belong to this body as well, so the whole subtree is
    // refiltered.
    if (world_ && node()) world_->refilterBelow(*node());
}

Vec2 RigidBody::velocity() const {
    return body_ ? toUnits(body_->GetLinearVelocity()) : pendingVelocity_;
}

void RigidBody::setVelocity(Vec2 v) {
    // A single NaN velocity would spread through contacts and joints to other bodies, so such
    // input is dropped.
    if (!polygon::finite(v) || type_ == BodyType::Static) return;
    if (body_)
        body_->SetLinearVelocity(toMetres(v));
    else
        pendingVelocity_ = v;
}

float RigidBody::angularVelocity() const {
    return body_ ? toDegrees(body_->GetAngularVelocity()) : pendingAngularVelocity_;
}

void RigidBody::setAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond) || type_ == BodyType::Static) return;
    if (body_)
        body_->SetAngularVelocity(toRadians(degreesPerSecond));
    else
        pendingAngularVelocity_ = degreesPerSecond;
}

void RigidBody::addForce(Vec2 force) {
    // Force contains length once, so it converts like a distance: 10 on a 1 kg body becomes 1 N,
    // which is 1 m/s² or 10 units/s². The true wakes a sleeping body. Without a body the push is
    // lost, not kept for later.
    if (body_ && polygon::finite(force)) body_->ApplyForceToCenter(toMetres(force), true);
}

void RigidBody::addForceAtPoint(Vec2 force, Vec2 worldPoint) {
    if (body_ && polygon::finite(force) && polygon::finite(worldPoint))
        body_->ApplyForce(toMetres(force), toMetres(worldPoint), true);
}

void RigidBody::addImpulse(Vec2 impulse) {
    if (body_ && polygon::finite(impulse))
        body_->ApplyLinearImpulseToCenter(toMetres(impulse), true);
}

void RigidBody::addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint) {
    if (body_ && polygon::finite(impulse) && polygon::finite(worldPoint))
        body_->ApplyLinearImpulse(toMetres(impulse), toMetres(worldPoint), true);
}

void RigidBody::addTorque(float torque) {
    // Torque contains length twice, so it needs a conversion of its own.
    if (body_ && std::isfinite(torque)) body_->ApplyTorque(torqueToBox2d(torque), true);
}

Vec2 RigidBody::velocityAtPoint(Vec2 worldPoint) const {
    // Without a body the spin's share at the point is left out.
    if (!body_) return pendingVelocity_;
    return toUnits(body_->GetLinearVelocityFromWorldPoint(toMetres(worldPoint)));
}

Vec2 RigidBody::position() const {
    if (body_) return toUnits(body_->GetPosition());
    return node() ? node()->position().xy() : Vec2{};
}

float RigidBody::rotation() const {
    if (body_) return toDegrees(body_->GetAngle());
    return node() ? node()->rotation() : 0.0f;
}

Vec2 RigidBody::worldCenterOfMass() const {
    return body_ ? toUnits(body_->GetWorldCenter()) : position();
}

bool RigidBody::awake() const {
    return body_ && body_->IsAwake();
}

void RigidBody::moveTo(Vec2 worldPosition) {
    moveTo(worldPosition, rotation());
}

void RigidBody::moveTo(Vec2 worldPosition, float degrees) {
    Node* n = node();
    if (!n || !polygon::finite(worldPosition) || !std::isfinite(degrees)) return;
    // The node is written first, so it holds the new place even when the body cannot be moved now;
    // its depth z is kept.
    n->setPosition(Vec3{worldPosition, n->position().z});
    n->setRotation(degrees);
    // Inside a step the body follows at the next one, like any node moved by game code.
    if (!body_ || locked(body_)) return;
    body_->SetTransform(toMetres(worldPosition), toRadians(degrees));
    // SetTransform does not wake a sleeping body, which would otherwise hang at its new place
    // without falling.
    if (type_ != BodyType::Static) body_->SetAwake(true);
    // Read after both node writes, since they change the stamp; this marks the move as already
    // passed to the body.
    syncedStamp_ = n->worldTransformStamp();
}

}  // namespace eng
