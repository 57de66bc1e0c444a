#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>

#include "engine/core/Contact.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/physics/Box2dBodyType.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsEvents.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PolygonMath.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/ShapeList.h"
#include "engine/platform/Log.h"
#include "engine/runtime/Engine.h"

namespace eng {

using namespace units;

namespace {

// Box2D welds polygon corners closer than half its slop; ours are welded a little earlier so
// Box2D never meets a polygon it would replace with a stand-in box. Metres.
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;  // square metres
constexpr float kMinRadius = 0.5f * b2_linearSlop;         // metres

int depthOf(const Node* n) {
    int d = 0;
    for (const Node* p = n->parent(); p; p = p->parent()) ++d;
    return d;
}

template <class T>
void compact(std::vector<Ref<T>>& v) {
    std::erase_if(v, [](const Ref<T>& r) { return !r; });
}

bool samePlace(Vec2 a, Vec2 b) {
    const float tol = 1e-5f * std::max({1.0f, std::fabs(a.x), std::fabs(a.y)});
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}
bool sameAngle(float a, float b) {
    return std::fabs(a - b) <= 1e-4f * std::max(1.0f, std::fabs(a));
}
bool sameFrame(const Affine2& p, const Affine2& q) {
    return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}
Vec2 scaled(Vec2 v, Vec2 s) {
    return {v.x * s.x, v.y * s.y};
}
Vec2 unscaled(Vec2 v, Vec2 s) {
    return {std::fabs(s.x) > 1e-6f ? v.x / s.x : v.x, std::fabs(s.y) > 1e-6f ? v.y / s.y : v.y};
}
Joint* jointOf(b2Joint* j) {
    return reinterpret_cast<Joint*>(j->GetUserData().pointer);
}
RigidBody* rigidBodyOf(b2Body* b) {
    return reinterpret_cast<RigidBody*>(b->GetUserData().pointer);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : events_(std::make_unique<PhysicsEvents>(*this)) {
    delivering_.reserve(PhysicsEvents::kBegunRoom);  // trades storage with the events each step
    layerMasks_.fill(~0u);
    createWorld();
}

PhysicsWorld::~PhysicsWorld() {
    detachEverything();
    world_.reset();  // before the listeners it reports to
}

PhysicsWorld* PhysicsWorld::current() {
    Engine* e = Engine::current();
    return e ? e->system<PhysicsWorld>() : nullptr;
}

void PhysicsWorld::createWorld() {
    world_ = std::make_unique<b2World>(toMetres(gravity_));
    world_->SetContactListener(events_.get());
    world_->SetContactFilter(events_.get());
    world_->SetDestructionListener(events_.get());
    world_->SetAllowSleeping(allowSleeping_);
    b2BodyDef def;
    ground_ = world_->CreateBody(&def);
}

// Every component lets go of its Box2D objects without touching them (the world goes with them).
void PhysicsWorld::detachEverything() {
    for (RigidBody* rb : bodies_) {
        rb->body_ = nullptr;
        rb->world_ = nullptr;
        rb->pendingVelocity_ = {};
        rb->pendingAngularVelocity_ = 0;
    }
    for (Collider* c : colliders_) {
        c->body_ = nullptr;
        c->world_ = nullptr;
        c->ownsBody_ = false;
        c->owner_ = nullptr;
        c->fixtures_.clear();
    }
    for (auto& r : joints_)
        if (Joint* j = r.get()) {
            j->joint_ = nullptr;
            j->world_ = nullptr;
        }
    bodies_.clear();
    colliders_.clear();
    listsChanged_ = true;
    joints_.clear();
    deferred_ = {};
    drag_ = nullptr;
    dragged_.reset();
    events_->clear();
    jointsWaiting_ = false;
}

void PhysicsWorld::sceneUnloading(Engine&, Scene&) {
    // Throw the whole world away at once rather than body by body while the scene is torn down.
    detachEverything();
    world_.reset();
    createWorld();
}

// --- settings -------------------------------------------------------------------------

void PhysicsWorld::setGravity(Vec2 g) {
    if (!polygon::finite(g)) return;
    gravity_ = g;
    world_->SetGravity(toMetres(g));
}

void PhysicsWorld::setIterations(int velocity, int position) {
    velocityIterations_ = std::clamp(velocity, 1, 100);
    positionIterations_ = std::clamp(position, 1, 100);
}

void PhysicsWorld::setSubSteps(int steps) {
    subSteps_ = std::clamp(steps, 1, 8);
}

bool PhysicsWorld::allowSleeping() const {
    return world_->GetAllowSleeping();
}

void PhysicsWorld::setAllowSleeping(bool allow) {
    allowSleeping_ = allow;
    world_->SetAllowSleeping(allow);
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return (layerMasks_[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
}

void PhysicsWorld::setLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    auto& ma = layerMasks_[static_cast<std::size_t>(a)];
    auto& mb = layerMasks_[static_cast<std::size_t>(b)];
    if (collide) {
        ma |= layerBit(b);
        mb |= layerBit(a);
    } else {
        ma &= ~layerBit(b);
        mb &= ~layerBit(a);
    }
    for (Collider* c : colliders_) refilter(*c);
}

unsigned PhysicsWorld::layerMask(int layer) const {
    return layer >= 0 && layer < 32 ? layerMasks_[static_cast<std::size_t>(layer)] : 0u;
}

int PhysicsWorld::bodyCount() const {
    return world_->GetBodyCount() - 1;  // not the ground
}

int PhysicsWorld::jointCount() const {
    return world_->GetJointCount() - (drag_ ? 1 : 0);
}

bool PhysicsWorld::stepping() const {
    return world_->IsLocked();
}

// --- bodies ---------------------------------------------------------------------------

void PhysicsWorld::addBody(RigidBody& rb) {
    if (rb.body_ || !rb.node()) return;
    if (stepping()) {
        deferred_.addBodies.emplace_back(&rb);
        return;
    }
    Node* n = rb.node();
    const Vec2 p = n->position().xy();
    const float r = n->rotation();
    b2BodyDef def;
    def.type = box2dType(rb.type_);
    def.position = toMetres(p);
    def.angle = toRadians(r);
    if (rb.type_ != BodyType::Static) {
        def.linearVelocity = toMetres(rb.pendingVelocity_);
        def.angularVelocity = toRadians(rb.pendingAngularVelocity_);
    }
    def.linearDamping = rb.linearDamping_;
    def.angularDamping = rb.angularDamping_;
    def.gravityScale = rb.gravityScale_;
    def.fixedRotation = rb.fixedRotation_;
    def.bullet = rb.bullet_;
    def.enabled = rb.simulated_;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&rb);
    rb.body_ = world_->CreateBody(&def);
    rb.world_ = this;
    rb.syncedStamp_ = n->worldTransformStamp();
    rb.scale_ = n->lossyScale();
    rb.scaleStamp_ = rb.syncedStamp_;
    rb.scaleTree_ = Node::hierarchyVersion();
    rb.depth_ = depthOf(n);
    bodies_.push_back(&rb);
    listsChanged_ = true;
    depthsTree_ = ~std::uint64_t{0};  // its place among the others is checked at the next push

    // Colliders below whose nearest body is this one, including any that stood alone or hung on
    // a body further up until now.
    for (Collider* c : n->getAllInChildren<Collider>()) {
        if (!c->isActiveAndEnabled() || c->node()->getInParent<RigidBody>() != &rb) continue;
        if (c->body_) removeCollider(*c);
        attach(*c, rb.body_, &rb, *n);
    }
    rb.applyMass();
    jointsWaiting_ = true;
}

void PhysicsWorld::removeBody(RigidBody& rb) {
    b2Body* body = rb.body_;
    if (!body) return;
    if (dragged_ == &rb) endDrag();
    const bool later = stepping();
    // Its colliders and joints leave with it; joints wait for both their bodies to come back.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        Collider* c = PhysicsEvents::colliderOf(f);
        if (!c) continue;
        if (later) {
            events_->forget(*c);
            f->GetUserData().pointer = 0;
        }
        c->body_ = nullptr;
        c->world_ = nullptr;
        c->owner_ = nullptr;
        c->fixtures_.clear();
    }
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next) {
        if (e->joint == drag_) {
            drag_ = nullptr;
            dragged_.reset();
        } else if (Joint* j = jointOf(e->joint)) {
            j->joint_ = nullptr;
            e->joint->GetUserData().pointer = 0;
            jointsWaiting_ = true;
        }
    }
    body->GetUserData().pointer = 0;
    if (later)
        destroyBodyLater(body);
    else
        world_->DestroyBody(body);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    rb.pendingVelocity_ = {};
    rb.pendingAngularVelocity_ = 0;
    std::erase(bodies_, &rb);
    listsChanged_ = true;
    // A collider without a usable shape hangs on the body without a fixture to be found by: it
    // leaves with the others rather than keep a body that is gone.
    std::erase_if(colliders_, [body](Collider* c) {
        if (c->body_ == body) {
            c->body_ = nullptr;
            c->world_ = nullptr;
            c->owner_ = nullptr;
        }
        return !c->body_;
    });
}

void PhysicsWorld::destroyBodyLater(b2Body* body) {
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        if (Collider* c = PhysicsEvents::colliderOf(f)) events_->forget(*c);
        f->GetUserData().pointer = 0;
    }
    deferred_.bodies.push_back(body);
}

