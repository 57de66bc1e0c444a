/*
 * Listens to Box2D's contacts and reduces them from fixture pairs to collider pairs. touching_ is
 * a sorted list with a count of touching shapes per pair: the first contact adds an entry and
 * queues a Began record in begun_, further ones only raise the count, and the entry goes when the
 * count returns to 0. The same class decides which fixtures may collide and clears links to joints
 * and fixtures that Box2D destroys along with a body.
 */
#include "engine/physics/PhysicsEvents.h"

#include <algorithm>

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/core/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"

namespace eng {

using namespace units;

Collider* PhysicsEvents::colliderOf(b2Fixture* fixture) {
    // A fixture never outlives the collider that made it: the collider takes its fixtures out of
    // the world when it leaves, and zeroes this link when it cannot do so at once.
    return fixture ? reinterpret_cast<Collider*>(fixture->GetUserData().pointer) : nullptr;
}

namespace {
// The generation is part of the key, so an object reusing an index doesn't match the old one's
// pairs.
std::uint64_t packed(ObjectId id) {
    return (static_cast<std::uint64_t>(id.index) << 32) | id.generation;
}
// Where a collider's node is in the world, from its body's transform and the node's place in the
// body frame.
b2Vec2 placeOf(const b2Body* body, const Affine2& frame) {
    return b2Mul(body->GetTransform(), toMetres(Vec2{frame.tx, frame.ty}));
}
}  // namespace

// Smaller id first, so the pair is found whichever way round Box2D reports it.
PhysicsEvents::PairKey PhysicsEvents::keyOf(const Collider& a, const Collider& b) {
    const std::uint64_t ka = packed(a.id()), kb = packed(b.id());
    return ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
}

// A later EndContact for a forgotten pair finds no entry and does nothing.
void PhysicsEvents::forget(const Collider& collider) {
    const std::uint64_t k = packed(collider.id());
    std::erase_if(touching_,
                  [k](const auto& t) { return t.first.first == k || t.first.second == k; });
}

void PhysicsEvents::clear() {
    begun_.clear();
    touching_.clear();
}

void PhysicsEvents::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider* a = colliderOf(fa);
    Collider* b = colliderOf(fb);
    if (!a || !b) return;
    const PairKey key = keyOf(*a, *b);
    auto it = findPair(key);
    if (it != touching_.end() && it->first == key) {
        ++it->second;
        return;  // another shape of the pair already touches
    }
    // findPair() returned the sorted position, so inserting there keeps the list fit for binary
    // search.
    touching_.insert(it, {key, 1});

    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    Began e;
    e.a = a;
    e.b = b;
    e.nodeA = a->node();
    e.nodeB = b->node();
    const b2Vec2 pa = placeOf(ba, a->frame_);
    const b2Vec2 pb = placeOf(bb, b->frame_);
    e.positionA = toUnits(pa);
    e.positionB = toUnits(pb);
    e.trigger = fa->IsSensor() || fb->IsSensor();
    // The midpoint of the two nodes stands in when there is no contact point, as with sensors.
    b2Vec2 at = 0.5f * (pa + pb);
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int count = contact->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) e.points.push_back(toUnits(wm.points[i]));
        e.normal = Vec2{wm.normal.x, wm.normal.y};
        if (count > 0) at = wm.points[0];
    } else {
        // Sensors have no manifold to take a normal from, so the direction from A to B is used.
        e.normal = (e.positionB - e.positionA).normalized();
    }
    // B's velocity as seen from A: if A moves right at 3 and B rests, this is (-3, 0).
    e.relativeVelocity =
        toUnits(bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at));
    begun_.push_back(std::move(e));
}

std::vector<std::pair<PhysicsEvents::PairKey, int>>::iterator PhysicsEvents::findPair(
    const PairKey& key) {
    return std::lower_bound(touching_.begin(), touching_.end(), key,
                            [](const auto& t, const PairKey& k) { return t.first < k; });
}

void PhysicsEvents::EndContact(b2Contact* contact) {
    Collider* a = colliderOf(contact->GetFixtureA());
    Collider* b = colliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    const PairKey key = keyOf(*a, *b);
    auto it = findPair(key);
    // A collider of two circles resting on a floor counts 2; lifting one leaves 1, and the pair
    // still touches.
    if (it != touching_.end() && it->first == key && --it->second <= 0) touching_.erase(it);
}

bool PhysicsEvents::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    const Collider* a = colliderOf(fa);
    const Collider* b = colliderOf(fb);
    if (!a || !b) return a == b;  // both unowned (nothing we make), or a shape on its way out
    if (a == b) return false;
    // A shared non-zero group overrides the masks: positive collides, negative doesn't.
    if (a->group_ != 0 && a->group_ == b->group_) return a->group_ > 0;
    // Both sides must accept the other's layer; one refusal is enough to let them pass through.
    return (a->mask_ & layerBit(b->layer_)) != 0 && (b->mask_ & layerBit(a->layer_)) != 0;
}

void PhysicsEvents::SayGoodbye(b2Joint* joint) {
    world_.forgetJoint(joint);
}

void PhysicsEvents::SayGoodbye(b2Fixture* fixture) {
    // Box2D is destroying this fixture itself, so the collider must drop its pointer or later
    // setters would write to freed memory.
    if (Collider* c = colliderOf(fixture)) std::erase(c->fixtures_, fixture);
}

}  // namespace eng
