#pragma once
// Resizes a model with a two-finger gesture. The first point follows the first finger while
// two fingers touch the screen; the second stays at its mirror image through the world
// origin. Each frame the two points are compared with where they were the frame before and
// the model's scale grows or shrinks by a fixed step per axis, within [min, max].
//
// On a desktop the mouse wheel makes the same gesture: each frame the wheel turns, the first
// point moves diagonally (up and left to grow, down and right to shrink) by kWheelStep
// window pixels, starting under the mouse.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/fight/BODY_KIND.h"

namespace ringside {

class Scale2DInputor : public eng::Behaviour {
  public:
    static constexpr float kWheelStep = 8;  // window pixels the first point moves per wheel frame

    eng::Vec2 firstTouch;   // lower point, previous frame
    eng::Vec2 secondTouch;  // upper point, previous frame
    eng::Vec2 firstDrag;    // lower point, this frame
    eng::Vec2 secondDrag;   // upper point, this frame

    static void describe(eng::Fields<Scale2DInputor>& f);

    void SetSpeed(float value) { scalingSpeed = value; }
    float GetSpeed() const { return scalingSpeed; }
    void SetMin(float value) { min = value; }
    float GetMin() const { return min; }
    void SetMax(float value) { max = value; }
    float GetMax() const { return max; }
    void SetModel(eng::Node* model) { scalingModel = model; }
    eng::Node* GetModel() const { return scalingModel.get(); }
    void SetFirstPoint(eng::Node* point) { firstPoint = point; }
    eng::Node* GetFirstPoint() const { return firstPoint.get(); }
    void SetSecondPoint(eng::Node* point) { secondPoint = point; }
    eng::Node* GetSecondPoint() const { return secondPoint.get(); }

    // One frame of the gesture (run every frame).
    void OnScale();

  protected:
    void onActivated() override { Init(); }
    void onFrame() override { OnScale(); }

  private:
    void Init();
    void Scaling();
    void ScaleUp(VECTOR axis);
    void ScaleDown(VECTOR axis);
    void FollowWheel();

    eng::Ref<eng::Node> scalingModel;
    eng::Ref<eng::Node> firstPoint;
    eng::Ref<eng::Node> secondPoint;
    float scalingSpeed = 0.1f;  // scale change per frame and axis
    float min = 0.5f;
    float max = 2;
    bool wheelPlaced_ = false;  // the wheel has put the first point under the mouse
};

}  // namespace ringside