// --- colliders ------------------------------------------------------------------------

void PhysicsWorld::addCollider(Collider& c) {
    if (c.body_ || !c.node()) return;
    if (stepping()) {
        deferred_.addColliders.emplace_back(&c);
        return;
    }
    if (RigidBody* owner = c.node()->getInParent<RigidBody>()) {
        if (!owner->body_) return;  // it picks this collider up when it enters the world
        attach(c, owner->body_, owner, *owner->node());
        owner->applyMass();
        return;
    }
    Node* n = c.node();
    const Vec2 p = n->position().xy();
    const float r = n->rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = toMetres(p);
    def.angle = toRadians(r);
    c.ownsBody_ = true;
    c.syncedStamp_ = n->worldTransformStamp();
    attach(c, world_->CreateBody(&def), nullptr, *n);
}

std::uint64_t PhysicsWorld::frameStamp(const Node& frameNode, const Node& colliderNode,
                                       bool* under) {
    std::uint64_t stamp = 0;
    const Node* n = &colliderNode;
    for (; n && n != &frameNode; n = n->parent()) stamp = std::max(stamp, n->transformStamp());
    *under = n == &frameNode;
    return stamp;
}

Affine2 PhysicsWorld::shapeFrame(const Node& frameNode, const Node& colliderNode) {
    // From the local transforms alone, so an unchanged hierarchy gives bit-identical frames.
    Affine2 m;
    for (const Node* n = &colliderNode; n && n != &frameNode; n = n->parent())
        m = Affine2::trs(n->localPosition().xy(), n->localRotation(), n->localScale().xy()) * m;
    // The body frame has the node's world place and rotation but no scale: the shapes carry it.
    return Affine2::trs({0, 0}, 0, frameNode.lossyScale()) * m;
}

