#pragma once
// Moves a fighter: the root's rigid body is driven by velocity (steering, lunges, knock-backs)
// while the limbs follow under physics. Owns the switch between match mode (physics on,
// animator off) and posed mode, the knock-back block during which steering is ignored, the
// hurt face shown meanwhile, and the return of the fighter to its pool when a match ends.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Math.h"
#include "engine/physics/RigidBody.h"
#include "game/core/EventListener.h"
#include "game/core/ObjectPooling.h"
#include "game/core/ToggleBehaviour.h"
#include "game/fight/FightEvents.h"
#include "game/fight/GameState.h"
#include "game/fight/JointClamp.h"

namespace ringside {

struct ShowClosedEvent;
class Equiptment;

class Body : public ToggleBehaviour {
  public:
    float blockDuration = 0;              // seconds left during which steering is ignored
    std::vector<JointClamp> jointClamps;  // set on the template

    static void describe(eng::Fields<Body>& f);

    // Unit vector of direction times speed (units/s), unless blocked or play is held back.
    void SetVelocity(eng::Vec2 direction, float speed);
    // Knock-back: velocity direction x 25 (direction not normalised), blocked for the time.
    void OnCollision(eng::Vec2 direction, float blockDuration);
    void EnablePhysic(bool isEnable);
    void EnableAnimator(bool isEnable);
    void SetAnim(const std::string& anim);
    eng::Animator* GetAnimator() const { return mAnimator.get(); }
    bool IsBlock() const { return blockDuration > 0; }
    void OnGameState(GameStateEvent changed);
    // The pre-match show closed: a fighter it posed goes back to its pool.
    void OnShowClosed(ShowClosedEvent param);
    void Return();
    void Clamp();

    ObjectPooling* Pooling();
    Equiptment* GetEquiptment();
    eng::RigidBody* Body2D();
    eng::Animator* Animator();

  protected:
    void OnAppear() override;
    void OnCyclic() override;
    void OnDisappear() override;

  private:
    eng::Ref<ObjectPooling> mPooling;
    eng::Ref<Equiptment> mEquiptment;
    eng::Ref<eng::RigidBody> mBody2D;
    eng::Ref<eng::Animator> mAnimator;

  private:
    // The bus subscriptions, on while the behaviour is active.
    EventListener<GameStateEvent> gameStateListener_{this, &Body::OnGameState};
    EventListener<ShowClosedEvent> showClosedListener_{this, &Body::OnShowClosed};
};

}  // namespace ringside
