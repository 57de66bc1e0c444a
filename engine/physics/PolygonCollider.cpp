/*
 * Keeps an outline of local points and, when shapes are built, moves it into the body's frame and
 * hands it on whole if convex, otherwise as triangles.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/physics/PolygonMath.h"
#include "engine/physics/ShapeList.h"

namespace eng {

void PolygonCollider::describe(Fields<PolygonCollider>& f) {
    describeCommon(f);
    f.add("points", &PolygonCollider::points_);
}
ENG_REGISTER_COMPONENT(PolygonCollider);

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    refresh();
}

void PolygonCollider::buildShapes(const Affine2& toBody, ShapeList& out) const {
    std::vector<Vec2> pts;
    pts.reserve(points_.size());
    // Convexity is judged on the transformed points, the same ones that are handed on.
    for (Vec2 p : points_) pts.push_back(toBody.apply(p));
    if (polygon::isConvex(pts)) {  // more than eight corners: the world fans it out
        out.polygons.push_back(std::move(pts));
        return;
    }
    for (auto& tri : polygon::triangulate(pts)) out.polygons.push_back(std::move(tri));
}

}  // namespace eng