void PhysicsWorld::attach(Collider& c, b2Body* body, RigidBody* owner, const Node& frameNode) {
    c.body_ = body;
    c.owner_ = owner;
    c.world_ = this;
    bool under = false;
    c.frame_ = shapeFrame(frameNode, *c.node());
    c.frameStamp_ = frameStamp(frameNode, *c.node(), &under);
    c.frameScale_ = frameNode.lossyScale();
    c.scaleStamp_ = frameNode.worldTransformStamp();
    c.scaleTree_ = Node::hierarchyVersion();
    updateFilterData(c);

    ShapeList shapes;
    c.buildShapes(c.frame_, shapes);
    b2FixtureDef fd;
    fd.friction = c.friction_;
    fd.restitution = c.bounciness_;
    fd.density = densityToBox2d(c.density_);
    fd.isSensor = c.trigger_;
    fd.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    for (const auto& circle : shapes.circles) {
        const float radius = toMetres(circle.radius);
        if (!polygon::finite(circle.center) || !std::isfinite(radius) || radius < kMinRadius)
            continue;
        b2CircleShape s;
        s.m_p = toMetres(circle.center);
        s.m_radius = radius;
        fd.shape = &s;
        c.fixtures_.push_back(body->CreateFixture(&fd));
    }
    for (const auto& poly : shapes.polygons) {
        std::vector<Vec2> metres;
        metres.reserve(poly.size());
        for (Vec2 p : poly) metres.push_back(p * kMetresPerUnit);
        const std::vector<Vec2> hull = polygon::convexHull(metres, kWeld);
        if (hull.size() < 3 || polygon::signedArea2(hull) * 0.5f < kMinArea) continue;
        // More corners than one Box2D polygon holds: a fan of pieces over the hull.
        for (std::size_t first = 1; first + 1 < hull.size(); first += b2_maxPolygonVertices - 2) {
            std::vector<Vec2> piece{hull[0]};
            for (std::size_t i = first; i < hull.size() && piece.size() < b2_maxPolygonVertices;
                 ++i)
                piece.push_back(hull[i]);
            if (piece.size() < 3) break;
            // Box2D keeps a skin of b2_polygonRadius around every polygon (0.1 units here); the
            // core is drawn in by it so the surface that touches is the outline as authored. A
            // piece too thin for that keeps its outline (and touches a skin's width early).
            std::vector<Vec2> core = polygon::inset(piece, b2_polygonRadius);
            if (core.empty() || polygon::convexHull(core, kWeld).size() != core.size() ||
                polygon::signedArea2(core) * 0.5f < kMinArea)
                core = piece;
            std::vector<b2Vec2> pts;
            for (Vec2 p : core) pts.push_back({p.x, p.y});
            b2PolygonShape s;
            s.Set(pts.data(), static_cast<int32>(pts.size()));
            // Box2D weighs the core only: the piece keeps the mass of its whole outline.
            fd.density = densityToBox2d(c.density_) * polygon::signedArea2(piece) /
                         polygon::signedArea2(core);
            fd.shape = &s;
            c.fixtures_.push_back(body->CreateFixture(&fd));
            if (piece.size() < b2_maxPolygonVertices) break;
        }
    }
    if (c.fixtures_.empty())
        logWarning("physics: the collider on '" + c.node()->path() +
                   "' has no usable shape (zero or tiny size); it touches nothing");
    colliders_.push_back(&c);
    listsChanged_ = true;
}

