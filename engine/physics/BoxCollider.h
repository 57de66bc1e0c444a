#pragma once
// A rectangle, centred on `offset` in its node's local units.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
  public:
    static void describe(Fields<BoxCollider>& f);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);

  protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    Vec2 size_{1, 1};
    Vec2 offset_;
};

}  // namespace eng
