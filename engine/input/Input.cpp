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
    focusChanged_ = false;
}

void Input::pressPointer(Vec2 at) {
    position_ = at;
    if (!held_) down_ = true;
    held_ = true;
}

void Input::movePointer(Vec2 to) { position_ = to; }

void Input::releasePointer(Vec2 at) {
    position_ = at;
    if (held_) up_ = true;
    held_ = false;
}

void Input::setFocus(bool focus) {
    if (focus == focus_) return;
    focus_ = focus;
    focusChanged_ = true;
}

}  // namespace eng
