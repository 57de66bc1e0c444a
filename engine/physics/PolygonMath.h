#pragma once
// Plane geometry for colliders, in whatever length unit the caller uses.
#include <vector>

#include "engine/core/Math.h"

namespace eng::polygon {

// Twice the signed area; positive when the points run counter-clockwise.
float signedArea2(const std::vector<Vec2>& points);
// True for a convex outline without reflex corners (either winding; collinear points allowed).
bool isConvex(const std::vector<Vec2>& points);
// Counter-clockwise convex hull. Points closer than `weld` to one already taken are dropped;
// collinear points on the hull are dropped too.
std::vector<Vec2> convexHull(const std::vector<Vec2>& points, float weld);
// The counter-clockwise convex polygon with every edge moved inward by `distance`; empty when
// the polygon is too thin for that.
std::vector<Vec2> inset(const std::vector<Vec2>& ccwConvex, float distance);
// Splits a simple (non-self-intersecting) outline into triangles, counter-clockwise each.
// Degenerate corners are skipped; an outline that is not simple gives what ear clipping finds.
std::vector<std::vector<Vec2>> triangulate(const std::vector<Vec2>& points);
// Every component finite.
bool finite(Vec2 v);

}  // namespace eng::polygon
