#include "game/fight/StickDrager.h"

#include "engine/core/Layers.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/core/Eventon.h"
#include "game/core/Singleton.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameManager.h"
#include "game/fight/PlayGate.h"

namespace ringside {
namespace {

constexpr float kProbeRadius = 0.01f;  // units: the knob's own point
constexpr float kKeyKnobReach = 1.5f;  // units from the base the knob shows full tilt at

void SetZ0(eng::Node* n) {
    eng::Vec3 p = n->position();
    p.z = 0;
    n->setPosition(p);
}

}  // namespace

void StickDrager::describe(eng::Fields<StickDrager>& f) {
    f.add("root", &StickDrager::root);
    f.add("stick", &StickDrager::stick);
    f.add("handle", &StickDrager::handle);
    f.add("looker", &StickDrager::looker);
    f.add("stickCLamp", &StickDrager::stickCLamp);
    // A list of layer names or a bit mask.
    f.custom("clampLayer", [](StickDrager& s, const eng::Json& j, eng::BuildContext& ctx) {
        if (j.is_number_unsigned() || j.is_number_integer()) {
            s.clampLayer = j.get<unsigned>();
            return;
        }
        if (!j.is_array()) eng::fields::fail(ctx, "a list of layer names or a bit mask");
        s.clampLayer = 0;
        for (const auto& name : j) {
            const int index = name.is_string() ? eng::layerIndex(name.get<std::string>()) : -1;
            if (index < 0) eng::fields::fail(ctx, "a defined layer name");
            s.clampLayer |= eng::layerBit(index);
        }
    });
}
ENG_REGISTER_COMPONENT(StickDrager);

void StickDrager::OnAppear() {
    gameStateListener_.Listen();
}

void StickDrager::OnDisappear() {
    gameStateListener_.Stop();
}

void StickDrager::OnGameState(GameStateEvent changed) {
    const GameState param = changed.state;
    if (param == GameState::None || param == GameState::Clear) Reset();
}

eng::Vec2 StickDrager::PointerWorld() const {
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vec2 px = eng::input().pointerPosition();
    return cam ? cam->screenToWorld(px) : px;
}

void StickDrager::ShowStick(bool shown) {
    shown_ = shown;
    if (eng::Node* b = stick.get()) b->setActive(shown);
    if (eng::Node* h = handle.get()) h->setActive(shown);
    if (!shown) OnIgnore();
}

void StickDrager::OnCyclic() {
    if (const bool shown = !PlayGate::IsHeld(PlayHold::Result); shown != shown_) ShowStick(shown);
    if (!PlayGate::Counts(PlayAction::Stick)) return;
    GameManager* game = Singleton<GameManager>::Instance();
    if (!game || game->GetState() != GameState::Play) return;
    eng::Node* base = stick.get();
    eng::Node* knob = handle.get();
    eng::Node* arrow = looker.get();
    eng::Node* clampPoint = stickCLamp.get();
    if (!base || !knob || !arrow || !clampPoint) return;
    const eng::Input& in = eng::input();
    if (in.keysSteer()) {
        SteerFromKeys(in.steer());
        return;
    }
    if (in.pointerDown()) {
        const eng::Vec3 w{PointerWorld(), 0};
        node()->setPosition(w);
        base->setPosition(w);
        Eventon<StickPressedEvent>::Trigger(StickPressedEvent{});
    } else if (in.pointerHeld()) {
        const eng::Vec3 w{PointerWorld(), 0};
        // The allowed area is tested where the knob goes now. Testing where it was would let a
        // knob held outside jump between the finger and the clamp point on alternate frames.
        eng::PhysicsWorld* physics = eng::PhysicsWorld::current();
        const bool inside = physics && physics->overlapCircle(w.xy(), kProbeRadius, clampLayer);
        knob->setPosition(w);
        direction = knob->position().xy() - node()->position().xy();
        arrow->setActive(true);
        if (direction.lengthSquared() > 1e-10f) arrow->setUp(direction.normalized());
        if (!inside) knob->setPosition(clampPoint->position());
        SetZ0(base);
        SetZ0(knob);
        SetZ0(arrow);
    } else if (in.pointerUp() || direction.lengthSquared() > 0 || arrow->activeSelf()) {
        // Released now, or earlier while another screen had the stick frozen (a knock-out's
        // revive offer over a drag): a drag left behind must not go on steering the player.
        OnIgnore();
    }
}

void StickDrager::SteerFromKeys(eng::Vec2 steer) {
    if (steer.lengthSquared() <= 0) {
        if (direction.lengthSquared() > 0 || (looker && looker->activeSelf())) OnIgnore();
        return;
    }
    // The stick stays at its resting place and shows the tilt there.
    if (direction.lengthSquared() <= 0) {
        Reset();
        Eventon<StickPressedEvent>::Trigger(StickPressedEvent{});  // closes the drag hint
    }
    direction = steer;
    const eng::Vec3 at = node()->position();
    if (eng::Node* knob = handle.get()) knob->setPosition({at.xy() + steer * kKeyKnobReach, 0});
    if (eng::Node* arrow = looker.get()) {
        arrow->setActive(true);
        arrow->setUp(steer.normalized());
    }
}

void StickDrager::OnIgnore() {
    Reset();
    if (eng::Node* arrow = looker.get()) {
        arrow->setRotation(0);
        arrow->setActive(false);
    }
}

void StickDrager::Reset() {
    direction = {0, 0};
    if (eng::Node* r = root.get()) node()->setPosition(r->position());
    const eng::Vec3 at = node()->position();
    const eng::Vec3 flat{at.x, at.y, 0};
    if (eng::Node* b = stick.get()) b->setPosition(flat);
    if (eng::Node* h = handle.get()) h->setPosition(flat);
    if (eng::Node* l = looker.get()) {
        l->setRotation(0);
        l->setPosition(flat);
    }
}

}  // namespace ringside
