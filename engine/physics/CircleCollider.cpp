/*
 * Hands a circle to physics with its centre and radius mapped into the body frame; each setter
 * refreshes so that shapes already in the world are rebuilt.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeList.h"

namespace eng {

void CircleCollider::describe(Fields<CircleCollider>& f) {
    describeCommon(f);
    f.add("radius", &CircleCollider::radius_);
    f.add("offset", &CircleCollider::offset_);
}
ENG_REGISTER_COMPONENT(CircleCollider);

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    refresh();
}

void CircleCollider::setOffset(Vec2 offset) {
    offset_ = offset;
    refresh();
}

void CircleCollider::buildShapes(const Affine2& toBody, ShapeList& out) const {
    const float sx = Vec2{toBody.a, toBody.b}.length();
    const float sy = Vec2{toBody.c, toBody.d}.length();
    // Radius 0.5 under scales 2 and 3 becomes 1.5; a negative radius counts as positive.
    out.circles.push_back({toBody.apply(offset_), std::fabs(radius_) * std::max(sx, sy)});
}

}  // namespace eng
