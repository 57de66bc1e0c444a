#pragma once
// Chains attack animations: each Input queues the next step of a fixed list of clips, the
// steps play back to back on the animator, and once comboTime seconds pass after a step began
// with nothing to keep the chain going, the animator goes back to the default clip. Clips are
// played by name and only when the animator's controller has a clip of that name. Waits are in
// game time.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/fight/ComboState.h"

namespace ringside {

class Combo : public eng::Behaviour {
  public:
    COMBO_STATE state = COMBO_STATE::READY;
    std::vector<int> anims;  // queued step indices, in input order
    int combo = 0;           // index of the next step to queue
    float holdTime = 0;      // seconds left before the chain resets
    float comboTime = 1;     // hold window given to each step when it starts, seconds
    eng::Ref<eng::Animator> animator;
    std::string animationDefault;              // clip played when the chain resets
    std::vector<std::string> animationCombos;  // the steps, in order

    static void describe(eng::Fields<Combo>& f);

    void Input();
    void Cancel();
    void Reset();

  protected:
    void onFrame() override;
    void onDeactivated() override;

  private:
    eng::Routine Step(float wait);
    // Plays the clip once for each clip of that name in the controller; answers how many.
    int PlayClip(const std::string& clip);

    eng::RoutineHandle play_;
};

}  // namespace ringside
