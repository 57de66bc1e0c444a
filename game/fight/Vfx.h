#pragma once
// An effect or hit text that gives itself back to its pool after `time` seconds (unless it
// loops), and in any case when the match ends.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Routine.h"
#include "game/core/EventListener.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/GameState.h"

namespace ringside {

class Vfx : public ToggleBehaviour {
  public:
    int damage = 0;
    float time = 1;  // seconds of game time
    bool isLoop = false;

    static void describe(eng::Fields<Vfx>& f);
    void OnGameState(GameStateEvent changed);
    void Return();
    void PenaltyReturn();
    // Shows for `seconds` from now (a stun's stars, set to the stun's length).
    void Restart(float seconds);

  protected:
    void OnAppear() override;
    void OnCyclic() override {}
    void OnDisappear() override;

  private:
    eng::Routine Lifetime();
    eng::RoutineHandle mLifetime;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &Vfx::OnGameState};
};

}  // namespace ringside
