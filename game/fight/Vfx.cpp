/*
 * Starts a wait on each activation and hands the effect back when it ends: to its pool, or by
 * switching its node off when it has none. A game state of None or Clear cuts that wait short,
 * looping or not.
 */
#include "game/fight/Vfx.h"

#include "engine/core/Node.h"
#include "game/core/Eventon.h"
#include "game/core/ObjectPooling.h"

namespace ringside {

void Vfx::describe(eng::Fields<Vfx>& f) {
    f.add("damage", &Vfx::damage);
    f.add("time", &Vfx::time);
    f.add("isLoop", &Vfx::isLoop);
}
ENG_REGISTER_COMPONENT(Vfx);

void Vfx::OnAppear() {
    mLifetime = startRoutine(Lifetime());
    gameStateListener_.Listen();
}

void Vfx::OnDisappear() {
    gameStateListener_.Stop();
    mLifetime = {};
}

eng::Routine Vfx::Lifetime() {
    co_await eng::Wait{time};
    Return();
}

void Vfx::Restart(float seconds) {
    time = seconds;
    // A looping effect would ignore the end of the new wait, since Return does nothing while
    // isLoop is set.
    isLoop = false;
    stopRoutine(mLifetime);
    mLifetime = startRoutine(Lifetime());
}

void Vfx::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param == GameState::None || param == GameState::Clear) PenaltyReturn();
}

void Vfx::Return() {
    if (isLoop) return;
    if (ObjectPooling* p = get<ObjectPooling>())
        p->Return();
    else
        node()->setActive(false);
}

void Vfx::PenaltyReturn() {
    stopRoutine(mLifetime);
    mLifetime = {};
    if (ObjectPooling* p = get<ObjectPooling>())
        p->Return();
    else
        node()->setActive(false);
}

}  // namespace ringside
