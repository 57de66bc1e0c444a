#pragma once
// Drives the visible fortune wheel: a highlight frame (the border) walks from slot to slot
// with pauses that grow by updateTime each step and stops on the slot the manager drew; the
// labels show the turns left and the cool-down. The border's resting place is remembered in the
// preference "border_position". The border steps wait in real time, so they run on while the
// game is paused.
//
// StartSpin and ShowAdVideoReward are the wheel screen's button handlers. ShowAdVideoReward
// gives the turns back and asks for no advertisement itself: the screen calls it once the
// player has watched the rewarded video.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/progression/BoderPosition.h"

namespace ringside {

class FortuneManager;
class LuckySpin;

class SpinController : public eng::Behaviour {
  public:
    static constexpr const char* kKey = "border_position";

    BoderPosition boderPosition;
    float currentUpdateTime = 0;    // pause before the next border step, seconds
    int targetPoint = 0;            // border steps of the current spin
    int currentPoint = 0;           // steps taken so far
    int currentSlot = 0;            // slot index the border is on
    int minPoint = 0;               // number of slots (children of container)
    float updateTime = 0.01f;       // pause added per step, seconds
    eng::Vec2 varianceRound{1, 3};  // x..y (y excluded): extra full turns per spin
    eng::Ref<eng::Node> slotBoder;
    eng::Ref<eng::Node> container;
    eng::Ref<eng::UiText> txtCurrentPlayTurn;
    eng::Ref<eng::UiText> txtResetTime;
    eng::Ref<eng::UiButton> btnStart;
    eng::Ref<eng::UiButton> btnMoreTurn;
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<LuckySpin> wheel;  // turns the wheel under the pointer while the border walks

    static void describe(eng::Fields<SpinController>& f);

    void StartSpin();
    void ShowAdVideoReward();
    // A spin's border is still walking.
    bool IsSpinning() const { return spinning_; }

    // Seconds the border's walk of `steps` steps takes, pausing `updateTime` more each step.
    static float WalkSeconds(int steps, float updateTime);
    // "Play Turn \n5" and "Reset Minute \n4:5" (empty without a cool-down).
    static std::string TurnText(int turn);
    static std::string ResetText(float second);

  protected:
    void onActivated() override;
    void onDeactivated() override;
    void onFrame() override;

  private:
    void LoadBorder();
    void SaveBorder();
    void MoveBorderTo(int slot);
    eng::Routine Spining();
    FortuneManager* FortuneMng();

    eng::Ref<FortuneManager> mFortuneMng;
    bool spinning_ = false;
    int shownTurn_ = -1;  // what the labels show, so they are rewritten only on a change
    int shownSecond_ = -1;
};

}  // namespace ringside
