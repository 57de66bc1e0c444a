/*
 * Hands a rectangle to physics as one four-corner polygon in the body frame; each setter refreshes
 * so that shapes already in the world are rebuilt.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/ShapeList.h"

namespace eng {

void BoxCollider::describe(Fields<BoxCollider>& f) {
    describeCommon(f);
    f.add("size", &BoxCollider::size_);
    f.add("offset", &BoxCollider::offset_);
}
ENG_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    refresh();
}

void BoxCollider::setOffset(Vec2 offset) {
    offset_ = offset;
    refresh();
}

void BoxCollider::buildShapes(const Affine2& toBody, ShapeList& out) const {
    // Absolute halves keep the corner order for a negative size: (-4, 2) gives h = (2, 1).
    const Vec2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    const Vec2 o = offset_;
    out.polygons.push_back(
        {toBody.apply({o.x - h.x, o.y - h.y}), toBody.apply({o.x + h.x, o.y - h.y}),
         toBody.apply({o.x + h.x, o.y + h.y}), toBody.apply({o.x - h.x, o.y + h.y})});
}

}  // namespace eng
