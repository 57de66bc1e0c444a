#pragma once
// The computer fighter: lunges at the player every attackDelay seconds. Its knock-out is
// announced by Unit; what follows it is decided above the match.
#include "engine/assets/ComponentRegistry.h"
#include "game/fight/Unit.h"
#include "game/progression/EnemyDataset.h"

namespace ringside {

class Enemy : public Unit {
  public:
    EnemyData enemy;  // copied in at initialisation
    float delay = 0;  // seconds until the next lunge; kept when the object is reused

    static void describe(eng::Fields<Enemy>& f);

    void Init(const EnemyData& data);
    void Move();
    int GetCrit() const { return enemy.critRate; }
    int GetStun() const { return enemy.stunRate; }

  protected:
    void OnAppear() override {}
    void OnCyclic() override { Move(); }
    void OnDisappear() override {}
};

}  // namespace ringside
