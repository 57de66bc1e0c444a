#pragma once
// The shape of a node for physics. A collider hangs on the nearest RigidBody on its node or
// above it; without one it is a static shape that moves only when game code moves its node.
// Its collision layer is its node's layer; which layers it touches comes from the physics
// world's layer matrix unless the collider sets its own mask. A trigger reports contacts but
// pushes nothing.
//
// Units: game units; density in kg per square unit.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/physics/RigidBody.h"

class b2Body;
class b2Fixture;

namespace eng {

class PhysicsWorld;
struct ShapeList;

class Collider : public Behaviour {
  public:
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    float friction() const { return friction_; }
    void setFriction(float friction);
    // Restitution: 0 = no bounce, 1 = keeps its speed.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness);
    float density() const { return density_; }
    void setDensity(float kgPerSquareUnit);

    // Layers this collider touches (bit i = layer i); without an override the physics world's
    // layer matrix decides.
    std::optional<unsigned> collidesWith() const { return collidesWith_; }
    void setCollidesWith(std::optional<unsigned> layerMask);

    // The collision layer (the node's), the mask and group in effect.
    int collisionLayer() const {
        const int l = node() ? node()->layer() : 0;
        return l >= 0 && l < 32 ? l : 0;  // an unknown layer counts as the default one
    }
    unsigned collisionMask() const;
    int collisionGroup() const;

    // The body this collider hangs on; nullptr for a static collider or outside the world.
    RigidBody* attachedBody() const { return owner_; }
    // Hangs on a body in the world (the body may still have no usable shape for it).
    bool inWorld() const { return body_ != nullptr; }
    // Box2D shapes made for it: one per circle or convex piece.
    int shapeCount() const { return static_cast<int>(fixtures_.size()); }
    // Builds the shapes again after a change of size; the world also notices moves of the node
    // relative to its body and changes of the node's layer by itself.
    void refresh();

  protected:
    Collider() = default;
    // The shapes of this collider, mapped by `toBody` from its node's local units into the body
    // frame.
    virtual void buildShapes(const Affine2& toBody, ShapeList& out) const = 0;

    template <class T>
    static void describeCommon(Fields<T>& f);

    void onActivated() override;
    void onDeactivated() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsEvents;
    static void readMask(Collider& c, const Json& j, BuildContext& ctx);

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    float density_ = 1;
    std::optional<unsigned> collidesWith_;

    // While in the world.
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;      // the body the fixtures hang on
    bool ownsBody_ = false;       // a static body made for this collider alone
    RigidBody* owner_ = nullptr;  // the RigidBody of body_, if any; it detaches us before it goes
    std::vector<b2Fixture*> fixtures_;
    Affine2 frame_;                 // node local → body frame when the shapes were built
    std::uint64_t frameStamp_ = 0;  // transform stamps between this node and the body's, then
    Vec2 frameScale_;               // the scale of the body's node as last worked out
    // A static collider alone: its node's world stamp and the tree's shape when frameScale_ was
    // taken (a body keeps its own scale for the colliders on it).
    std::uint64_t scaleStamp_ = 0;
    std::uint64_t scaleTree_ = 0;
    std::uint64_t syncedStamp_ = 0;  // own static body: the node's world stamp as last seen
    // What the contact filter reads, refreshed on changes.
    int layer_ = 0;
    unsigned mask_ = ~0u;
    int group_ = 0;
};

template <class T>
void Collider::describeCommon(Fields<T>& f) {
    f.add("isTrigger", static_cast<bool T::*>(&Collider::trigger_));
    f.add("friction", static_cast<float T::*>(&Collider::friction_));
    f.add("bounciness", static_cast<float T::*>(&Collider::bounciness_));
    f.add("density", static_cast<float T::*>(&Collider::density_));
    // A list of layer names, or a number with one bit per layer.
    f.custom("collidesWith", [](T& c, const Json& j, BuildContext& ctx) { readMask(c, j, ctx); });
}

}  // namespace eng
