#include "game/hud/HitFeedback.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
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

// A hit text's scale when it shows (it grows from there).
float HitScale(bool crit) {
    return crit ? 2.0f : 1.0f;
}

}  // namespace

void PrepareHitTexts() {
    GameManager* game = Singleton<GameManager>::Instance();
    eng::RenderSystem* render = eng::RenderSystem::current();
    eng::Node* uiPool = game ? game->GetUIPool() : nullptr;
    if (!render || !render->listWanted() || !uiPool) return;
    // Hit texts are placed straight under the hit layer: a canvas unit of theirs at scale 1
    // is the layer's scale in window pixels.
    eng::Canvas* canvas = uiPool->get<eng::Canvas>();
    const float layer = canvas ? canvas->scaleFactor() : 1.0f;
    for (const bool crit : {false, true}) {
        std::shared_ptr<const eng::Template> asset;
        try {
            asset = eng::assets().loadTemplate(TextPath(crit));
        } catch (const eng::AssetError&) {
            continue;  // ShowHitFeedback reports it when a hit needs it
        }
        if (!asset) continue;
        const std::unique_ptr<eng::Node> text = eng::assets().build(*asset);
        const eng::UiText* label = text ? text->get<eng::UiText>() : nullptr;
        const TxtHit* grow = text ? text->get<TxtHit>() : nullptr;
        const Vfx* life = text ? text->get<Vfx>() : nullptr;
        if (!label || !grow || !life) continue;
        // It grows for its lifetime, and a frame more when its last step lands after the wait.
        const float frame = 1.0f / static_cast<float>(std::max(1, eng::time().targetFrameRate));
        const float from = HitScale(crit);
        const float to = from + grow->speed * (life->time + frame);
        const float pixels = label->fontSize * layer;
        // "%g" of a damage: digits, and a point when it has a fraction.
        render->prepareText(crit ? "CRIT 0123456789." : "0123456789.", pixels * from,
                            pixels * to, label->bold);
    }
}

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
    const float scale = HitScale(o.crit);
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
