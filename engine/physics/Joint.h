#pragma once
// Holds the RigidBody of this node to another body (or to a fixed point of the world).
//
// `anchor` is a point on this node in its local units; `connectedAnchor` the matching point on
// the connected body's node in its local units, or a world point when there is no connected
// body. With autoConnectedAnchor (the default, unless a template gives connectedAnchor) the
// connected anchor and the rest angle between the two bodies are taken from their pose the first
// time the joint is made, and kept from then on.
//
// Switching the joint off (setEnabled(false), or deactivating its node) takes it out of the
// world; switching it on again first moves this node's body back onto the anchor, then joins it,
// so a limb re-joins where it belongs instead of being yanked across. Joints join at the next
// physics update (the next fixed step, or the end of the frame).
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"

// Box2D stays behind the engine: its types are only named here, never defined.
class b2Body;
class b2Joint;
class b2World;
struct b2Vec2;

namespace eng {

class PhysicsWorld;

class Joint : public Behaviour {
  public:
    ~Joint() override;

    Ref<RigidBody> connectedBody;  // empty: held to the world
    Vec2 anchor;                   // local units of this node
    Vec2 connectedAnchor;          // local units of the connected node, or world units
    bool autoConnectedAnchor = true;
    bool collideConnected = false;

    // In the world now.
    bool isConnected() const { return joint_ != nullptr; }
    // Rest angle of this body relative to the connected one (degrees), once known.
    float restAngle() const { return restAngle_; }
    // The world places of the two anchors (equal while the joint holds them together).
    Vec2 worldAnchor() const;
    Vec2 connectedWorldAnchor() const;
    b2Joint* box2dJoint() const { return joint_; }

  protected:
    Joint() = default;
    template <class T>
    static void describeCommon(Fields<T>& f);

    // The rotation (degrees) this body is given before the joint is made, from its own and the
    // connected body's rotation.
    virtual float joinRotation(float own, float connected) const = 0;
    // Makes the Box2D joint between the two bodies; anchors in metres in each body's frame.
    virtual b2Joint* make(b2World& world, b2Body* connected, b2Body* own, b2Vec2 connectedLocal,
                          b2Vec2 ownLocal, float restRadians) const = 0;
    // What every kind's Box2D definition shares (the two bodies, their anchors, the rest angle
    // and whether they collide); a kind's make() adds its own fields.
    template <class Def>
    Def baseDef(b2Body* connected, b2Body* own, const b2Vec2& connectedLocal,
                const b2Vec2& ownLocal, float restRadians) const {
        Def d;
        d.bodyA = connected;
        d.bodyB = own;
        d.localAnchorA = connectedLocal;
        d.localAnchorB = ownLocal;
        d.referenceAngle = restRadians;
        d.collideConnected = collideConnected;
        return d;
    }

    void onActivated() override;
    void onDeactivated() override;

  private:
    friend class PhysicsWorld;
    friend class PhysicsEvents;

    b2Joint* joint_ = nullptr;
    PhysicsWorld* world_ = nullptr;  // set while the world has this joint on its list
    bool configured_ = false;        // connected anchor and rest angle known
    float restAngle_ = 0;
    bool warned_ = false;
};

template <class T>
void Joint::describeCommon(Fields<T>& f) {
    f.add("connectedBody", static_cast<Ref<RigidBody> T::*>(&Joint::connectedBody));
    f.add("anchor", static_cast<Vec2 T::*>(&Joint::anchor));
    // Giving the connected anchor means it is not to be taken from the pose.
    f.custom("connectedAnchor", [](T& c, const Json& j, BuildContext& ctx) {
        Joint& joint = c;
        fields::read(j, joint.connectedAnchor, ctx);
        joint.autoConnectedAnchor = false;
    });
    f.add("autoConnectedAnchor", static_cast<bool T::*>(&Joint::autoConnectedAnchor));
    f.add("collideConnected", static_cast<bool T::*>(&Joint::collideConnected));
    f.custom("enabled", [](T& c, const Json& j, BuildContext& ctx) {
        bool on = true;
        fields::read(j, on, ctx);
        c.setEnabled(on);
    });
}

}  // namespace eng
