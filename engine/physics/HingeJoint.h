#pragma once
// A pin: the two bodies turn freely about the anchor, within limits if asked, driven by a motor
// if asked. Angles are of this body relative to the connected one, from the rest angle, in
// degrees; motor speed in degrees/s, motor torque in kg·units²/s².
#include "engine/physics/Joint.h"

namespace eng {

class HingeJoint : public Joint {
  public:
    static void describe(Fields<HingeJoint>& f);

    bool useLimits() const { return useLimits_; }
    float lowerAngle() const { return lowerAngle_; }
    float upperAngle() const { return upperAngle_; }
    void setLimits(bool on, float lowerDegrees, float upperDegrees);

    bool useMotor() const { return useMotor_; }
    float motorSpeed() const { return motorSpeed_; }
    float maxMotorTorque() const { return maxMotorTorque_; }
    void setMotor(bool on, float degreesPerSecond, float maxTorque);

    // This body's angle relative to the connected one, from the rest angle (degrees).
    float angle() const;

  protected:
    float joinRotation(float own, float connected) const override;
    b2Joint* make(b2World& world, b2Body* connected, b2Body* own, b2Vec2 connectedLocal,
                  b2Vec2 ownLocal, float restRadians) const override;

  private:
    bool useLimits_ = false;
    float lowerAngle_ = 0;
    float upperAngle_ = 0;
    bool useMotor_ = false;
    float motorSpeed_ = 0;
    float maxMotorTorque_ = 0;
};

}  // namespace eng
