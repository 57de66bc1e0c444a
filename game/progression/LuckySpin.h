#pragma once
// A rotating fortune wheel with its own slot weights: OnSpin draws a slot and turns the wheel
// node, fast at first and slowing to a degree per frame, until it rests on that slot
// (spinAngle degrees per slot from the wheel's rest angle). It turns in game time: a paused
// game holds it.
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace ringside {

class LuckySpin : public eng::Behaviour {
  public:
    float currenSpeed = 0;   // degrees turned in the last frame
    float targetAngle = 0;   // degrees
    float currentAngle = 0;  // degrees
    int result = 0;          // the slot drawn
    bool isSpin = false;
    eng::Ref<eng::Node> slotContainer;  // the wheel
    float spinSpeed = 20;               // degrees per frame at the start of a spin
    float spinAngle = 45;               // degrees per slot
    std::vector<float> slotRates;       // one weight per slot

    static void describe(eng::Fields<LuckySpin>& f);

    void OnSpin();
    int GetResult() const { return result; }

  protected:
    void onFrame() override;
};

}  // namespace ringside
