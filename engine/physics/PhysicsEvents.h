#pragma once
// What Box2D tells the physics world while it steps. Nothing here runs game code or changes the
// world: contacts that begin are written down (with their world points, normal and relative
// velocity, taken while Box2D still has them) and handed out after the step; the filter decides
// who touches whom from the colliders' layers, masks and groups; and a body's joints and shapes
// that Box2D destroys along with it are forgotten by their components.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/physics/ContactBegan.h"

namespace eng {

class Collider;
class PhysicsWorld;

class PhysicsEvents final : public b2ContactListener,
                            public b2ContactFilter,
                            public b2DestructionListener {
  public:
    using Began = ContactBegan;

    // Room for what a busy match reaches (two ragdolls in a ring: about 40 touching pairs, a
    // dozen contacts begun in one step), so the lists do not grow in the middle of a match.
    static constexpr std::size_t kTouchingRoom = 256;
    static constexpr std::size_t kBegunRoom = 64;

    explicit PhysicsEvents(PhysicsWorld& world) : world_(world) {
        touching_.reserve(kTouchingRoom);
        begun_.reserve(kBegunRoom);
    }

    // The collider that made a fixture; nullptr for fixtures of no collider.
    static Collider* colliderOf(b2Fixture* fixture);

    // Hands the contacts begun since the last call to `out` (emptied first); the two lists
    // trade their storage, so neither allocates once both have grown.
    void takeBegun(std::vector<Began>& out) {
        out.clear();
        out.swap(begun_);
    }
    // Drops what is known about a collider whose shapes leave without Box2D saying so.
    void forget(const Collider& collider);
    void clear();

    // b2ContactListener
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // b2ContactFilter
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // b2DestructionListener
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

  private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    static PairKey keyOf(const Collider& a, const Collider& b);

    PhysicsWorld& world_;
    std::vector<Began> begun_;
    // Touching fixture pairs per collider pair, sorted by pair: a collider made of several
    // shapes begins a contact once, when its first shape starts touching. A sorted vector
    // (a few dozen pairs in a match) keeps its storage where a map would allocate per pair.
    std::vector<std::pair<PairKey, int>> touching_;
    std::vector<std::pair<PairKey, int>>::iterator findPair(const PairKey& key);
};

}  // namespace eng