void PhysicsWorld::destroyShapes(Collider& c) {
    if (!c.body_) return;
    if (stepping()) {  // a body of its own goes as a whole, in detach
        events_->forget(c);
        for (b2Fixture* f : c.fixtures_) {
            f->GetUserData().pointer = 0;
            if (!c.ownsBody_) deferred_.fixtures.emplace_back(c.body_, f);
        }
    } else {
        for (b2Fixture* f : c.fixtures_) c.body_->DestroyFixture(f);
    }
    c.fixtures_.clear();
}

void PhysicsWorld::detach(Collider& c) {
    if (!c.body_) return;
    destroyShapes(c);
    if (c.ownsBody_) {
        if (stepping())
            destroyBodyLater(c.body_);
        else
            world_->DestroyBody(c.body_);
    }
    c.body_ = nullptr;
    c.ownsBody_ = false;
    c.owner_ = nullptr;
    c.world_ = nullptr;
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (!c.body_) return;
    RigidBody* owner = c.owner_;
    detach(c);
    std::erase(colliders_, &c);
    listsChanged_ = true;
    if (owner && owner->body_) owner->applyMass();
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    if (!c.body_ || stepping()) return;
    RigidBody* owner = c.owner_;
    const Node* frameNode = owner ? owner->node() : c.node();
    b2Body* body = c.body_;
    destroyShapes(c);
    std::erase(colliders_, &c);
    attach(c, body, owner, *frameNode);  // back at the end of the list, which marks it changed
    if (owner) owner->applyMass();
}

void PhysicsWorld::updateFilterData(Collider& c) {
    c.layer_ = c.collisionLayer();
    c.mask_ = c.collidesWith_ ? *c.collidesWith_ : layerMask(c.layer_);
    c.group_ = c.collisionGroup();
}

void PhysicsWorld::refilter(Collider& c) {
    if (!c.body_) return;
    updateFilterData(c);
    if (stepping()) return;  // the step after this one sees the new data
    for (b2Fixture* f : c.fixtures_) f->Refilter();
}

void PhysicsWorld::refilterBelow(Node& node) {
    for (Collider* c : colliders_)
        if (c->node() && c->node()->isChildOf(&node)) refilter(*c);
}

// --- joints ---------------------------------------------------------------------------

void PhysicsWorld::addJoint(Joint& j) {
    if (j.world_ == this) return;
    j.world_ = this;
    joints_.emplace_back(&j);
    jointsWaiting_ = true;
}

void PhysicsWorld::removeJoint(Joint& j) {
    if (j.joint_ && !stepping()) world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    j.world_ = nullptr;
    std::erase(joints_, Ref<Joint>(&j));
}

void PhysicsWorld::forgetJoint(b2Joint* joint) {
    if (joint == drag_) {
        drag_ = nullptr;
        dragged_.reset();
        return;
    }
    if (Joint* j = jointOf(joint)) {
        j->joint_ = nullptr;
        jointsWaiting_ = true;
    }
}

void PhysicsWorld::joinWaitingJoints() {
    if (!jointsWaiting_) return;
    jointsWaiting_ = false;
    compact(joints_);
    std::vector<Joint*> waiting;
    for (auto& r : joints_)
        if (!r->joint_) waiting.push_back(r.get());
    // A joint whose connected body is itself about to re-join goes after it, so a chain comes
    // back together from its root outward and every limb lands on a limb already in place.
    while (!waiting.empty()) {
        bool progress = false;
        for (auto it = waiting.begin(); it != waiting.end();) {
            const RigidBody* other = (*it)->connectedBody.get();
            const bool blocked =
                other && std::any_of(waiting.begin(), waiting.end(), [&](Joint* w) {
                    return w != *it && w->node() == other->node();
                });
            if (blocked) {
                ++it;
                continue;
            }
            join(**it);
            it = waiting.erase(it);
            progress = true;
        }
        if (!progress) {  // a loop of joints: any order will do
            for (Joint* j : waiting) join(*j);
            break;
        }
    }
}

