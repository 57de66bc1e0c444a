#pragma once
// Folds the steering keys (arrows, WASD), a gamepad's d-pad and its left stick into one
// direction for Input::setSteer. Backends feed it as events arrive and read direction() once
// per frame after them.
//
//   steer.key(SteerState::Left, true);        // left arrow or A went down
//   steer.stick(-32768, 0);                   // raw SDL axis values, y down
//   input.setSteer(steer.direction());
#include <cstdint>

#include "engine/core/Math.h"

namespace eng {

class SteerState {
  public:
    enum Dir { Left = 0, Right, Up, Down };
    enum class Source { Keys, Pad };  // arrows/WASD and the d-pad count separately
    // Fraction of a stick's travel that reads as centred: worn sticks rest a little off.
    static constexpr float kDeadZone = 0.25f;

    void key(Dir dir, bool down, Source from = Source::Keys);
    // Raw axis values (-32768..32767), y down as SDL reports them.
    void stick(int x, int y);
    // Forget everything held (focus lost, pad unplugged: their releases may never come).
    void clear();
    void clearPad();

    // y up, length 0..1: a digital direction is always full tilt (diagonals too); the stick's
    // tilt beyond the dead zone is rescaled to 0..1. Held keys win over the stick.
    Vec2 direction() const;

  private:
    std::uint8_t held_[2] = {0, 0};  // per source, a bit per Dir
    Vec2 stick_;                     // -1..1, y up
};

}  // namespace eng
