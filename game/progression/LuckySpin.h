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
    // Turns the wheel onto a slot drawn elsewhere (no draw of its own): from where the wheel
    // stands, with as many whole turns as bring the spin nearest `seconds` long at 60 frames a
    // second, so it ends with the border that walks to the same slot.
    void SpinTo(int slot, float seconds);
    // Frames a spin from `from` to `to` degrees takes at `speed` degrees a frame at the start.
    static int SpinFrames(float from, float to, float speed);

  protected:
    void onFrame() override;
};

}  // namespace ringside
