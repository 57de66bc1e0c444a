#pragma once
// A circle around `offset` in its node's local units. A stretched node keeps it round, with
// the larger of its two scales.
#include "engine/physics/Collider.h"

namespace eng {

class CircleCollider : public Collider {
  public:
    static void describe(Fields<CircleCollider>& f);

    float radius() const { return radius_; }
    void setRadius(float radius);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

  protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    float radius_ = 0.5f;
    Vec2 offset_;
};

}  // namespace eng
