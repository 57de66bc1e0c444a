/*
 * Sets up, steers and revives the player's fighter, taking its strength from the equipment and its
 * name from the player record. Init and Regen both announce the hit points on the bus after
 * changing them.
 */
#include "game/fight/Player.h"

#include "engine/core/Node.h"
#include "game/core/GameConfig.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/FightEvents.h"
#include "game/fight/StickDrager.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"

namespace ringside {

void Player::describe(eng::Fields<Player>& f) {
    f.add("isRevice", &Player::isRevice);
}
ENG_REGISTER_COMPONENT(Player);

void Player::OnAppear() {
    isRevice = false;
}

void Player::Init() {
    isRevice = false;
    Equiptment* e = GetEquiptment();
    CharacterManager* c = Singleton<CharacterManager>::Instance();
    // Returning here leaves hp and power as they were and announces nothing, though isRevice is
    // already cleared.
    if (!e || !c || !c->GetPlayerData()) return;
    const PlayerData& data = *c->GetPlayerData();
    e->Dress(OutfitOf(data));
    // Read after Dress, so that the values belong to the outfit just put on.
    hp = static_cast<float>(e->GetHp());
    power = static_cast<float>(e->GetPower());
    const std::string name = data.name.value_or("");
    HitPointsEvent shown{Character::Player, name, hp, hp};
    Eventon<HitPointsEvent>::Trigger(&shown);
}

void Player::Move() {
    StickDrager* stick = Singleton<StickDrager>::Instance();
    Body* body = GetBody();
    if (!stick || !body) return;
    const eng::Vec3 d = stick->GetDirection();
    // A squared length under 1e-8 is a tilt under 0.0001 units: the stick counts as centred and no
    // velocity is set.
    if (eng::Vec2{d.x, d.y}.lengthSquared() < 1e-8f) return;
    body->SetVelocity({d.x, d.y}, GameConfig::playerPower);
}

// Leaves isRevice alone, so an offer already made stays recorded until Init or OnAppear clears it.
void Player::Regen() {
    Equiptment* e = GetEquiptment();
    CharacterManager* c = Singleton<CharacterManager>::Instance();
    if (!e || !c) return;
    hp = static_cast<float>(e->GetHp());
    if (Body* body = GetBody()) {
        const eng::Vec3 p = node()->position();
        // The player's own position serves as the push, so it points away from the origin: at (3,
        // 4) it is (3, 4).
        body->OnCollision({p.x, p.y}, GameConfig::collisionDuration);
    }
    const PlayerData* data = c->GetPlayerData();
    const std::string name = data ? data->name.value_or("") : "";
    HitPointsEvent shown{Character::Player, name, hp, static_cast<float>(e->GetHp())};
    Eventon<HitPointsEvent>::Trigger(&shown);
}

}  // namespace ringside
