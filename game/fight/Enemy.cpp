#include "game/fight/Enemy.h"

#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "game/ads/UIRevice.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/GameManager.h"
#include "game/progression/Equiptment.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/ui/IsOpen.h"

namespace ringside {

void Enemy::describe(eng::Fields<Enemy>& f) {
    f.add("delay", &Enemy::delay);
}
ENG_REGISTER_COMPONENT(Enemy);

void Enemy::OnAppear() {
    Eventon<UnitDeathEvent>::EventStatic += MakeHandler(this, &Enemy::OnUnitDeathEvent);
}

void Enemy::OnDisappear() {
    Eventon<UnitDeathEvent>::EventStatic -= MakeHandler(this, &Enemy::OnUnitDeathEvent);
}

void Enemy::Init(const EnemyData& data) {
    enemy = data;
    Equiptment* e = GetEquiptment();
    if (!e) return;
    e->InitSkin(enemy.skin);
    e->InitFace(enemy.face);
    e->InitHair(enemy.hair);
    e->InitShirt(enemy.shirt);
    e->InitGlove(enemy.glove);
    e->InitPant(enemy.pant);
    e->InitShoe(enemy.shoe);
    e->ShowLook(enemy);
    hp = static_cast<float>(e->GetHp());
    power = static_cast<float>(e->GetPower());
    if (UIGameplay* ui = UIGameplay::Instance(); ui && IsOpen<UIGameplay>())
        ui->OnLblDisplay(Character::Enemy, enemy.name.value_or(""), hp, hp);
}

void Enemy::Move() {
    if (delay > 0) {
        delay -= eng::time().deltaTime;
        return;
    }
    GameManager* game = Singleton<GameManager>::Instance();
    if (!game || !game->GetPlayer() || IsOpen<UIRevice>()) return;
    const eng::Vec3 p = game->GetPlayer()->position();
    const eng::Vec3 self = node()->position();
    if (Body* body = GetBody())
        body->SetVelocity({p.x - self.x, p.y - self.y}, GameConfig::enemyPower);
    delay = enemy.attackDelay;
}

int Enemy::GetTotalHp() {
    Equiptment* e = GetEquiptment();
    return e ? e->GetHp() : 0;
}

void Enemy::OnUnitDeathEvent(UnitDeathEvent* param) {
    if (!param || param->unit != this || IsOpen<UIFinish>()) return;
    UIFinish::Show();
    if (UIFinish* finish = UIFinish::Instance()) finish->OnVictory(true);
}

}  // namespace ringside