bool PhysicsWorld::join(Joint& j) {
    if (j.joint_ || !j.node()) return true;
    RigidBody* own = j.node()->get<RigidBody>();
    if (!own) {
        if (!j.warned_)
            logWarning("physics: the joint on '" + j.node()->path() +
                       "' has no RigidBody on its node");
        j.warned_ = true;
        return false;
    }
    RigidBody* other = j.connectedBody.get();
    // A connected body that is gone leaves the joint waiting; it is not held to the world instead.
    const bool wantsBody = j.connectedBody.id().index != 0;
    if (!own->body_ || (wantsBody && (!other || !other->body_ || !other->isActiveAndEnabled())))
        return false;
    b2Body* otherBody = other ? other->body_ : ground_;
    if (otherBody == own->body_) {
        if (!j.warned_)
            logWarning("physics: the joint on '" + j.node()->path() +
                       "' connects its body to itself");
        j.warned_ = true;
        return false;
    }

    const Vec2 ownScale = own->node()->lossyScale();
    const Vec2 otherScale = other ? other->node()->lossyScale() : Vec2{1, 1};
    const Vec2 ownPos = own->position();
    const float ownRot = own->rotation();
    const Vec2 otherPos = other ? other->position() : Vec2{};
    const float otherRot = other ? other->rotation() : 0.0f;
    const Vec2 ownLocal = scaled(j.anchor, ownScale);
    if (!j.configured_) {
        if (j.autoConnectedAnchor) {
            const Vec2 world = ownPos + rotate(ownLocal, ownRot);
            j.connectedAnchor =
                other ? unscaled(rotate(world - otherPos, -otherRot), otherScale) : world;
        }
        j.restAngle_ = ownRot - otherRot;
        j.configured_ = true;
    }
    const Vec2 otherLocal = other ? scaled(j.connectedAnchor, otherScale) : j.connectedAnchor;

    // Onto the anchor first, so the joint starts satisfied instead of yanking the limb across.
    const float rot = j.joinRotation(ownRot, otherRot);
    const Vec2 pos = otherPos + rotate(otherLocal, otherRot) - rotate(ownLocal, rot);
    if (!samePlace(pos, ownPos) || !sameAngle(rot, ownRot)) own->moveTo(pos, rot);

    j.joint_ = j.make(*world_, otherBody, own->body_, toMetres(otherLocal), toMetres(ownLocal),
                      toRadians(j.restAngle_));
    j.joint_->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&j);
    return true;
}

// --- the step -------------------------------------------------------------------------

void PhysicsWorld::runQueued() {
    if (deferred_.addBodies.empty() && deferred_.addColliders.empty() &&
        deferred_.fixtures.empty() && deferred_.bodies.empty())
        return;
    Deferred d = std::exchange(deferred_, {});
    for (auto [body, fixture] : d.fixtures)
        if (std::find(d.bodies.begin(), d.bodies.end(), body) == d.bodies.end())
            body->DestroyFixture(fixture);
    for (b2Body* body : d.bodies) world_->DestroyBody(body);
    for (auto& r : d.addBodies)
        if (RigidBody* rb = r.get(); rb && rb->isActiveAndEnabled()) addBody(*rb);
    for (auto& r : d.addColliders)
        if (Collider* c = r.get(); c && c->isActiveAndEnabled()) addCollider(*c);
}

void PhysicsWorld::refreshRuns(std::uint64_t tree) {
    if (!listsChanged_ && runsTree_ == tree) return;
    listsChanged_ = false;
    runsTree_ = tree;
    const auto cut = [](const auto& list, std::vector<TreeRun>& runs) {
        runs.clear();
        for (std::size_t i = 0; i < list.size(); ++i) {
            const Node* root = list[i]->node()->root();
            if (runs.empty() || runs.back().root != root)
                runs.push_back({root, i + 1});
            else
                runs.back().end = i + 1;
        }
    };
    cut(bodies_, bodyRuns_);
    cut(colliders_, colliderRuns_);
}

