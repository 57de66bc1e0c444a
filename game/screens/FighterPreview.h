#pragma once
// The player's fighter standing on a hub screen (the gym, the shop): taken from its pool,
// placed and scaled on the screen's stand, dressed in the stored outfit, out of the physics, in
// the T pose and idling a moment later. The screen keeps it as a member and returns it to its
// pool when it closes.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {
class Behaviour;
class Node;
}  // namespace eng

namespace ringside {

class Equiptment;
class ObjectPooling;

class FighterPreview {
  public:
    static constexpr const char* kPlayerPath = "Prefab/Object/Gameplay/player";
    static constexpr float kModelScale = 40;          // canvas units per fighter unit
    static constexpr float kIdleAfterSeconds = 0.1f;  // the T pose shows this long

    // Stands the fighter on `stand`; `owner` (the screen) runs its switch to idling. Nothing
    // happens without the character manager or a stand; false when no fighter came.
    bool Show(eng::Node* stand, eng::Behaviour& owner);
    // Back to its pool; the handles read empty afterwards.
    void Return();

    eng::Node* Model() const;         // nullptr when none stands
    Equiptment* Dressing() const;     // the fighter's dressing, to try items on
    eng::Animator* Animator() const;  // its animator, to play training clips
    ObjectPooling* Pooling() const;

  private:
    static eng::Routine IdleLater(eng::Ref<eng::Node> model, float seconds);

    eng::Ref<ObjectPooling> pooling_;
    eng::Ref<Equiptment> equiptment_;
    eng::Ref<eng::Animator> animator_;
};

}  // namespace ringside
