#pragma once
// The controls of the demo scene: a button that plays a sound and counts its presses, and a
// slider that fills a radial ring and shows its value.
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Component.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"

namespace ringside {

class DemoPanel : public eng::Behaviour {
  public:
    eng::Ref<eng::UiButton> button;
    eng::Ref<eng::UiSlider> slider;
    eng::Ref<eng::UiText> label;
    eng::Ref<eng::UiImage> ring;
    eng::Ref<eng::SoundPlayer> player;
    std::string clip = "Audio/sfx_punch";
    int presses = 0;

    static void describe(eng::Fields<DemoPanel>& f);

  protected:
    void onStarted() override;

  private:
    void ShowValue(float value);
};

}  // namespace ringside