void PhysicsWorld::pullMovedNodes() {
    const std::uint64_t moved = Node::lastTransformStamp();
    const std::uint64_t tree = Node::hierarchyVersion();
    // A collider's filter follows its node's layer; while no layer changed anywhere, each
    // still is what it was made for (a collider coming in is made for its layer then).
    const bool layersHeld = Node::layerVersion() == pulledLayers_;
    pulledLayers_ = Node::layerVersion();
    const auto refilterIfRelayered = [this, layersHeld](Collider& c) {
        if (!layersHeld && c.layer_ != c.collisionLayer()) refilter(c);
    };
    // No node anywhere has moved, turned, been rescaled or changed parent since the last pull:
    // every body still is where its node is and every shape frame holds. A layer may have
    // changed all the same (that leaves no stamp).
    if (moved == pulledStamp_ && tree == pulledTree_) {
        if (!layersHeld)
            for (Collider* c : colliders_) refilterIfRelayered(*c);
        return;
    }
    // Everything was in step as of pulledStamp_. With the tree's shape the same, a whole tree
    // (a fighter, the arena) none of whose nodes was stamped since then still is, and its bodies
    // and colliders are passed over as the quick return above passes over all of them.
    const std::uint64_t since = pulledStamp_;
    const bool sameShape = tree == pulledTree_;
    pulledStamp_ = moved;
    pulledTree_ = tree;

    // Only the entries in a tree stamped since physics last saw it are looked at (all of them
    // when the tree's shape changed), in the lists' order; `passed` gets the others when it is
    // asked for.
    if (sameShape) refreshRuns(tree);
    const auto walk = [&](const auto& list, const std::vector<TreeRun>& runs, const auto& visit,
                          bool wantPassed, const auto& passed) {
        if (!sameShape) {
            for (auto* entry : list) visit(*entry);
            return;
        }
        std::size_t i = 0;
        for (const TreeRun& run : runs) {
            assert(run.end <= list.size());
            for (std::size_t k = i; k < run.end; ++k) assert(list[k]->node()->root() == run.root);
            if (run.root->treeStamp() > since) {
                for (; i < run.end; ++i) visit(*list[i]);
            } else if (wantPassed) {
                for (; i < run.end; ++i) passed(*list[i]);
            }
            i = run.end;
        }
        assert(i == list.size());
    };

    // Of the nodes looked at, only the ones that really are somewhere else than their body move
    // it.
    const auto pullBody = [tree](RigidBody& body) {
        RigidBody* rb = &body;
        if (!rb->body_) return;
        const Node* n = rb->node();
        const std::uint64_t stamp = n->worldTransformStamp();
        // Its scale can only have changed with its world stamp or the tree's shape.
        if (stamp != rb->scaleStamp_ || tree != rb->scaleTree_) {
            rb->scale_ = n->lossyScale();
            rb->scaleStamp_ = stamp;
            rb->scaleTree_ = tree;
        }
        if (stamp == rb->syncedStamp_) return;
        rb->syncedStamp_ = stamp;
        const Vec2 p = n->position().xy();
        const float rot = n->rotation();
        if (samePlace(p, toUnits(rb->body_->GetPosition())) &&
            sameAngle(rot, toDegrees(rb->body_->GetAngle())))
            return;
        rb->body_->SetTransform(toMetres(p), toRadians(rot));
        if (rb->type_ != BodyType::Static) rb->body_->SetAwake(true);
    };
    walk(bodies_, bodyRuns_, pullBody, false, [](RigidBody&) {});

    std::vector<Collider*> rebuild, rehome;
    const auto pullCollider = [&](Collider& collider) {
        Collider* c = &collider;
        if (!c->body_) return;
        const Node* n = c->node();
        if (c->ownsBody_) {
            if (const std::uint64_t stamp = n->worldTransformStamp(); stamp != c->syncedStamp_) {
                c->syncedStamp_ = stamp;
                c->body_->SetTransform(toMetres(n->position().xy()), toRadians(n->rotation()));
            }
        }
        // The node moved or turned against its body, was rescaled, or left the body's tree.
        const RigidBody* owner = c->owner_;
        const Node* frameNode = owner ? owner->node() : n;
        bool under = false;
        const std::uint64_t stamp = frameNode ? frameStamp(*frameNode, *n, &under) : 0;
        if (!under) {
            rehome.push_back(c);
            return;
        }
        // A body's scale was brought up to date above; a static collider's own node's scale
        // can only have changed with its world stamp (synced just above) or the tree's shape.
        Vec2 scale;
        if (owner) {
            scale = owner->scale_;
        } else {
            const std::uint64_t world =
                c->ownsBody_ ? c->syncedStamp_ : frameNode->worldTransformStamp();
            scale = world == c->scaleStamp_ && tree == c->scaleTree_ ? c->frameScale_
                                                                     : frameNode->lossyScale();
            c->scaleStamp_ = world;
            c->scaleTree_ = tree;
        }
        if (stamp != c->frameStamp_ || !(scale == c->frameScale_)) {
            c->frameStamp_ = stamp;
            c->frameScale_ = scale;
            if (!sameFrame(shapeFrame(*frameNode, *n), c->frame_)) {
                rebuild.push_back(c);
                return;
            }
        }
        refilterIfRelayered(*c);
    };
    walk(colliders_, colliderRuns_, pullCollider, !layersHeld, refilterIfRelayered);
    for (Collider* c : rebuild) rebuildCollider(*c);
    for (Collider* c : rehome) {
        removeCollider(*c);
        addCollider(*c);
    }
}

