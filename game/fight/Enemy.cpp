/*
 * Sets a fighter up from an enemy record and drives its lunges with a timer. Init dresses it
 * before reading hit points and power, then announces them as both current and total; Move refills
 * the timer from the same record.
 */
#include "game/fight/Enemy.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"
#include "game/progression/Equiptment.h"

namespace ringside {

void Enemy::describe(eng::Fields<Enemy>& f) {
    f.add("delay", &Enemy::delay);
}
ENG_REGISTER_COMPONENT(Enemy);

void Enemy::Init(const EnemyData& data) {
    enemy = data;
    Equiptment* e = GetEquiptment();
    if (!e) return;
    e->Dress(OutfitOf(enemy));
    e->ShowLook(enemy);
    hp = static_cast<float>(e->GetHp());
    power = static_cast<float>(e->GetPower());
    // The event holds only a view of this string, so it has to outlive the Trigger call.
    const std::string name = enemy.name.value_or("");
    HitPointsEvent shown{Character::Enemy, name, hp, hp};
    Eventon<HitPointsEvent>::Trigger(&shown);
}

void Enemy::Move() {
    if (delay > 0) {
        delay -= eng::time().deltaTime;
        return;
    }
    GameManager* game = Singleton<GameManager>::Instance();
    // The delay stays used up while lunging is held back, so the lunge comes on the first frame
    // that permits it.
    if (!game || !game->GetPlayer() || !PlayGate::Counts(PlayAction::Lunge)) return;
    const eng::Vec3 p = game->GetPlayer()->position();
    const eng::Vec3 self = node()->position();
    if (Body* body = GetBody())
        body->SetVelocity({p.x - self.x, p.y - self.y}, GameConfig::enemyPower);
    delay = enemy.attackDelay;
}

}  // namespace ringside
