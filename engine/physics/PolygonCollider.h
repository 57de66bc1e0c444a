#pragma once
// An outline of points in its node's local units. A convex outline is one shape (split into
// pieces of eight corners when it has more); a concave one is split into triangles. The outline
// must not cross itself.
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class PolygonCollider : public Collider {
  public:
    static void describe(Fields<PolygonCollider>& f);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

  protected:
    void buildShapes(const Affine2& toBody, ShapeList& out) const override;

  private:
    std::vector<Vec2> points_;
};

}  // namespace eng
