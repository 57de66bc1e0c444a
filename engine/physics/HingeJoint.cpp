/*
 * Pins two bodies with optional limits and a motor. The fields hold degrees and game units and are
 * converted whenever they reach Box2D, either in make() or, while a joint exists, in the setters.
 * Before a joint is made, joinRotation() picks a starting rotation that lies within the limits.
 */
#include "engine/physics/HingeJoint.h"

#include <box2d/b2_revolute_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/physics/PhysicsUnits.h"

namespace eng {

using namespace units;

void HingeJoint::describe(Fields<HingeJoint>& f) {
    describeCommon(f);
    f.add("useLimits", &HingeJoint::useLimits_);
    f.add("lowerAngle", &HingeJoint::lowerAngle_);
    f.add("upperAngle", &HingeJoint::upperAngle_);
    f.add("useMotor", &HingeJoint::useMotor_);
    f.add("motorSpeed", &HingeJoint::motorSpeed_);
    f.add("maxMotorTorque", &HingeJoint::maxMotorTorque_);
}
ENG_REGISTER_COMPONENT(HingeJoint);

namespace {
b2RevoluteJoint* revolute(b2Joint* j) {
    return static_cast<b2RevoluteJoint*>(j);
}
// An angle brought into (-180, 180].
float wrapped(float degrees) {
    // fmod keeps the sign, so one correction is enough: 270 becomes -90, -190 becomes 170, and
    // -180 becomes 180.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}
}  // namespace

void HingeJoint::setLimits(bool on, float lowerDegrees, float upperDegrees) {
    useLimits_ = on;
    // Sorted because Box2D requires the lower limit not to exceed the upper.
    lowerAngle_ = std::min(lowerDegrees, upperDegrees);
    upperAngle_ = std::max(lowerDegrees, upperDegrees);
    if (b2Joint* j = box2dJoint()) {
        revolute(j)->EnableLimit(on);
        revolute(j)->SetLimits(toRadians(lowerAngle_), toRadians(upperAngle_));
    }
}

void HingeJoint::setMotor(bool on, float degreesPerSecond, float maxTorque) {
    useMotor_ = on;
    motorSpeed_ = degreesPerSecond;
    maxMotorTorque_ = maxTorque;
    if (b2Joint* j = box2dJoint()) {
        revolute(j)->EnableMotor(on);
        revolute(j)->SetMotorSpeed(toRadians(degreesPerSecond));
        revolute(j)->SetMaxMotorTorque(torqueToBox2d(maxTorque));
    }
}

// A live joint reports its own angle. Otherwise it is worked out from the rotations, with a
// missing body counting as 0; that result is not wrapped, so it can exceed 180 either way.
float HingeJoint::angle() const {
    if (b2Joint* j = box2dJoint()) return toDegrees(revolute(j)->GetJointAngle());
    const RigidBody* own = node() ? node()->get<RigidBody>() : nullptr;
    const RigidBody* other = connectedBody.get();
    return (own ? own->rotation() : 0.0f) - (other ? other->rotation() : 0.0f) - restAngle();
}

float HingeJoint::joinRotation(float own, float connected) const {
    if (!useLimits_) return own;
    // A limb that swung out of its range while the joint was off comes back to the nearest limit.
    const float lo = std::min(lowerAngle_, upperAngle_), hi = std::max(lowerAngle_, upperAngle_);
    // Wrapping comes before clamping so that whole turns don't count as out of range: with limits
    // -45 and 45 and the other angles 0, 350 becomes -10 and stays, while 100 is brought to 45.
    const float rel = std::clamp(wrapped(own - connected - restAngle()), lo, hi);
    return connected + restAngle() + rel;
}

b2Joint* HingeJoint::make(b2World& world, b2Body* connected, b2Body* own, b2Vec2 connectedLocal,
                          b2Vec2 ownLocal, float restRadians) const {
    auto d = baseDef<b2RevoluteJointDef>(connected, own, connectedLocal, ownLocal, restRadians);
    d.enableLimit = useLimits_;
    // Sorted again because fields loaded through describe() don't pass through setLimits().
    d.lowerAngle = toRadians(std::min(lowerAngle_, upperAngle_));
    d.upperAngle = toRadians(std::max(lowerAngle_, upperAngle_));
    d.enableMotor = useMotor_;
    d.motorSpeed = toRadians(motorSpeed_);
    d.maxMotorTorque = torqueToBox2d(maxMotorTorque_);
    return world.CreateJoint(&d);
}

}  // namespace eng
