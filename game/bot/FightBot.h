#pragma once
// Plays the player's side of a match through the real input, the way a thumb would: it
// presses the pointer on the stick side of the screen and, every frame, drags toward a point
// just below where the opponent stands on screen. After each punch it lands it lifts the thumb for
// a moment, as a player does to see what happened, and then touches down again. Call Step() once
// before each frame.
#include "engine/core/Math.h"

namespace ringside {

class FightBot {
  public:
    // Window pixels the knob is held from where the thumb first touched.
    float reach = 90;
    // Where the thumb touches down, as fractions of the window (left, lower part).
    eng::Vec2 touchPoint{0.3f, 0.72f};
    // World units below the opponent's root that the thumb steers for: coming in from under
    // the opponent's raised arms lands a glove on its body instead of on its guard.
    float underGuard = 3;
    // Real seconds the thumb stays off the screen after a landed punch.
    float letGo = 0.2f;

    // Steers toward the opponent while a match runs; lets go otherwise.
    void Step();
    // Lifts the thumb (if down).
    void Release();
    bool IsPressing() const { return pressing_; }

  private:
    bool pressing_ = false;
    eng::Vec2 anchor_;
    float lastEnemyHp_ = -1;  // the opponent's hit points seen on the last step
    float resting_ = 0;       // seconds left before the thumb touches down again
};

}  // namespace ringside
