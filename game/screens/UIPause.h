#pragma once
// Freezes the match (time scale 0): resume, quit as a loss, or change the volumes.
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UIPause : public DialogOf<UIPause> {
  public:
    eng::UiButton* MainButton() override { return btnPlay.get(); }
    eng::Ref<eng::UiButton> btnPlay;
    eng::Ref<eng::UiButton> btnQuit;
    eng::Ref<eng::UiSlider> sldMusic;
    eng::Ref<eng::UiSlider> sldSound;

    static void describe(eng::Fields<UIPause>& f);
    static void Show() { Open(); }
    static void Hide() { Close(); }
    // The back key: resume and save the audio settings.
    void OnClose();
    void OnPausePressed() override { OnClose(); }
    void OnPlay();
    void OnQuit();

  protected:
    void onActivated() override;
    void onFrame() override;

  private:
    // The volumes last handed to the audio manager: a slider that did not move since is not
    // passed on again, so an idle pause screen writes nothing.
    float mMusicSent = -1;
    float mSoundSent = -1;
};

}  // namespace ringside
