/*
 * Welds two bodies at their rest angle, rigidly or with a spring; make() and setSpring() both
 * derive the spring through springOf(), so a new and a live joint agree.
 */
#include "engine/physics/FixedJoint.h"

#include <box2d/b2_weld_joint.h>
#include <box2d/b2_world.h>

namespace eng {

void FixedJoint::describe(Fields<FixedJoint>& f) {
    describeCommon(f);
    f.add("frequency", &FixedJoint::frequency_);
    f.add("dampingRatio", &FixedJoint::dampingRatio_);
}
ENG_REGISTER_COMPONENT(FixedJoint);

namespace {
// Box2D scales the spring by the bodies' rotational inertia, which is why both are needed: the
// same frequency gives a larger stiffness on heavier pairs.
void springOf(float frequency, float dampingRatio, const b2Body* a, const b2Body* b,
              float& stiffness, float& damping) {
    stiffness = 0;  // 0 and 0: rigid
    damping = 0;
    if (frequency > 0) b2AngularStiffness(stiffness, damping, frequency, dampingRatio, a, b);
}
}  // namespace

// The values are stored first, so a joint made later picks them up even if none exists now.
void FixedJoint::setSpring(float frequencyHz, float dampingRatio) {
    frequency_ = frequencyHz;
    dampingRatio_ = dampingRatio;
    if (b2Joint* j = box2dJoint()) {
        float stiffness, damping;
        springOf(frequency_, dampingRatio_, j->GetBodyA(), j->GetBodyB(), stiffness, damping);
        auto* weld = static_cast<b2WeldJoint*>(j);
        weld->SetStiffness(stiffness);
        weld->SetDamping(damping);
    }
}

// The body's own rotation is ignored because a weld allows just one: connected at 30 with a rest
// angle of 15 gives 45.
float FixedJoint::joinRotation(float /*own*/, float connected) const {
    return connected + restAngle();
}

b2Joint* FixedJoint::make(b2World& world, b2Body* connected, b2Body* own, b2Vec2 connectedLocal,
                          b2Vec2 ownLocal, float restRadians) const {
    auto d = baseDef<b2WeldJointDef>(connected, own, connectedLocal, ownLocal, restRadians);
    springOf(frequency_, dampingRatio_, connected, own, d.stiffness, d.damping);
    return world.CreateJoint(&d);
}

}  // namespace eng
