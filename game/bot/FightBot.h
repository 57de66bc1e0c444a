#pragma once
// Plays the player's side of a match through the real input, the way a thumb would: it
// presses the pointer on the stick side of the screen and, every frame, drags toward where
// the opponent stands on screen. Call Step() once before each frame.
#include "engine/core/Math.h"

namespace ringside {

class FightBot {
  public:
    // Window pixels the knob is held from where the thumb first touched.
    float reach = 90;
    // Where the thumb touches down, as fractions of the window (left, lower part).
    eng::Vec2 touchPoint{0.3f, 0.72f};

    // Steers toward the opponent while a match runs; lets go otherwise.
    void Step();
    // Lifts the thumb (if down).
    void Release();
    bool IsPressing() const { return pressing_; }

  private:
    bool pressing_ = false;
    eng::Vec2 anchor_;
};

}  // namespace ringside
