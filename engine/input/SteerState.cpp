/*
 * Merges held direction keys, pad buttons and an analogue stick into one steering vector no longer
 * than 1, with anything digital taking precedence over the stick.
 */
#include "engine/input/SteerState.h"

#include <algorithm>

namespace eng {

void SteerState::key(Dir dir, bool down, Source from) {
    // Each source has its own bits, so releasing a direction on one does not cancel it on the
    // other.
    std::uint8_t& bits = held_[from == Source::Keys ? 0 : 1];
    const auto bit = static_cast<std::uint8_t>(1u << dir);
    bits = down ? static_cast<std::uint8_t>(bits | bit) : static_cast<std::uint8_t>(bits & ~bit);
}

void SteerState::stick(int x, int y) {
    // -32768 would reach a hair past -1 when divided by 32767.
    const auto unit = [](int v) {
        return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
    };
    stick_ = {unit(x), -unit(y)};
}

void SteerState::clear() {
    held_[0] = 0;
    clearPad();
}

void SteerState::clearPad() {
    held_[1] = 0;
    stick_ = {};
}

Vec2 SteerState::direction() const {
    const unsigned bits = held_[0] | held_[1];
    const auto on = [bits](Dir d) { return (bits >> d) & 1u ? 1.0f : 0.0f; };
    const Vec2 digital{on(Right) - on(Left), on(Up) - on(Down)};
    // Right with Up gives about (0.71, 0.71). Opposite directions cancel out, and then the stick
    // decides.
    if (digital.lengthSquared() > 0) return digital.normalized();
    const float tilt = std::min(1.0f, stick_.length());
    if (tilt <= kDeadZone) return {};
    // Rescaled so the output grows from 0 at the dead zone's edge to 1 at full tilt, without a
    // jump; a tilt midway between them gives 0.5.
    return stick_.normalized() * ((tilt - kDeadZone) / (1 - kDeadZone));
}

}  // namespace eng
