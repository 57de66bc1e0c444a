#include "game/fight/HitBox.h"

#include <cstdio>
#include <string>

#include "engine/core/Node.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/ads/UIRevice.h"
#include "game/core/Events.h"
#include "game/core/GameConfig.h"
#include "game/core/ObjectManager.h"
#include "game/core/Singleton.h"
#include "game/fight/Body.h"
#include "game/fight/Character.h"
#include "game/fight/Enemy.h"
#include "game/fight/GameManager.h"
#include "game/fight/Player.h"
#include "game/fight/TxtHit.h"
#include "game/fight/Vfx.h"
#include "game/progression/CharacterManager.h"
#include "game/progression/Equiptment.h"
#include "game/screens/UIFinish.h"
#include "game/screens/UIGameplay.h"
#include "game/screens/UIPreShow.h"
#include "game/ui/IsOpen.h"

namespace ringside {

ENG_REGISTER_COMPONENT(HitBox);

namespace {

constexpr float kStunFactor = 10;  // a stun blocks ten times as long as a plain knock

std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Where a world point appears in the hit-text layer's own units (window pixels with y up on an
// overlay canvas).
eng::Vec2 ToUiPool(eng::Vec2 world, eng::Node* uiPool) {
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 px = cam ? cam->worldToScreen(world) : world;
    const eng::Canvas* canvas = uiPool ? uiPool->get<eng::Canvas>() : nullptr;
    return canvas ? canvas->screenToWorld(px) : px;
}

}  // namespace

bool HitBox::Roll(int rate) {
    const float u = eng::services().random.range(0.0f, 100.0f);
    return u >= 100.0f - static_cast<float>(rate);
}

CharacterManager* HitBox::CharacterMng() {
    if (!mCharacterMng) mCharacterMng = Singleton<CharacterManager>::Instance();
    return mCharacterMng.get();
}

Player* HitBox::PlayerComponent() {
    if (!mPlayerComponent) mPlayerComponent = node()->getInParent<Player>();
    return mPlayerComponent.get();
}

Enemy* HitBox::EnemyComponent() {
    if (!mEnemyComponent) mEnemyComponent = node()->getInParent<Enemy>();
    return mEnemyComponent.get();
}

void HitBox::onContactBegin(const eng::Contact& contact) {
    eng::Node* other = contact.other.get();
    if (!other || other->get<HitBox>()) return;
    if (IsOpen<UIRevice>() || IsOpen<UIFinish>() || IsOpen<UIPreShow>()) return;
    const eng::Vec2 c = contact.points.empty() ? node()->position().xy() : contact.points.front();

    bool crit = false;
    bool stun = false;
    float damage = 0;
    eng::Node* head = nullptr;
    bool labelled = false;
    CharacterManager* characters = CharacterMng();

    Player* player = PlayerComponent();
    Enemy* enemy = EnemyComponent();
    if (player) {
        Enemy* target = other->getInParent<Enemy>();
        if (!target) return;
        Body* own = player->GetBody();
        Body* struck = target->GetBody();
        if (!own || !struck || own->IsBlock() || struck->IsBlock()) return;
        if (characters && characters->GetPlayerData()) {
            crit = Roll(characters->GetPlayerData()->critRate);
            stun = Roll(characters->GetPlayerData()->stunRate);
        }
        damage = player->GetDamage() * (crit ? 2.0f : 1.0f);
        target->OnHpMinus(static_cast<int>(damage));
        const eng::Vec2 d = target->node()->position().xy() - player->node()->position().xy();
        struck->OnCollision(
            d, stun ? kStunFactor * GameConfig::collisionDuration : GameConfig::collisionDuration);
        own->OnCollision(-d, 0);
        if (Equiptment* e = target->GetEquiptment()) head = e->GetHead();
        UIGameplay* hud = UIGameplay::Instance();
        if (!hud || !IsOpen<UIGameplay>()) return;
        hud->OnLblDisplay(Character::Enemy, characters ? characters->enemy.name.value_or("") : "",
                          target->GetHp(), static_cast<float>(target->GetTotalHp()));
        labelled = true;
    } else if (enemy) {
        Player* target = other->getInParent<Player>();
        if (!target) return;
        Body* own = enemy->GetBody();
        Body* struck = target->GetBody();
        if (!own || !struck || own->IsBlock() || struck->IsBlock()) return;
        crit = Roll(enemy->GetCrit());
        stun = Roll(enemy->GetStun());
        damage = enemy->GetDamage() * (crit ? 2.0f : 1.0f);
        target->OnHpMinus(static_cast<int>(damage));
        const eng::Vec2 d = target->node()->position().xy() - enemy->node()->position().xy();
        struck->OnCollision(
            d, stun ? kStunFactor * GameConfig::collisionDuration : GameConfig::collisionDuration);
        own->OnCollision(-d, 0);
        if (Equiptment* e = target->GetEquiptment()) head = e->GetHead();
        UIGameplay* hud = UIGameplay::Instance();
        if (!hud || !IsOpen<UIGameplay>()) return;
        hud->OnLblDisplay(Character::Player, characters ? characters->player.name.value_or("") : "",
                          target->GetHp(), static_cast<float>(target->GetTotalHp()));
        labelled = true;
    }
    GameManager* game = Singleton<GameManager>::Instance();
    if (!labelled || !game) return;

    // The stars last as long as the stun: a fresh stun restarts the ones already shown.
    if (stun && head) {
        constexpr float kStunSeconds = kStunFactor * GameConfig::collisionDuration;
        Vfx* stars = nullptr;
        for (const auto& child : head->children())
            if (Vfx* v = child->get<Vfx>(); v && child->activeSelf()) stars = v;
        if (!stars)
            if (eng::Node* fx = ObjectManager::Call(game->node(), head->position(),
                                                    "Prefab/Object/Vfx/vfx_stun", true)) {
                fx->setParent(head, true);
                fx->setLocalScale(eng::Vec3::one());
                fx->setPosition(head->position());
                fx->setUp(head->up());
                stars = fx->get<Vfx>();
            }
        if (stars) stars->Restart(kStunSeconds);
    }
    eng::Node* uiPool = game->GetUIPool();
    if (!uiPool) return;
    Eventon<VibrateEvent>::Trigger(VibrateEvent{});
    const eng::Vec2 s = ToUiPool(c, uiPool);
    const float scale = crit ? 2.0f : 1.0f;
    if (eng::Node* splash =
            ObjectManager::Call(uiPool, {s, 0}, "Prefab/Object/Vfx/vfx_water_hit", true)) {
        splash->setParent(game->node(), true);
        splash->setPosition({c, 0});
        splash->setLocalScale({scale, scale, scale});
    }
    const char* textPath = crit ? "Prefab/Object/Vfx/txt_crit_hit" : "Prefab/Object/Vfx/txt_hit";
    if (eng::Node* text = ObjectManager::Call(uiPool, {s, 0}, textPath, true)) {
        text->setParent(uiPool, true);
        text->setPosition({s, 0});
        text->setLocalScale({scale, scale, scale});
        if (TxtHit* t = text->get<TxtHit>()) t->OnDisplay((crit ? "CRIT " : "") + Number(damage));
    }
}

}  // namespace ringside
