#pragma once
// On a fighter's gloves: when the glove starts touching the other fighter, one punch is
// resolved by the punch rules (crit and stun rolls, damage, knock-back of both) and applied;
// the struck fighter's hit points and the punch go out on the bus for the HUD and the effects.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Contact.h"

namespace ringside {

class Player;
class Enemy;

class HitBox : public eng::Behaviour {
  public:
    static void describe(eng::Fields<HitBox>&) {}

    // A roll against a percent rate: a uniform draw in [0, 100] at or above 100 - rate.
    static bool Roll(int rate);

    Player* PlayerComponent();
    Enemy* EnemyComponent();

  protected:
    void onContactBegin(const eng::Contact& contact) override;

  private:
    eng::Ref<Player> mPlayerComponent;
    eng::Ref<Enemy> mEnemyComponent;
};

}  // namespace ringside
