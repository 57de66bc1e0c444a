#pragma once
// What a collider is made of, in the frame of the body it hangs on (game units): circles and
// convex polygons of at most eight corners. The physics world turns them into Box2D shapes.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct ShapeList {
    struct Circle {
        Vec2 center;
        float radius = 0;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;
};

}  // namespace eng
