#pragma once
// Pointer and key input of the current frame. The backend fills it before the frame runs;
// game code and the screen toolkit read it. Mouse and touch both arrive as pointers with
// screen positions in window pixels (y down); a touch never also arrives as a mouse press.
// Keys and a gamepad add a steering direction and the pause, confirm and back presses.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct Touch {
    long long id = 0;
    Vec2 position;  // window pixels
    enum class Phase { Began, Moved, Stationary, Ended } phase = Phase::Began;
};

class Input {
  public:
    // Primary pointer (left mouse button, or the first finger).
    bool pointerDown() const { return down_; }  // pressed this frame
    bool pointerHeld() const { return held_; }  // held (including the frame it was pressed)
    bool pointerUp() const { return up_; }      // released this frame
    Vec2 pointerPosition() const { return position_; }
    // Fingers on the screen this frame (mouse presses do not count).
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    // Mouse wheel notches turned this frame: positive away from the player (scroll up).
    float wheel() const { return wheel_; }
    bool backPressed() const { return back_; }        // Escape, the device back key, pad B
    bool pausePressed() const { return pause_; }      // P, pad Start (Escape is backPressed)
    bool confirmPressed() const { return confirm_; }  // Enter, pad A
    // Steering from the arrow keys, WASD, a pad's left stick and d-pad: y up, length 0..1
    // (1 at full tilt). keysSteer() is true while these are what last moved: a drag
    // started after them takes over until they move again.
    Vec2 steer() const { return steer_; }
    bool keysSteer() const { return keysSteer_; }
    bool fullscreenToggle() const { return fullscreenToggle_; }  // F11
    bool hasFocus() const { return focus_; }
    bool focusChanged() const { return focusChanged_; }

    // --- fed by backends and test drivers --------------------------------------
    void beginFrame();  // clears the per-frame edges
    void pressPointer(Vec2 at);
    void movePointer(Vec2 to);
    void releasePointer(Vec2 at);
    void setTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
    void turnWheel(float notches) { wheel_ += notches; }
    void pressBack() { back_ = true; }
    void pressPause() { pause_ = true; }
    void pressConfirm() { confirm_ = true; }
    // The keys' and pad's direction now (see SteerState); a change makes them the steering
    // input, and so does a pointer press or drag for the pointer.
    void setSteer(Vec2 direction);
    void pressFullscreenToggle() { fullscreenToggle_ = true; }
    void setFocus(bool focus);

  private:
    bool down_ = false, held_ = false, up_ = false;
    Vec2 position_;
    std::vector<Touch> touches_;
    float wheel_ = 0;
    bool back_ = false, fullscreenToggle_ = false;
    bool pause_ = false, confirm_ = false;
    Vec2 steer_;
    bool keysSteer_ = false;
    bool focus_ = true, focusChanged_ = false;
};

// The input of the running engine.
Input& input();

}  // namespace eng
