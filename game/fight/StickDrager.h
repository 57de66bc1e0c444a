#pragma once
// The floating stick that steers the player. Where the finger first touches, the base is
// placed; while it is held the knob follows it and base -> knob is the steering direction.
// The drawn knob is held inside an allowed area (a collider on clampLayer); releasing
// recentres everything. The keys and a pad steer too (eng::Input::steer): whichever moved
// last steers, and the knob then shows their tilt around the resting place. Works while the
// time scale is 0.
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "game/core/EventListener.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/GameState.h"

namespace ringside {

class StickDrager : public ToggleBehaviour {
  public:
    eng::Vec2 direction;             // knob - base, world units; zero when idle
    eng::Ref<eng::Node> root;        // resting place
    eng::Ref<eng::Node> stick;       // the base ring
    eng::Ref<eng::Node> handle;      // the knob
    eng::Ref<eng::Node> looker;      // the arrow, shown while dragging
    eng::Ref<eng::Node> stickCLamp;  // where the knob goes once it left the allowed area
    unsigned clampLayer = 0;         // layer mask of the allowed area's collider

    static void describe(eng::Fields<StickDrager>& f);
    void OnGameState(GameStateEvent changed);
    void OnIgnore();
    void Reset();
    eng::Vec3 GetDirection() const { return {direction.x, direction.y, 0}; }

  protected:
    void OnAppear() override;
    void OnCyclic() override;
    void OnDisappear() override;

  private:
    eng::Vec2 PointerWorld() const;
    // The ring and the knob are drawn only while the match can be steered: the result hides
    // them.
    void ShowStick(bool shown);
    bool shown_ = true;
    void SteerFromKeys(eng::Vec2 steer);

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &StickDrager::OnGameState};
};

}  // namespace ringside
