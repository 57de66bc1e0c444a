#pragma once
// A fighter: hit points, punch power, damage and death. Player and Enemy derive from it and
// sit on the root of a fighter template next to its Body and Equiptment.
#include "engine/core/Object.h"
#include "game/core/ToggleBehaviour.h"

namespace ringside {

class Body;
class Equiptment;

class Unit : public ToggleBehaviour {
  public:
    float hp = 0;     // current hit points
    float power = 0;  // damage of one normal punch

    // Takes `value` hit points off (ignored between matches and while play is held back, see
    // PlayGate); below 1 the fighter is at 0 and announces its death (UnitDeathEvent).
    void OnHpMinus(int value);
    Body* GetBody();
    Equiptment* GetEquiptment();
    float GetHp() const { return hp; }
    // Full hit points: what the clothes give (0 without them).
    int GetTotalHp();
    float GetDamage() const { return power; }
    void PlaySound();

  protected:
    Unit() = default;

  private:
    eng::Ref<Equiptment> mEquiptment;
    eng::Ref<Body> mBody;
};

}  // namespace ringside
