#pragma once
// The press effect of a button: while the pointer holds it down the object grows by
// scaleBonus on every axis (with the click sound), and it returns to its size on release.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

namespace ringside {

class ButtonEffector : public eng::Behaviour,
                       public eng::PointerDownHandler,
                       public eng::PointerUpHandler {
  public:
    eng::Vec3 scale = eng::Vec3::one();  // the object's local scale, taken at each activation
    float scaleBonus = 0.25f;            // added to each axis while pressed

    static void describe(eng::Fields<ButtonEffector>& f);

    // Press: grows (and clicks) unless the object's button is not interactable.
    void OnScaleUp();
    // Release: back to `scale`, interactable or not.
    void OnReScale();

    void onPointerDown(const eng::PointerEvent&) override { OnScaleUp(); }
    void onPointerUp(const eng::PointerEvent&) override { OnReScale(); }

  protected:
    void onActivated() override;
};

}  // namespace ringside