void PhysicsWorld::prepare() {
    runQueued();
    pullMovedNodes();
    if (jointsWaiting_) {
        joinWaitingJoints();
        pullMovedNodes();  // nodes under a limb that was put back on its anchor went along
    }
}

void PhysicsWorld::pushBodiesToNodes() {
    // Parents first: a child's world place is written on top of its parent's. Depths change only
    // with the tree's shape, and the order only then or when a body came in.
    if (const std::uint64_t tree = Node::hierarchyVersion(); tree != depthsTree_) {
        depthsTree_ = tree;
        bool sorted = true;
        int last = -1;
        for (RigidBody* rb : bodies_) {
            rb->depth_ = depthOf(rb->node());
            sorted = sorted && rb->depth_ >= last;
            last = rb->depth_;
        }
        if (!sorted) {
            std::stable_sort(
                bodies_.begin(), bodies_.end(),
                [](const RigidBody* a, const RigidBody* b) { return a->depth_ < b->depth_; });
            listsChanged_ = true;
        }
    }
    // Nothing moved since the last pull: every body's synced stamp is its node's world stamp now.
    const bool pulled =
        Node::lastTransformStamp() == pulledStamp_ && Node::hierarchyVersion() == pulledTree_;
    bool allSynced = pulled;
    // Limbs of one figure often share a parent: its transform is worked out once for them.
    const Node* cachedParent = nullptr;
    Affine2 parentInverse;
    float parentRotation = 0;
    for (RigidBody* rb : bodies_) {
        if (!rb->body_ || rb->type_ == BodyType::Static || !rb->body_->IsEnabled()) {
            // Not written, but it may hang below a body that was.
            if (allSynced && rb->node()->worldTransformStamp() != rb->syncedStamp_)
                allSynced = false;
            continue;
        }
        Node* n = rb->node();
        const Vec2 p = toUnits(rb->body_->GetPosition());
        const float rot = toDegrees(rb->body_->GetAngle());
        const Node* parent = n->parent();
        if (parent && parent != cachedParent) {
            cachedParent = parent;
            parentInverse = parent->worldInverse();
            parentRotation = parent->rotation();
        }
        const Vec2 local = parent ? parentInverse.apply(p) : p;
        n->setLocalPositionRotation(Vec3{local, n->localPosition().z},
                                    parent ? rot - parentRotation : rot);
        // A scale known at the pull still holds: only places and rotations were written since.
        const bool scaleHeld =
            pulled && rb->scaleStamp_ == rb->syncedStamp_ && rb->scaleTree_ == pulledTree_;
        // Just stamped: the newest stamp anywhere, so the largest of its chain.
        rb->syncedStamp_ = n->transformStamp();
        if (scaleHeld) rb->scaleStamp_ = rb->syncedStamp_;
    }
    // Every body is where its node is, and no collider's frame moved against its body (a node
    // between a collider and its body has no body to be written): the next pull would find
    // nothing to do unless something moves first.
    if (allSynced) pulledStamp_ = Node::lastTransformStamp();
}

void PhysicsWorld::deliverContacts() {
    events_->takeBegun(delivering_);
    for (PhysicsEvents::Began& e : delivering_) {
        Contact ca;
        ca.other = e.nodeB;
        ca.otherCollider = e.b;
        ca.ownCollider = e.a;
        ca.points = e.trigger ? ContactPoints{e.positionB} : e.points;
        ca.normal = e.normal;
        ca.relativeVelocity = e.relativeVelocity;
        if (Node* n = e.nodeA.get(); n && e.a) n->sendContactBegin(ca);

        Contact cb;
        cb.other = e.nodeA;
        cb.otherCollider = e.a;
        cb.ownCollider = e.b;
        cb.points = e.trigger ? ContactPoints{e.positionA} : e.points;
        cb.normal = -e.normal;
        cb.relativeVelocity = -e.relativeVelocity;
        if (Node* n = e.nodeB.get(); n && e.b) n->sendContactBegin(cb);
    }
}

void PhysicsWorld::fixedStep(Engine&, float dt) {
    if (!(dt > 0)) return;
    prepare();
    const float h = dt / static_cast<float>(subSteps_);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < subSteps_; ++i) world_->Step(h, velocityIterations_, positionIterations_);
    stepSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ++steps_;
    runQueued();
    pushBodiesToNodes();
    deliverContacts();
}

void PhysicsWorld::afterPhysics(Engine&) {
    prepare();
}

// --- queries --------------------------------------------------------------------------

namespace {

class OverlapQuery final : public b2QueryCallback {
  public:
    // Every collider found goes into `all` when given; otherwise the query stops at the first.
    OverlapQuery(b2Vec2 center, float radius, unsigned mask, bool triggers,
                 std::vector<Collider*>* all)
        : center_(center), mask_(mask), triggers_(triggers), all_(all) {
        circle_.m_radius = radius;
    }
    Collider* first() const { return first_; }

