#include "game/hud/HitFeedback.h"

#include <cstdio>
#include <string>

#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/core/Events.h"
#include "game/core/ObjectManager.h"
#include "game/core/Singleton.h"
#include "game/fight/GameManager.h"
#include "game/fight/PunchRules.h"
#include "game/fight/Unit.h"
#include "game/fight/Vfx.h"
#include "game/hud/TxtHit.h"
#include "game/progression/Equiptment.h"

namespace ringside {
namespace {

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

// The effects' asset paths, made once: a path this long built for each hit would allocate.
const std::string& StunPath() {
    static const std::string path = "Prefab/Object/Vfx/vfx_stun";
    return path;
}
const std::string& SplashPath() {
    static const std::string path = "Prefab/Object/Vfx/vfx_water_hit";
    return path;
}
const std::string& TextPath(bool crit) {
    static const std::string hit = "Prefab/Object/Vfx/txt_hit";
    static const std::string critHit = "Prefab/Object/Vfx/txt_crit_hit";
    return crit ? critHit : hit;
}

}  // namespace

eng::Color HitTextColor(Character struck, bool crit) {
    if (struck == Character::Player)
        return crit ? eng::Color{1.0f, 0.2f, 0.16f, 1} : eng::Color{1.0f, 0.42f, 0.33f, 1};
    return crit ? eng::Color{1.0f, 0.824f, 0.227f, 1} : eng::Color::white();
}

void ShowHitFeedback(PunchEvent* punch) {
    GameManager* game = Singleton<GameManager>::Instance();
    if (!punch || !punch->outcome || !game) return;
    const PunchOutcome& o = *punch->outcome;
    const eng::Vec2 c = punch->contact;
    Equiptment* looks = punch->target ? punch->target->GetEquiptment() : nullptr;
    eng::Node* head = looks ? looks->GetHead() : nullptr;

    // The stars last as long as the stun: a fresh stun restarts the ones already shown.
    if (o.stun && head) {
        Vfx* stars = nullptr;
        for (const auto& child : head->children())
            if (Vfx* v = child->get<Vfx>(); v && child->activeSelf()) stars = v;
        if (!stars)
            if (eng::Node* fx =
                    ObjectManager::Call(game->node(), head->position(), StunPath(), true)) {
                fx->setParent(head, true);
                fx->setLocalScale(eng::Vec3::one());
                fx->setPosition(head->position());
                fx->setUp(head->up());
                stars = fx->get<Vfx>();
            }
        if (stars) stars->Restart(o.defenderBlock);
    }
    eng::Node* uiPool = game->GetUIPool();
    if (!uiPool) return;
    Eventon<VibrateEvent>::Trigger(VibrateEvent{});
    const eng::Vec2 s = ToUiPool(c, uiPool);
    const float scale = o.crit ? 2.0f : 1.0f;
    if (eng::Node* splash = ObjectManager::Call(uiPool, {s, 0}, SplashPath(), true)) {
        splash->setParent(game->node(), true);
        splash->setPosition({c, 0});
        splash->setLocalScale({scale, scale, scale});
    }
    if (eng::Node* text = ObjectManager::Call(uiPool, {s, 0}, TextPath(o.crit), true)) {
        text->setParent(uiPool, true);
        text->setPosition({s, 0});
        text->setLocalScale({scale, scale, scale});
        if (TxtHit* t = text->get<TxtHit>()) {
            t->OnDisplay((o.crit ? "CRIT " : "") + Number(o.damage));
            if (eng::UiText* label = t->Txt())
                label->color = HitTextColor(punch->struck.character, o.crit);
        }
    }
}

}  // namespace ringside
