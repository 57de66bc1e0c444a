#pragma once
// Settings: the music and sound-effect volumes, each stored as soon as its slider moves, and
// the rating panel.
#include "engine/core/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSlider.h"
#include "game/ui/DialogOf.h"

namespace ringside {

class UISetting : public DialogOf<UISetting> {
  public:
    eng::Ref<eng::UiButton> btnClose;
    eng::Ref<eng::UiSlider> sldMusic;  // the music channel's volume, 0 to 1
    eng::Ref<eng::UiSlider> sldSound;  // the effects channel's volume, 0 to 1

    static void describe(eng::Fields<UISetting>& f);

    static void Show() { Open(); }
    static void Hide() { Close(); }
    void SetMusicVolume(float value);
    void SetSoundVolume(float value);
    // Stores the audio settings and closes.
    void OnClose();

  protected:
    void onActivated() override;

  private:
    bool bound_ = false;
};

}  // namespace ringside