    bool ReportFixture(b2Fixture* f) override {
        Collider* c = PhysicsEvents::colliderOf(f);
        if (!c || !f->GetBody()->IsEnabled()) return true;
        if ((mask_ & layerBit(c->collisionLayer())) == 0) return true;
        if (f->IsSensor() && !triggers_) return true;
        if (all_ && std::find(all_->begin(), all_->end(), c) != all_->end()) return true;
        // Shapes with their radii: a polygon's core plus its skin is its authored outline.
        b2DistanceInput in;
        in.proxyA.Set(&circle_, 0);
        in.proxyB.Set(f->GetShape(), 0);
        in.transformA.Set(center_, 0);
        in.transformB = f->GetBody()->GetTransform();
        in.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput o;
        b2Distance(&o, &cache, &in);
        if (o.distance > 10.0f * b2_epsilon) return true;
        if (!first_) first_ = c;
        if (!all_) return false;
        all_->push_back(c);
        return true;
    }

  private:
    b2CircleShape circle_;
    b2Vec2 center_;
    unsigned mask_;
    bool triggers_;
    std::vector<Collider*>* all_;
    Collider* first_ = nullptr;
};

}  // namespace

Collider* PhysicsWorld::collect(Vec2 center, float radius, unsigned layerMask, bool includeTriggers,
                                std::vector<Collider*>* all) {
    if (stepping() || !polygon::finite(center) || !std::isfinite(radius)) return nullptr;
    pullMovedNodes();  // a node moved this frame is tested where it is now
    radius = std::max(radius, 0.0f);
    b2AABB box;
    box.lowerBound = toMetres(center - Vec2{radius, radius});
    box.upperBound = toMetres(center + Vec2{radius, radius});
    OverlapQuery q(toMetres(center), toMetres(radius), layerMask, includeTriggers, all);
    world_->QueryAABB(&q, box);
    return q.first();
}

Collider* PhysicsWorld::overlapCircle(Vec2 center, float radius, unsigned layerMask,
                                      bool includeTriggers) {
    return collect(center, radius, layerMask, includeTriggers, nullptr);
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, unsigned layerMask,
                                                      bool includeTriggers) {
    std::vector<Collider*> out;
    collect(center, radius, layerMask, includeTriggers, &out);
    return out;
}

// --- dragging -------------------------------------------------------------------------

namespace {

class PointQuery final : public b2QueryCallback {
  public:
    explicit PointQuery(b2Vec2 p) : p_(p) {}
    bool ReportFixture(b2Fixture* f) override {
        b2Body* b = f->GetBody();
        if (b->GetType() != b2_dynamicBody || !b->IsEnabled() || f->IsSensor() || !rigidBodyOf(b) ||
            !f->TestPoint(p_))
            return true;
        found = b;
        return false;
    }
    b2Body* found = nullptr;

  private:
    b2Vec2 p_;
};

}  // namespace

RigidBody* PhysicsWorld::beginDrag(Vec2 worldPoint, float forcePerMass, float frequency,
                                   float dampingRatio) {
    endDrag();
    if (stepping() || !polygon::finite(worldPoint)) return nullptr;
    pullMovedNodes();
    const b2Vec2 p = toMetres(worldPoint);
    b2AABB box;
    box.lowerBound = p - b2Vec2(0.001f, 0.001f);
    box.upperBound = p + b2Vec2(0.001f, 0.001f);
    PointQuery q(p);
    world_->QueryAABB(&q, box);
    if (!q.found) return nullptr;
    b2MouseJointDef def;
    def.bodyA = ground_;
    def.bodyB = q.found;
    def.target = p;
    def.maxForce = toMetres(std::max(forcePerMass, 0.0f)) * q.found->GetMass();
    b2LinearStiffness(def.stiffness, def.damping, std::max(frequency, 0.01f),
                      std::max(dampingRatio, 0.0f), ground_, q.found);
    drag_ = static_cast<b2MouseJoint*>(world_->CreateJoint(&def));
    q.found->SetAwake(true);
    dragged_ = rigidBodyOf(q.found);
    return dragged_.get();
}

RigidBody* PhysicsWorld::dragged() const {
    return dragged_.get();
}

void PhysicsWorld::dragTo(Vec2 worldPoint) {
    if (drag_ && polygon::finite(worldPoint)) drag_->SetTarget(toMetres(worldPoint));
}

void PhysicsWorld::endDrag() {
    if (drag_ && !stepping()) world_->DestroyJoint(drag_);
    drag_ = nullptr;
    dragged_.reset();
}

}  // namespace eng
