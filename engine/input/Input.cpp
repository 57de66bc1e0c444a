/*
 * Turns pointer, key and focus events into held state and one-frame edges. beginFrame has to run
 * before a frame's events are fed, because it clears the edges they set; position, held state,
 * touches and steering carry over.
 */
#include "engine/input/Input.h"

namespace eng {

Input& input() {
    static Input i;
    return i;
}

void Input::beginFrame() {
    down_ = false;
    up_ = false;
    back_ = false;
    wheel_ = 0;
    fullscreenToggle_ = false;
    pause_ = false;
    confirm_ = false;
    focusChanged_ = false;
}

void Input::pressPointer(Vec2 at) {
    position_ = at;
    // A repeated press while held raises no second edge.
    if (!held_) down_ = true;
    held_ = true;
    keysSteer_ = false;
}

void Input::movePointer(Vec2 to) {
    // Only a drag takes the steering back: a mouse resting on the window jitters.
    if (held_ && (to.x != position_.x || to.y != position_.y)) keysSteer_ = false;
    position_ = to;
}

void Input::setSteer(Vec2 direction) {
    // Feeding an unchanged direction must not take the steering back from a drag.
    if (direction.x == steer_.x && direction.y == steer_.y) return;
    steer_ = direction;
    keysSteer_ = true;
}

void Input::releasePointer(Vec2 at) {
    position_ = at;
    // A press and release within one frame leave both edges set.
    if (held_) up_ = true;
    held_ = false;
}

void Input::setFocus(bool focus) {
    if (focus == focus_) return;
    focus_ = focus;
    focusChanged_ = true;
}

}  // namespace eng
