/*
 * Moves its node vertically at a steady speed and turns it round whenever a countdown runs out.
 * The countdown and the direction carry over from frame to frame.
 */
#include "game/fight/Publics.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/platform/Services.h"

namespace ringside {

void Publics::describe(eng::Fields<Publics>& f) {
    f.addEnum("state", &Publics::state, {{"Up", ConfetiState::Up}, {"Down", ConfetiState::Down}});
    f.add("duration", &Publics::duration);
    f.add("currentDuration", &Publics::currentDuration);
    f.add("speed", &Publics::speed);
}
ENG_REGISTER_COMPONENT(Publics);

void Publics::SetState() {
    const float roll = eng::services().random.range(0.0f, 3.0f);
    state = roll >= 1.5f ? ConfetiState::Down : ConfetiState::Up;
}

void Publics::OnCyclic() {
    const float dt = eng::time().deltaTime;
    // currentDuration starts at 0 by default, so the first frame already turns: a spectator set to
    // Up begins by going down. The turning frame also moves, in the new direction.
    if (currentDuration > 0) {
        currentDuration -= dt;
    } else {
        state = state == ConfetiState::Up ? ConfetiState::Down : ConfetiState::Up;
        currentDuration = duration;
    }
    const float step = dt * speed * (state == ConfetiState::Up ? 1.0f : -1.0f);
    const eng::Vec3 p = node()->position();
    node()->setPosition({p.x, p.y + step, p.z});
}

}  // namespace ringside
