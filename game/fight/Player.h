#pragma once
// The fighter steered with the stick.
#include "engine/assets/ComponentRegistry.h"
#include "game/fight/Unit.h"

namespace ringside {

class Player : public Unit {
  public:
    bool isRevice = false;  // the revive offer was already made in this match (set above the
                            // match, by what decides a knock-out's outcome)

    static void describe(eng::Fields<Player>& f);

    // Dresses the fighter from the player record and takes hit points and power from it.
    void Init();
    // Steering: the stick's direction at speed 35 units/s while the stick is off centre.
    void Move();
    // The revive: full hit points again, thrown from the centre, blocked 0.25 s.
    void Regen();
    void SetRevice(bool value) { isRevice = value; }

  protected:
    void OnAppear() override;
    void OnCyclic() override { Move(); }
    void OnDisappear() override {}
};

}  // namespace ringside
