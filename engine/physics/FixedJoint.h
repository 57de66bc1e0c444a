#pragma once
// A weld: the two bodies keep their rest pose to each other. With a frequency above 0 the weld
// gives like a spring of that frequency (Hz) and damping ratio (0 = none, 1 = critical).
#include "engine/physics/Joint.h"

namespace eng {

class FixedJoint : public Joint {
  public:
    static void describe(Fields<FixedJoint>& f);

    float frequency() const { return frequency_; }
    float dampingRatio() const { return dampingRatio_; }
    void setSpring(float frequencyHz, float dampingRatio);

  protected:
    float joinRotation(float own, float connected) const override;
    b2Joint* make(b2World& world, b2Body* connected, b2Body* own, b2Vec2 connectedLocal,
                  b2Vec2 ownLocal, float restRadians) const override;

  private:
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

}  // namespace eng
