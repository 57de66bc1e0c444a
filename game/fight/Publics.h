#pragma once
// A spectator of the arena, bobbing up and down: `duration` seconds each way at `speed`
// world units per second, in scaled time (the crowd stands still while the game is paused).
#include "engine/assets/ComponentRegistry.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/ConfetiState.h"

namespace ringside {

class Publics : public ToggleBehaviour {
  public:
    ConfetiState state = ConfetiState::Up;
    float duration = 0.5f;      // seconds per direction
    float currentDuration = 0;  // seconds left in the current direction
    float speed = 2.5f;         // world units per second

    static void describe(eng::Fields<Publics>& f);

    // A random starting direction, even odds.
    void SetState();

  protected:
    void OnAppear() override {}
    void OnCyclic() override;
    void OnDisappear() override {}
};

}  // namespace ringside
