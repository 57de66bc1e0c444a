#pragma once
// Holds a power bar's image (on the same object) and its label; it has nothing to do on its
// own.
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/ToggleBehaviour.h"

namespace ringside {

class SldPower : public ToggleBehaviour {
  public:
    eng::Ref<eng::UiText> txtPower;

    static void describe(eng::Fields<SldPower>& f);

    // The image on the same object (looked up once), or nullptr.
    eng::UiImage* Image();

  protected:
    void OnAppear() override {}
    void OnCyclic() override {}
    void OnDisappear() override {}

  private:
    eng::Ref<eng::UiImage> mImage;
};

}  // namespace ringside
