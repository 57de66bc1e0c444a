#pragma once
// A rigid body on its node: the node follows the body after each physics step, and moving the
// node from game code moves the body. Colliders on this node and on child nodes without a body
// of their own give it its shape and mass.
//
// Units: positions in game units, velocities in units/s, angles in degrees, angular velocities in
// degrees/s, mass in kg, forces in kg·units/s², impulses in kg·units/s, torques in
// kg·units²/s². The body is in the physics world while this component is active and enabled;
// settings changed before that are kept and applied when it enters.
#include <cstdint>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace eng {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class RigidBody : public Behaviour {
  public:
    ~RigidBody() override;
    static void describe(Fields<RigidBody>& f);

    BodyType type() const { return type_; }
    void setType(BodyType type);
    // kg; 0 takes the mass from the colliders' densities.
    float mass() const { return mass_; }
    void setMass(float kg);
    // The mass the body has now (kg), from its override or its colliders; 0 outside the world.
    float currentMass() const;
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float perSecond);
    float angularDamping() const { return angularDamping_; }
    void setAngularDamping(float perSecond);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool fixed);
    // Continuous collision against other moving bodies too, so a fast limb cannot pass through
    // a thin one within a step.
    bool bullet() const { return bullet_; }
    void setBullet(bool bullet);
    // Off: the body stays in the world but neither moves nor touches anything.
    bool simulated() const { return simulated_; }
    void setSimulated(bool on);
    // Collision group of every collider of this body: bodies of one negative group never
    // collide, of one positive group always do; 0 leaves it to a RagdollGroup above (if any).
    int group() const { return group_; }
    void setGroup(int group);

    Vec2 velocity() const;
    void setVelocity(Vec2 unitsPerSecond);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    void addForce(Vec2 force);
    void addForceAtPoint(Vec2 force, Vec2 worldPoint);
    void addImpulse(Vec2 impulse);
    void addImpulseAtPoint(Vec2 impulse, Vec2 worldPoint);
    void addTorque(float torque);
    Vec2 velocityAtPoint(Vec2 worldPoint) const;

    // Where the body is (its node's world place while outside the world).
    Vec2 position() const;
    float rotation() const;
    Vec2 worldCenterOfMass() const;
    // Puts body and node at a world place and rotation at once; velocities stay.
    void moveTo(Vec2 worldPosition, float degrees);
    void moveTo(Vec2 worldPosition);

    bool inWorld() const { return body_ != nullptr; }
    bool awake() const;
    // The Box2D body (metres and radians), for engine code; nullptr outside the world.
    b2Body* box2dBody() const { return body_; }

  protected:
    void onActivated() override;
    void onDeactivated() override;
    void onDestroyed() override;

  private:
    friend class PhysicsWorld;
    void applyMass();

    BodyType type_ = BodyType::Dynamic;
    float mass_ = 0;
    float linearDamping_ = 0;
    float angularDamping_ = 0.05f;
    float gravityScale_ = 1;
    bool fixedRotation_ = false;
    bool bullet_ = false;
    bool simulated_ = true;
    int group_ = 0;

    // Velocities set while outside the world, given to the body when it enters.
    Vec2 pendingVelocity_;
    float pendingAngularVelocity_ = 0;

    // While in the world. The node's world transform stamp when physics last wrote or read it:
    // a node stamped since was moved by game code and takes its body along.
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    std::uint64_t syncedStamp_ = 0;
    int depth_ = 0;  // nodes above this one; parents are written before their children
    // The node's scale along its chain, as it was at world stamp scaleStamp_ with the tree's
    // shape at scaleTree_ (what the shapes of its colliders are checked against).
    Vec2 scale_{1, 1};
    std::uint64_t scaleStamp_ = 0;
    std::uint64_t scaleTree_ = 0;
};

}  // namespace eng
