/*
 * Turns the movement of two mirrored points into a change of a model's scale. Each frame OnScale
 * reads the points, lets Scaling compare them with the remembered pair, and only then moves the
 * first point by touch or wheel. A movement therefore reaches the scale one frame later.
 */
#include "game/fight/Scale2DInputor.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/input/Input.h"

namespace ringside {

void Scale2DInputor::describe(eng::Fields<Scale2DInputor>& f) {
    f.add("scalingModel", &Scale2DInputor::scalingModel);
    f.add("firstPoint", &Scale2DInputor::firstPoint);
    f.add("secondPoint", &Scale2DInputor::secondPoint);
    f.add("scalingSpeed", &Scale2DInputor::scalingSpeed);
    f.add("min", &Scale2DInputor::min);
    f.add("max", &Scale2DInputor::max);
}
ENG_REGISTER_COMPONENT(Scale2DInputor);

void Scale2DInputor::Init() {
    firstTouch = secondTouch = firstDrag = secondDrag = {0, 0};
    wheelPlaced_ = false;
}

void Scale2DInputor::OnScale() {
    eng::Node* model = scalingModel.get();
    eng::Node* first = firstPoint.get();
    eng::Node* second = secondPoint.get();
    if (!model || !first || !second) return;
    const eng::Vec3 p = first->position();
    second->setPosition({-p.x, -p.y, 0});
    firstDrag = {p.x, p.y};
    secondDrag = {-p.x, -p.y};
    // firstDrag is the lower of the two points.
    if (firstDrag.y > secondDrag.y) std::swap(firstDrag, secondDrag);
    Scaling();
    const eng::Input& in = eng::input();
    if (in.touchCount() > 1) {
        const eng::Vec2 finger = in.touches().front().position;
        first->setPosition({finger.x, finger.y, 0});
    } else if (in.wheel() != 0) {
        FollowWheel();
    }
}

void Scale2DInputor::FollowWheel() {
    eng::Node* first = firstPoint.get();
    const eng::Input& in = eng::input();
    const eng::Vec3 now = first->position();
    // The limit is 16 pixels: a point just above it is still above 8 after one step, so a step
    // alone does not carry it past zero.
    if (!wheelPlaced_ || now.x <= 2 * kWheelStep || now.y <= 2 * kWheelStep) {
        // Start under the mouse (again when the point neared the window's corner, where it
        // would cross its mirror image), remembered as where the points were, so the gesture
        // does not begin with a jump.
        wheelPlaced_ = true;
        const eng::Vec2 at = in.pointerPosition();
        first->setPosition({at.x, at.y, 0});
        // With the mouse at (300, 200) and the wheel turned up, the lower point is remembered as
        // (-300, -200) and the first point ends at (292, 192). Next frame the lower point is
        // (-292, -192), which has risen, so both axes grow.
        firstTouch = {-at.x, -at.y};
        secondTouch = at;
        if (secondTouch.y < firstTouch.y) std::swap(firstTouch, secondTouch);
    }
    const eng::Vec3 p = first->position();
    const float step = in.wheel() > 0 ? kWheelStep : -kWheelStep;
    first->setPosition({p.x - step, p.y - step, 0});
}

void Scale2DInputor::Scaling() {
    const bool bothUp = firstDrag.y > firstTouch.y && secondDrag.y > secondTouch.y;
    const bool bothDown = firstDrag.y < firstTouch.y && secondDrag.y < secondTouch.y;
    if (bothUp || bothDown) return;
    const bool bothRight = firstDrag.x > firstTouch.x && secondDrag.x > secondTouch.x;
    const bool bothLeft = firstDrag.x < firstTouch.x && secondDrag.x < secondTouch.x;
    if (bothRight || bothLeft) return;
    // Height decides first: when y changed, x follows y's direction whichever way x itself moved.
    // The direction of x counts only while y is unchanged.
    const bool xChanged = firstDrag.x != firstTouch.x;
    if (firstDrag.y > firstTouch.y) {
        ScaleUp(VECTOR::Y);
        if (xChanged) ScaleUp(VECTOR::X);
    } else if (firstDrag.y < firstTouch.y) {
        ScaleDown(VECTOR::Y);
        if (xChanged) ScaleDown(VECTOR::X);
    } else if (firstDrag.x > firstTouch.x) {
        ScaleUp(VECTOR::X);
    } else if (firstDrag.x < firstTouch.x) {
        ScaleDown(VECTOR::X);
    }
    // Stored after the comparisons, as the starting point for the next frame's.
    firstTouch = firstDrag;
    secondTouch = secondDrag;
}

void Scale2DInputor::ScaleUp(VECTOR axis) {
    // OnScale has already returned if there is no model, so it is not tested again here.
    eng::Node* model = scalingModel.get();
    eng::Vec3 s = model->localScale();
    // Only the upper limit is applied, so a scale that starts below min climbs step by step and
    // does not jump to it.
    if (axis == VECTOR::X) s.x = std::min(s.x + scalingSpeed, max);
    if (axis == VECTOR::Y) s.y = std::min(s.y + scalingSpeed, max);
    model->setLocalScale({s.x, s.y, 0});
}

void Scale2DInputor::ScaleDown(VECTOR axis) {
    eng::Node* model = scalingModel.get();
    eng::Vec3 s = model->localScale();
    if (axis == VECTOR::X) s.x = std::max(s.x - scalingSpeed, min);
    if (axis == VECTOR::Y) s.y = std::max(s.y - scalingSpeed, min);
    model->setLocalScale({s.x, s.y, 0});
}

}  // namespace ringside
