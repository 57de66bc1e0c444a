#pragma once
// Follows the fighters inside a clamped window and shakes on every landed punch (the
// animator state "anim_vibrate" on the camera object).
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/core/EventListener.h"
#include "game/core/Events.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/GameState.h"

namespace ringside {

class MainCamera : public ToggleBehaviour {
  public:
    eng::Vec2 clamp{8, 5};  // half-extents (units) of the window the camera's centre stays in

    static void describe(eng::Fields<MainCamera>& f);
    // At (0, 0, -10).
    void Init();
    // Beyond the player, away from the enemy, at half their distance; then clamped.
    void Follow();
    void OnVibrate(VibrateEvent param);
    void OnGameState(GameStateEvent changed);
    eng::Animator* Animator();

  protected:
    void OnAppear() override;
    void OnCyclic() override { Follow(); }
    void OnDisappear() override;

  private:
    eng::Ref<eng::Camera> mCamera;
    eng::Ref<eng::Animator> mAnimator;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &MainCamera::OnGameState};
    EventListener<VibrateEvent> vibrateListener_{this, &MainCamera::OnVibrate};
};

}  // namespace ringside
