#include "game/fight/Player.h"

#include "engine/core/Node.h"
#include "game/ads/UIRevice.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/StickDrager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/ui/IsOpen.h"

namespace ringside {

void Player::describe(eng::Fields<Player>& f) {
    f.add("isRevice", &Player::isRevice);
}
ENG_REGISTER_COMPONENT(Player);

CharacterManager* Player::CharacterMng() {
    if (!mCharacterMng) mCharacterMng = Singleton<CharacterManager>::Instance();
    return mCharacterMng.get();
}

void Player::OnAppear() {
    isRevice = false;
    Eventon<UnitDeathEvent>::EventStatic += MakeHandler(this, &Player::OnUnitDeathEvent);
}

void Player::OnDisappear() {
    Eventon<UnitDeathEvent>::EventStatic -= MakeHandler(this, &Player::OnUnitDeathEvent);
}

void Player::Init() {
    isRevice = false;
    Equiptment* e = GetEquiptment();
    CharacterManager* c = CharacterMng();
    if (!e || !c || !c->GetPlayerData()) return;
    const PlayerData& data = *c->GetPlayerData();
    e->InitSkin(data.skin);
    e->InitHair(data.hair ? data.hair->equipted : 0);
    e->InitFace(data.face);
    e->InitShirt(data.shirt ? data.shirt->equipted : 0);
    e->InitGlove(data.glove ? data.glove->equipted : 0);
    e->InitPant(data.pant ? data.pant->equipted : 0);
    e->InitShoe(data.shoe ? data.shoe->equipted : 0);
    hp = static_cast<float>(e->GetHp());
    power = static_cast<float>(e->GetPower());
    if (UIGameplay* ui = UIGameplay::Instance(); ui && IsOpen<UIGameplay>())
        ui->OnLblDisplay(Character::Player, data.name.value_or(""), hp, hp);
}

void Player::Move() {
    StickDrager* stick = Singleton<StickDrager>::Instance();
    Body* body = GetBody();
    if (!stick || !body) return;
    const eng::Vec3 d = stick->GetDirection();
    if (eng::Vec2{d.x, d.y}.lengthSquared() < 1e-8f) return;
    body->SetVelocity({d.x, d.y}, GameConfig::playerPower);
}

void Player::Regen() {
    Equiptment* e = GetEquiptment();
    CharacterManager* c = CharacterMng();
    if (!e || !c) return;
    hp = static_cast<float>(e->GetHp());
    if (Body* body = GetBody()) {
        const eng::Vec3 p = node()->position();
        body->OnCollision({p.x, p.y}, GameConfig::collisionDuration);
    }
    if (UIGameplay* ui = UIGameplay::Instance(); ui && IsOpen<UIGameplay>()) {
        const PlayerData* data = c->GetPlayerData();
        ui->OnLblDisplay(Character::Player, data ? data->name.value_or("") : "", hp,
                         static_cast<float>(e->GetHp()));
    }
}

int Player::GetTotalHp() {
    Equiptment* e = GetEquiptment();
    return e ? e->GetHp() : 0;
}

void Player::OnUnitDeathEvent(UnitDeathEvent* param) {
    if (!param || param->unit != this || IsOpen<UIFinish>()) return;
    if (!isRevice) {
        isRevice = true;
        if (!IsOpen<UIRevice>()) UIRevice::Show();
        return;
    }
    UIFinish::Show();
    if (UIFinish* finish = UIFinish::Instance()) finish->OnVictory(false);
}

}  // namespace ringside
