#pragma once
// The gym: coins buy one more percent of critical-hit or stun chance. The player's fighter
// stands dressed in the stored outfit beside two gauges; choosing a training shows its price
// and gain and, after a short fade, the fighter trains; buying pays, raises the rate and
// trains again. Two one-time hints teach it (crit on the first visit, stun on the second).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/screens/FighterPreview.h"
#include "game/screens/GymState.h"
#include "game/screens/HintPair.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIGym : public DialogOf<UIGym> {
  public:
    // TRAIN, once a training is chosen.
    eng::UiButton* MainButton() override { return btnUpgrade.get(); }
    // The buy button rests this long after a sale: long enough to take a double tap as one,
    // short enough that a deliberate second press is not lost.
    static constexpr float kBuyLockSeconds = 0.35f;
    static constexpr const char* kFadeClip = "anim_fade";

    FighterPreview preview;  // the display fighter, back to its pool on close
    GymState state = GymState::None;
    eng::Ref<eng::UiButton> btnBack, btnCritUpgrade, btnStunUpgrade, btnUpgrade;
    eng::Ref<eng::UiImage> imgCrit, imgStun;  // gauges, filled to rate / 100
    eng::Ref<eng::UiText> txtCrit, txtStun, txtPrice, txtCritBonus, txtStunBonus;
    eng::Ref<eng::Animator> fader;  // full-screen fade with the clip kFadeClip
    eng::Ref<eng::Node> playerRoot;
    eng::Ref<eng::Node> critTutorial, stunTutorial;

    static void describe(eng::Fields<UIGym>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    // Leaves the gym: the display fighter goes back to its pool.
    void OnClose();
    // Shows the hint due on this visit (crit first, then stun) and records it.
    void ShowTutorial();
    void CloseTutorial();
    HintPair Hints();

  protected:
    void onActivated() override;
    // TRAIN is live only while the chosen training is affordable and the button is not resting.
    void onFrame() override;

  private:
    void Bind();
    void PlaySound();
    void InitPlayer();
    void Display();
    void ShowUI();
    void ShowFade();
    void OnBack();
    void OnChoose(GymState chosen);
    void OnUpgrade();
    void PlayTraining(const char* anim);
    static const char* TrainingOf(GymState mode);

    eng::Routine EnableUpgradeLater(float seconds);
    eng::Routine EndFadeLater(float seconds);

    bool bound_ = false;
    bool resting_ = false;  // within kBuyLockSeconds of a sale
};

}  // namespace ringside
